/*
 * Shows one match with its teams, odds, the player's stakes and a strip of comments. The layer is
 * first drawn from the match and whatever is already held; onLayerCreated then requests stakes and
 * comments, and the replies update the views in place. Touch areas are registered in targets
 * during building, and onMenuClick turns a target's id into a page or a stake dialog. The comments
 * are held by the application rather than by the screen.
 */
#include "Screen/BettingScreen.h"

#include <algorithm>
#include <limits>

#include "App/Application.h"
#include "Base/Elements.h"
#include "Base/RemotePicture.h"
#include "Loader/Request.h"
#include "Screen/AboutScreen.h"
#include "Screen/CommentScreen.h"
#include "Screen/DialogBet.h"
#include "Screen/InfomationScreen.h"
#include "Utils/StringUtil.h"

namespace {

constexpr TextStyle kTeamStyle{.font = font::kBold,
                               .size = 26,
                               .alignment = Alignment::Centre,
                               .verticalAlignment = VerticalAlignment::Middle,
                               .lineSpacing = 0.85f,
                               .boxWidth = 255,
                               .boxLines = 2};
constexpr ButtonStyle kInfoStyle{{190, 50}, kBoxInsets, font::kRegular, 26};

// An empty url means that there is no page, so the tap does nothing.
void openPage(const std::string& title, const std::string& url) {
    if (!url.empty()) application().switchScreenWithAni(InfomationScreen::create(title, url));
}

}  // namespace

// Inside the body `match` would mean the parameter, which has been moved from and is null, not the
// member.
BettingScreen::BettingScreen(Shared<MatchModel> match) : match(std::move(match)) {
    targets.slip = TapTracker::Slip::CancelsBeyondLimit;
}

Shared<BaseLayer> BettingScreen::onCreateLayer() {
    auto view = createPage();
    addCornerIcon(*createBanner(*view, Res::getString(Text::Betting)), Img::HelpIcon);
    createMatchLayer(*view);
    createBetLayer(*view);
    createListComment(*view);
    return view;
}

void BettingScreen::createMatchLayer(Node& view) {
    Node& header = *addBackdrop(view, Img::MatchHeader, {0, kTitleBarBottom}, kTopLeft);
    createTeam(header, kHomeLogo, match->team1, match->img1, 127);
    createTeam(header, kAwayLogo, match->team2, match->img2, 593);

    const float middle = kCanvas.width / 2;
    addLabel(header, StringUtil::replaceAll(match->timeStart, "\n", " "), {font::kRegular, 26},
             {middle, 40});
    addLabel(header, "VS", {font::kTitle, 26}, {middle, 75});
    BaseButtonScale* infoButton =
        addButton(header, Img::TransparentButton, Res::getString(Text::Information), kInfoStyle,
                  {middle, 135});
    infoButton->setVisible(!match->infoMatch.empty());
    targets.add(kMatchInfo, hitButton(infoButton, {0, 10}));
}

void BettingScreen::createTeam(Node& header, Target logo, const std::string& name,
                               const std::string& logoUrl, float x) {
    addLabel(header, name, kTeamStyle, {x, 45});
    showLogo(header, teamLogoSlot(logo, {x, 115}, 90), logoUrl);
    // Looked up at every touch, since the downloaded logo replaces the placeholder.
    targets.add(logo, [header = Weak(&header), logo](Point point) {
        // The weak reference tests false once the header is gone, so a late touch misses instead
        // of reaching a dead node.
        return header && hitNode(header->childByTag(logo))(point);
    });
}

void BettingScreen::createBetLayer(Node& view) {
    oddsBoard = view.add(OddsBoard::create(*match), {});
    oddsBoard->addTargets(targets, kFirstOutcome);
    showStakes();
}

void BettingScreen::createListComment(Node& view) {
    commentStrip = view.add(CommentStrip::create(), {});
    commentStrip->addTargets(targets, kWriteComment, kViewMore);
    updateComment();
}

void BettingScreen::onLayerCreated() {
    TitledScreen::onLayerCreated();
    // Keeps a layer that is created again from asking twice. The flag is set by a reply of either
    // kind, so a refusal is not followed by another request either.
    if (!stakesLoaded) {
        Query query = Query::game("getmoneybet");
        query.add("userid", account().id).add("matchid", match->id).language();
        request(this, query, kShortToast, &BettingScreen::onReceiverData);
    }
    if (application().previewComments.empty()) {
        const Query query = CommentScreen::pageQuery(match->id, 0, CommentStrip::kRowCount);
        DataLoader::loadData(this, query.url(), {}, {},
                             [this](const char* json) { onReceiverComment(json); });
    }
}

void BettingScreen::onDestroy() {
    TitledScreen::onDestroy();
    // The next match's screen would otherwise find the list filled, show these comments as its own
    // and skip its request.
    application().previewComments.clear();
}

void BettingScreen::onReceiverData(const char* json) {
    stakesLoaded = true;
    Progress::hide();
    const Reply reply(json);
    const std::string money = reply.text("money");
    if (acceptOrToast(reply, kShortToast)) updateLayer(money);
}

void BettingScreen::onReceiverComment(const char* json) {
    if (!commentStrip) return;
    const Reply reply(json);
    if (reply.status() == Reply::kRefused) {
        if (const auto message = reply.refusal()) toast(*message, kShortToast);
        return;
    }
    auto received = reply.models<CommentModel>("comments");
    // An unreadable or empty reply leaves the comments already held as they are.
    if (!reply.isReadable() || received.empty()) return;
    application().previewComments = std::move(received);
    updateComment();
}

void BettingScreen::updateLayer(const std::string& money) {
    StringUtil::Pieces amounts = StringUtil::split(money, '|');
    // One amount per outcome, in the order of kOutcomes. The resize is needed because transform
    // writes one stake per piece: surplus pieces would run past the end of stakes, and missing
    // ones are filled in as empty strings.
    amounts.resize(stakes.size());
    std::ranges::transform(amounts, stakes.begin(), StringUtil::toInteger);
    showStakes();
}

// Adds a stake to the matching outcome. The old value is capped before the addition: with a
// maximum M and an amount of 100, a stake above M - 100 is lowered to M - 100, and the sum is
// exactly M. The amount must not be negative, or the subtraction itself would overflow.
void BettingScreen::updateLayer(Market betType, int betIndex, std::int64_t amount) {
    for (std::size_t slot = 0; slot < kOutcomes.size(); ++slot) {
        if (kOutcomes[slot].market != betType || kOutcomes[slot].index != betIndex) continue;
        // The sum stops at the end of the range.
        stakes[slot] =
            std::min(stakes[slot], std::numeric_limits<std::int64_t>::max() - amount) + amount;
    }
    showStakes();
}

// The stakes are kept apart from the board that displays them. createBetLayer calls this as well,
// so a newly built board shows the amounts already held.
void BettingScreen::showStakes() {
    if (oddsBoard) oddsBoard->showStakes(stakes);
}

void BettingScreen::updateComment() {
    if (commentStrip) commentStrip->show(application().previewComments);
}

void BettingScreen::onMenuClick(int target) {
    switch (target) {
        case kBack: return onBackClick();
        case kHelp: return application().switchScreenWithAni(AboutScreen::create());
        case kHomeLogo: return openPage(match->team1, match->info1);
        case kAwayLogo: return openPage(match->team2, match->info2);
        case kMatchInfo: return openPage(Res::getString(Text::Information), match->infoMatch);
        case kWriteComment:
        case kViewMore: return application().switchScreenWithAni(CommentScreen::create(match->id));
        // What remains are the outcomes, registered from kFirstOutcome upwards, so the difference
        // is the slot in kOutcomes: kFirstOutcome + 2 opens slot 2. A new target needs its own
        // case above, or it would be taken for an outcome.
        default: return openStakeDialog(target - kFirstOutcome);
    }
}

void BettingScreen::openStakeDialog(int slot) {
    const Outcome& outcome = kOutcomes[slot];
    application().addDialog(
        DialogBet::create(match, oddsBoard->oddsText(slot), outcome.market, outcome.index, this));
}
