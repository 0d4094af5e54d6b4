#pragma once

#include "Base/TabPage.h"
#include "Base/WithList.h"
#include "Model/FreeModel.h"

class MainScreen;

// The free-coin tab: the video advertisement, then the apps whose installation earns coins. The
// rows are kept by the main screen, so that a rebuilt page needs no request.
class NewsLayer : public WithList<TabPage> {
public:
    static Shared<NewsLayer> create(MainScreen* owner) { return make<NewsLayer>(owner); }
    explicit NewsLayer(MainScreen* owner);

    void onCreateLayout() override {}
    void onShowLayout() override;

private:
    Size rowSize() override;
    long rowCount() override;
    void createTableViewCell(Node& row) override;
    void reUserTableCell(long index, Node& row) override;
    void tableCellTouched(long index) override;
    void onPulled() override { callLoadData(); }

    void callLoadData();
    void onReceiverData(const char* json);
    void call2LogFree(const Shared<FreeModel>& offer);
    static void onReceiverDataAdd(const char* json, const FreeModel& offer);

    Weak<MainScreen> owner;
};
