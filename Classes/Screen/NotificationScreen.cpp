/*
 * Downloads the server's messages, lists them with a running number and opens the touched one in a
 * dialog. The messages stay in the screen while its views come and go, so a layer created again
 * reuses them. An answer replaces the whole list, then either the table or the label for an empty
 * list is made visible.
 */
#include "Screen/NotificationScreen.h"

#include <utility>

#include "App/Application.h"
#include "Base/Dialog1Action.h"
#include "Base/Elements.h"
#include "Loader/Request.h"

namespace {

enum RowTag { kNumber, kMessage };

constexpr Size kRowSize{kCanvas.width, 130};
constexpr TextStyle kMessageStyle{.colour = colour::kGreen,
                                  .verticalAlignment = VerticalAlignment::Middle,
                                  .lineSpacing = 0.9f,
                                  .boxWidth = 600,
                                  .boxLines = 2};

}  // namespace

Shared<BaseLayer> NotificationScreen::onCreateLayer() {
    auto view = createPage();
    createAdv(*view);
    createBanner(*view, Res::getString(Text::Notification), kTitleCap);
    emptyLabel = addEmptyLabel(*view, Res::getString(Text::NoNotifications));
    return view;
}

void NotificationScreen::onLayerCreated() {
    TitledScreen::onLayerCreated();
    createTable(*getLayer(), {0, 0, kCanvas.width, application().contentTop()});
    tableView->lockHorizontalGesture = true;
    // An empty list looks the same as one never loaded, so it is asked for again with each new
    // layer.
    if (!messages.empty()) return;
    request(this, Query::game("getnotify").platform().language(), kShortToast,
            &NotificationScreen::onReceiverData);
}

void NotificationScreen::onReceiverData(const char* json) {
    Progress::hide();
    const Reply reply(json);
    // Collected apart and moved over only after the check, so that an unreadable answer leaves the
    // present messages alone.
    std::vector<std::string> received;
    for (const JsonObject& entry : reply.list("notifys")) received.push_back(entry.text("message"));
    if (!readableOrToast(reply, kShortToast)) return;

    messages = std::move(received);
    // The view may be gone by now; the messages are already stored for the next one.
    if (!tableView) return;
    tableView->setVisible(!messages.empty());
    emptyLabel->setVisible(messages.empty());
    reloadTable();
}

Size NotificationScreen::rowSize() {
    return kRowSize;
}

// Makes the labels empty and tags them; reUserTableCell finds them by tag and writes the text, so
// one row can serve different messages.
void NotificationScreen::createTableViewCell(Node& row) {
    const float middle = kRowSize.height / 2;
    addLabel(row, "", {font::kBold, 30, kBlack}, {50, middle})->setTag(kNumber);
    addLabel(row, "", kMessageStyle, {110, middle}, kMiddleLeft)->setTag(kMessage);
    addUprightRule(row, {100, 0}, kRowSize.height);
    addRule(row, {0, 0});
}

void NotificationScreen::reUserTableCell(long index, Node& row) {
    // Indexes start at 0, so the first row reads "1".
    setLabel(row, kNumber, std::to_string(index + 1));
    setLabel(row, kMessage, messages[index]);
}

void NotificationScreen::tableCellTouched(long index) {
    if (index >= rowCount()) return;
    application().addDialog(Dialog1Action::create(Res::getString(Text::Detail), messages[index],
                                                  Res::getString(Text::Back)));
}
