/*
 * Shows the comments on a match in a list that grows by pages of ten, and sends new ones. Pulling
 * the list or reaching its end leads to callLoadData, whose requests are numbered so that a late
 * answer to an older one is dropped. onReceiverData then updates the rows, the next offset and the
 * end mark. A comment the server accepts goes straight to the front of the list, and on leaving,
 * the first rows are handed to the application.
 */
#include "Screen/CommentScreen.h"

#include <algorithm>

#include "App/Application.h"
#include "Base/Dialog1Action.h"
#include "Base/Elements.h"
#include "Loader/Request.h"
#include "Screen/Layer/CommentRow.h"
#include "Screen/Layer/CommentStrip.h"
#include "Utils/GameUtil.h"

namespace {

constexpr int kPageSize = 10;
constexpr Rect kListArea{22, 37, 676, 882};
constexpr CommentRow kRow{{kListArea.width, 110}, 576, kWhite};

}  // namespace

CommentScreen::CommentScreen(std::int64_t matchId) : matchId(matchId) {
    targets.slip = TapTracker::Slip::CancelsWhenReleasedBeyondLimit;
}

Query CommentScreen::pageQuery(std::int64_t matchId, int offset, int count) {
    Query query = Query::game("getcomments");
    query.add("matchid", matchId).add("offset", offset).add("sizeitem", count).language();
    return query;
}

Shared<BaseLayer> CommentScreen::onCreateLayer() {
    auto view = createPage();
    createComment(*view);
    createBanner(*view, Res::getString(Text::Comment), kTitleCap);
    return view;
}

void CommentScreen::createComment(Node& view) {
    const Sprite* sendButton = addSprite(view, Img::SendButton, {700, 1001}, kMiddleRight);
    targets.add(kSend, hitNode(sendButton));

    // The field gives way to the button's scale: at scale 1 it is 670 - 120 = 550 wide and reaches
    // from x = 20 to 570.
    const FieldStyle style{
        {670 - sendButton->scaleX() * 120, 90}, Img::InputBox, kBlack, 28, Alignment::Left};
    commentField = addField(view, Res::getString(Text::WriteComment), style, {20, 956});
    manageFields(view, {commentField.get()});
    addPanel(view, Img::InputBox, kBoxInsets, {20, 30, 680, 896});
}

void CommentScreen::onLayerCreated() {
    TitledScreen::onLayerCreated();
    createTable(*getLayer(), kListArea, Pull::ToRefresh);
    // Rows that are already there are kept. A match without comments has set endReached through
    // its empty page, so it is not asked for again either.
    if (!endReached && comments.empty()) callLoadData(true);
}

void CommentScreen::onMenuClick(int target) {
    if (target == kSend) return sendComment();
    TitledScreen::onMenuClick(target);
}

void CommentScreen::onBackClick() {
    // With fewer comments than the preview has rows, the count is what there is, so the range
    // never runs past the end. An empty list empties the preview.
    const long count = std::min<long>(rowCount(), CommentStrip::kRowCount);
    application().previewComments.assign(comments.begin(), comments.begin() + count);
    finish();
}

Size CommentScreen::rowSize() {
    return kRow.size;
}

void CommentScreen::createTableViewCell(Node& row) {
    kRow.build(row);
}

void CommentScreen::reUserTableCell(long index, Node& row) {
    kRow.fill(row, *comments[index]);
}

void CommentScreen::tableCellTouched(long index) {
    showNotice(comments[index]->content);
}

void CommentScreen::callLoadData(bool refresh) {
    // The next page waits its turn, but a refresh goes ahead even while a page is loading. If
    // request 4 is under way and a pull starts request 5, the answer to 4 fails the number test
    // and touches neither the rows nor isLoading.
    if (!refresh && (endReached || isLoading)) return;
    isLoading = true;
    const int number = ++latestRequest;
    const auto onError = [this, number, refresh] {
        if (number != latestRequest) return;
        isLoading = false;
        if (refresh) showLoadError(kLongToast)();
    };
    const auto onReply = [this, number, refresh](const char* json) {
        if (number == latestRequest) onReceiverData(json, refresh);
    };
    const Query query = pageQuery(matchId, refresh ? 0 : loadedCount, kPageSize);
    // Further pages load quietly: no progress display, and no toast when the request fails.
    DataLoader::loadData(this, query.url(), refresh ? showLoadingProgress : DataLoader::Callback(),
                         onError, onReply);
}

void CommentScreen::onReceiverData(const char* json, bool refresh) {
    // Cleared before the checks, so that a refused or unreadable answer does not block the next
    // request.
    isLoading = false;
    if (refresh) Progress::hide();
    const Reply reply(json);
    if (const auto message = reply.refusal(); refresh && message) {
        return toast(*message, kShortToast);
    }
    const auto page = reply.models<CommentModel>("comments");
    if (refresh ? !acceptOrToast(reply, kLongToast) : !reply.isReadable()) return;

    const int count = static_cast<int>(page.size());
    // A short page is the last: 7 comments end the list. With exactly 10 more may follow, and if
    // there are none, the next request brings an empty page that sets the mark.
    endReached = count < kPageSize;
    loadedCount = (refresh ? 0 : loadedCount) + count;
    if (page.empty()) return;
    if (refresh) comments.clear();
    comments.insert(comments.end(), page.begin(), page.end());
    reloadTable();
    // The new rows lie just below the view.
    if (tableView && loadedCount > kPageSize) {
        // The offset is the height of the new rows, negated: 7 rows of 110 give -770. A first page
        // does not exceed kPageSize and keeps the position it has after the reload.
        tableView->setContentOffset({0, -kRow.size.height * count});
    }
}

void CommentScreen::sendComment() {
    const std::string content = commentField->getTextFieldTTF()->getString();
    if (content.empty()) return toast(Text::CommentMissing, kLongToast);

    Query query = Query::game("addcomment");
    query.add("matchid", matchId).add("fbid", account().fbId);
    query.addTyped("username", account().username).addTyped("comment", content).language();
    // The text is captured now, because the field may hold something else by the time the answer
    // comes.
    request(this, query, kLongToast,
            [this, content](const char* json) { onReceiverInsert(json, content); });
    GameUtil::logEvtFb("Comment", {"UserId", std::to_string(account().id)});
}

void CommentScreen::onReceiverInsert(const char* json, const std::string& content) {
    Progress::hide();
    if (!acceptOrToast(Reply(json), kLongToast)) return;

    const auto comment = CommentModel::create();
    comment->fbId = account().fbId;
    comment->name = account().username;
    comment->content = content;
    comments.insert(comments.begin(), comment);
    // The new comment pushes the others back by one, given a server that lists the newest first.
    // After 10 loaded and one sent, the next page starts at 11; from 10 it would repeat a row.
    ++loadedCount;
    // The view, and the field with it, may be gone when the answer arrives.
    if (commentField) commentField->setString("");
    reloadTable();
}
