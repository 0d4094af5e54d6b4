#pragma once

#include <vector>

#include "Base/TitledScreen.h"
#include "Base/WithList.h"
#include "Loader/Request.h"

// A list that the game server sends page by page; a drag past its end asks for the next one. A page
// that fails is toasted and changes nothing, so the next drag asks for it again.
template <class Model>
class PagedScreen : public WithList<TitledScreen> {
public:
    void onLayerCreated() override {
        TitledScreen::onLayerCreated();
        if (rows.empty()) callLoadData();
    }

    long rowCount() final { return std::ssize(rows); }

protected:
    // The endpoint, with the parameters that stand before the page index.
    virtual Query listQuery() const = 0;

    Shared<BaseLayer> createView(Text title) {
        auto view = createPage();
        createBanner(*view, Res::getString(title));
        createAdv(*view);
        return view;
    }

    std::vector<Shared<Model>> rows;

private:
    static constexpr std::size_t kFullPage = 20;

    void onEndReached() final { callLoadData(); }

    void callLoadData() {
        if (endReached || isLoading) return;
        DataLoader::loadData(
            this, listQuery().add("pageindex", pageIndex).language().url(),
            [this] { showPageLoadingProgress(); }, [this] { showPageLoadError(); },
            [this](const char* json) { onReceiverData(json); });
    }

    void showPageLoadingProgress() {
        isLoading = true;
        if (pageIndex == 0) showLoadingProgress();
    }

    void showPageLoadError() {
        isLoading = false;
        showLoadError(kShortToast)();
    }

    void onReceiverData(const char* json) {
        isLoading = false;
        Progress::hide();
        const Reply reply(json);
        const auto page = reply.models<Model>("lists");
        if (!acceptOrToast(reply, kShortToast)) return;

        rows.insert(rows.end(), page.begin(), page.end());
        if (page.size() >= kFullPage) {
            ++pageIndex;
        } else {
            endReached = true;
        }
        reloadTable();
    }

    int pageIndex = 0;
    bool endReached = false;
    bool isLoading = false;
};
