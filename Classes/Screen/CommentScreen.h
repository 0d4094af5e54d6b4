#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Base/TitledScreen.h"
#include "Base/WithForm.h"
#include "Base/WithList.h"
#include "Loader/Query.h"
#include "Model/CommentModel.h"

// The comments on a match, page by page, under a field for a new one. On leaving, the first ones
// become the betting screen's preview.
class CommentScreen : public WithList<FormScreen<TitledScreen>> {
public:
    static Shared<CommentScreen> create(std::int64_t matchId) {
        return make<CommentScreen>(matchId);
    }
    explicit CommentScreen(std::int64_t matchId);

    static Query pageQuery(std::int64_t matchId, int offset, int count);

    Shared<BaseLayer> onCreateLayer() override;
    void onLayerCreated() override;
    void onMenuClick(int target) override;

    Size rowSize() override;
    long rowCount() override { return std::ssize(comments); }
    void tableCellTouched(long index) override;

private:
    enum Target { kSend = kFirstTarget };

    void createComment(Node& view);
    void createTableViewCell(Node& row) override;
    void reUserTableCell(long index, Node& row) override;
    void onBackClick() override;

    void onPulled() override { callLoadData(true); }
    void onEndReached() override { callLoadData(false); }
    void callLoadData(bool refresh);
    void onReceiverData(const char* json, bool refresh);

    void sendComment();
    void onReceiverInsert(const char* json, const std::string& content);

    std::int64_t matchId;
    std::vector<Shared<CommentModel>> comments;
    Weak<TextFieldLayer> commentField;
    // The offset of the next page: what came since the last refresh, and what the player added.
    int loadedCount = 0;
    bool endReached = false;
    bool isLoading = false;
    // Numbers the page requests. Only the answer to the latest one counts.
    int latestRequest = 0;
};
