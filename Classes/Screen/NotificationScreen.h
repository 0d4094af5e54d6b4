#pragma once

#include <string>
#include <vector>

#include "Base/TitledScreen.h"
#include "Base/WithList.h"

// The messages that the game server has for all players. A tap on one shows it whole.
class NotificationScreen : public WithList<TitledScreen> {
public:
    static Shared<NotificationScreen> create() { return make<NotificationScreen>(); }

    Shared<BaseLayer> onCreateLayer() override;
    void onLayerCreated() override;

    Size rowSize() override;
    long rowCount() override { return std::ssize(messages); }
    void tableCellTouched(long index) override;

private:
    void createTableViewCell(Node& row) override;
    void reUserTableCell(long index, Node& row) override;
    void onReceiverData(const char* json);

    std::vector<std::string> messages;
    Weak<Label> emptyLabel;
};
