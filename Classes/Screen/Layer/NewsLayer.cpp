/*
 * Shows a table of coin offers whose rows live in the main screen, with an advertisement always
 * put first. A load replaces those rows and the dialog's message together, then redraws the table.
 * A touch on the advertisement goes to the application; a touch on another offer opens a dialog,
 * whose confirmation reports the offer to the server, and an accepted reply opens the download
 * link.
 */
#include "Screen/Layer/NewsLayer.h"

#include <utility>

#include "App/Application.h"
#include "Base/Dialog2Action.h"
#include "Base/Elements.h"
#include "Base/RemotePicture.h"
#include "Loader/Request.h"
#include "Screen/MainScreen.h"
#include "Utils/GameUtil.h"

namespace {

enum RowTag { kIcon = 1, kName, kCoins };

constexpr Size kRowSize{kCanvas.width, 114};
constexpr float kMiddle = kRowSize.height / 2;
constexpr float kTextY = kMiddle + 4;
constexpr float kBadgeRight = 700;

Shared<FreeModel> advertisementRow() {
    auto row = FreeModel::create();
    row->name = Res::getString(Text::WatchAd);
    row->money = application().moneyAds;
    return row;
}

}  // namespace

NewsLayer::NewsLayer(MainScreen* owner) : owner(owner) {}

void NewsLayer::onShowLayout() {
    TabPage::onShowLayout();
    if (!tableView) {
        createTable(*this, Rect::at({}, size()), Pull::ToRefresh);
        tableView->lockHorizontalGesture = true;
    }
    // Each stored list starts with the advertisement, so the count is zero only while the owner
    // has no list yet, or is gone. Showing the tab again then costs no request.
    if (rowCount() == 0) callLoadData();
}

void NewsLayer::callLoadData() {
    request(this, Query::game("getfreecoin").platform().language(), kLongToast,
            &NewsLayer::onReceiverData);
}

void NewsLayer::onReceiverData(const char* json) {
    Progress::hide();
    const Reply reply(json);
    std::vector<Shared<FreeModel>> rows;
    // With another status the list stays empty; if the reply still passes the check below, the
    // advertisement is the only row.
    if (reply.status() == Reply::kSucceeded) rows = reply.models<FreeModel>("list");
    std::string message = reply.message();
    // The owner is held weakly and may have gone while the request was under way, so it is tested
    // before its lists are written.
    if (!readableOrToast(reply, kLongToast) || !owner) return;

    rows.insert(rows.begin(), advertisementRow());
    owner->freeOffers = std::move(rows);
    owner->freeCoinMessage = std::move(message);
    reloadTable();
}

Size NewsLayer::rowSize() {
    return kRowSize;
}

long NewsLayer::rowCount() {
    return owner ? std::ssize(owner->freeOffers) : 0;
}

void NewsLayer::createTableViewCell(Node& row) {
    const float badgeWidth =
        addBackdrop(row, Img::EarnBadge, {kBadgeRight, kMiddle}, kMiddleRight)->size().width;
    // The name starts at 120 and may be 570 - badgeWidth wide, so it ends at 690 - badgeWidth, 10
    // short of the badge's left edge at 700 - badgeWidth.
    const TextStyle nameStyle{.colour = colour::kInk, .boxWidth = 570 - badgeWidth};
    addLabel(row, "", nameStyle, {120, kTextY}, kMiddleLeft)->setTag(kName);
    addLabel(row, "", {font::kBold, 30, colour::kInk}, {kBadgeRight - badgeWidth / 2, kTextY})
        ->setTag(kCoins);
    addRule(row, {0, 0});
}

void NewsLayer::reUserTableCell(long index, Node& row) {
    // The owner is not tested here: rowCount gives 0 without one, so no valid index exists.
    const FreeModel& offer = *owner->freeOffers[index];
    const Img icon = offer.isAdvertisement() ? Img::EarnIcon : Img::OfferIcon;
    showLogo(row, {kIcon, icon, {60, kMiddle}, {80, 80}}, offer.linkPic);
    setLabel(row, kName, offer.name);
    setLabel(row, kCoins, "+" + Util::convertMoney(offer.money) + " C");
}

void NewsLayer::tableCellTouched(long index) {
    if (index >= rowCount()) return;
    // A shared copy, not a reference: a refresh can replace the owner's list while the dialog is
    // open, and the confirmation must still concern the offer that was touched.
    const Shared<FreeModel> offer = owner->freeOffers[index];
    if (offer->isAdvertisement()) return application().processClickAds();

    const std::string install = Res::getString(Text::Install);
    application().addDialog(
        Dialog2Action::create(install, owner->freeCoinMessage, install, Res::getString(Text::Back),
                              engine::whileAlive(this, [this, offer] { call2LogFree(offer); })));
}

void NewsLayer::call2LogFree(const Shared<FreeModel>& offer) {
    const Query query = Query::game("actiondownapp")
                            .add("userid", account().id)
                            .add("gameid", offer->id)
                            .add("idads", application().getIdAds())
                            .add("money", offer->money)
                            .language();
    request(this, query, kLongToast,
            [offer](const char* json) { onReceiverDataAdd(json, *offer); });
}

void NewsLayer::onReceiverDataAdd(const char* json, const FreeModel& offer) {
    Progress::hide();
    // The link opens and the event is logged only once the server has accepted the report.
    if (!acceptOrToast(Reply(json), kLongToast)) return;
    GameUtil::openUrl(offer.linkDown);
    GameUtil::logEvtFb("Download App",
                       {"UserId", std::to_string(account().id), "Id Of App", offer.id});
}
