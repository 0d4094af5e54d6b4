/*
 * Shows a match with the odds of one outcome, takes a stake for it and sends the bet. The
 * constructor builds the whole dialog; the betting button passes the typed text through
 * objectionTo to sendBet, and the answer reaches onReceiverData. The balance and the stake on the
 * betting screen change only after the server has accepted. Closing the notice that follows leads
 * to onCloseDialog, which counts the matches bet on and asks for a rating at the third.
 */
#include "Screen/DialogBet.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "App/Application.h"
#include "Base/Dialog1Action.h"
#include "Base/Dialog2Action.h"
#include "Base/Elements.h"
#include "Base/RemotePicture.h"
#include "Loader/Request.h"
#include "Model/Sides.h"
#include "Screen/BettingScreen.h"
#include "Utils/GameUtil.h"
#include "Utils/Settings.h"
#include "Utils/StringUtil.h"

namespace {

enum LogoTag { kHomeLogo, kAwayLogo };

constexpr std::int64_t kMinimumStake = 200;
constexpr std::size_t kMatchesBeforeRating = 3;

constexpr float kEdge = 10;
constexpr Colour kOddsColour{226, 123, 64};
constexpr TextStyle kKickOffStyle{
    .size = 26, .colour = kBlack, .alignment = Alignment::Centre, .lineSpacing = 0.9f};
constexpr FieldStyle kAmountStyle{{344, 65}, Img::InputBox, kBlack, 26};
constexpr ButtonStyle kButtonStyle{.size = {180, 60}, .fontSize = 26};
constexpr Point kButtonMargin{0, 10};

// Why the text cannot be staked, if it cannot.
std::optional<Text> objectionTo(const std::string& typed) {
    // The empty text needs its own test: it contains no wrong character and would pass the next
    // one.
    if (typed.empty()) return Text::StakeMissing;
    // This also refuses signs, spaces and decimal points. After it, from_chars can fail only on a
    // number too large for 64 bits, which is why that failure is reported as a lack of money.
    if (typed.find_first_not_of("0123456789") != std::string::npos) return Text::DigitsOnly;
    std::int64_t amount = 0;
    if (std::from_chars(typed.data(), typed.data() + typed.size(), amount).ec != std::errc()) {
        return Text::NotEnoughMoney;
    }
    if (amount < kMinimumStake) return Text::StakeTooLow;
    // The whole balance may be staked. With 500 in the account, 199 is too low, 500 passes and 501
    // is more than there is.
    if (static_cast<double>(amount) > account().money) return Text::NotEnoughMoney;
    return std::nullopt;
}

void onRateAccepted() {
    GameUtil::rate();
}

}  // namespace

Shared<DialogBet> DialogBet::create(Shared<MatchModel> match, const std::string& oddsText,
                                    Market betType, int betIndex, BettingScreen* screen) {
    return make<DialogBet>(std::move(match), oddsText, betType, betIndex, screen);
}

DialogBet::DialogBet(Shared<MatchModel> match, const std::string& oddsText, Market betType,
                     int betIndex, BettingScreen* screen)
    : match(std::move(match)), betType(betType), betIndex(betIndex), bettingScreen(screen) {
    // The picture sets the size of the dialog, and the rest is placed from it.
    const Size frame = addBackdrop(*this, Img::StakeDialog, {}, kBottomLeft)->size();
    const float middle = frame.width / 2;
    createMatchHeader(frame);
    addCaptioned(Text::YourMoney, StringUtil::convertFloat2String(account().money), colour::kGreen,
                 {middle, 280});
    addCaptioned(Text::OddsCaption, oddsText, kOddsColour, {middle, 235});
    amountField = addField(*this, Res::getString(Text::EnterStake), kAmountStyle,
                           {middle - kAmountStyle.box.width / 2, 145});

    const auto addAction = [this](Button button, Img picture, Text text, float x) {
        const auto* added = addButton(*this, picture, Res::getString(text), kButtonStyle, {x, 65});
        buttons.add(button, hitButton(added, kButtonMargin));
    };
    addAction(kLeft, Img::Button1, Text::Betting, middle - 150);
    addAction(kRight, Img::Button3, Text::Back, middle + 150);

    setCentred(frame);
    manageFields(*this, {amountField.get()});
}

void DialogBet::createMatchHeader(Size frame) {
    const Label* kickOff =
        addLabel(*this, match->timeStart, kKickOffStyle, {frame.width / 2, frame.height - 70});
    // The names share what the kick-off leaves. A box of no width would not cut them off.
    const float nameWidth = std::max((frame.width - kickOff->size().width - 4 * kEdge) / 2, 1.0f);
    const TextStyle nameStyle{.font = font::kBold,
                              .size = 26,
                              .colour = kBlack,
                              .alignment = Alignment::Centre,
                              .breaksAnywhere = true,
                              .boxWidth = nameWidth,
                              .boxLines = 1};
    const auto addTeam = [&](LogoTag tag, const std::string& name, const std::string& logoUrl,
                             float x) {
        addLabel(*this, name, nameStyle, {x, frame.height - 112});
        showLogo(*this, teamLogoSlot(tag, {x, frame.height - 60}, 70), logoUrl);
    };
    // nameWidth leaves an edge of 10 on both sides of each name. In a frame 600 wide with a
    // kick-off of 160, it is (600 - 160 - 40) / 2 = 200, and the centres lie at 110 and 490. The
    // names then span 10 to 210 and 390 to 590, with the kick-off between them at 220 to 380.
    const float inset = kEdge + nameWidth / 2;
    addTeam(kHomeLogo, match->team1, match->img1, inset);
    addTeam(kAwayLogo, match->team2, match->img2, frame.width - inset);
    addRule(*this, {kEdge, frame.height - 140}, frame.width - 2 * kEdge);
}

void DialogBet::addCaptioned(Text caption, const std::string& value, Colour colour,
                             Point bottomCentre) {
    Label* left = addLabel(*this, caption, {font::kRegular, 28, kBlack}, bottomCentre, kBottomLeft);
    Label* right = addLabel(*this, value, {font::kRegular, 28, colour}, bottomCentre, kBottomRight);
    // The pair can be centred only when both widths are known. A caption of 120 and a value of 80
    // around x = 300 span 200 to 400 and meet at 320. No gap is added between them.
    const float width = left->scaledSize().width + right->scaledSize().width;
    left->setX(bottomCentre.x - width / 2);
    right->setX(bottomCentre.x + width / 2);
}

void DialogBet::onBtClick(int button) {
    if (button == kRight) return close();
    const std::string typed = amountField->getTextFieldTTF()->getString();
    if (const auto objection = objectionTo(typed)) return toast(*objection, kLongToast);
    sendBet(typed);
}

void DialogBet::sendBet(const std::string& typed) {
    Query query = Query::game("betmatch");
    query.add("userid", account().id).add("matchid", match->id);
    query.add("type", static_cast<int>(betType)).add("indexbet", betIndex);
    query.add("money", typed).language();
    // The text has passed objectionTo, so it is digits that fit 64 bits. The number travels with
    // the request, and the amount deducted later is the one sent, even if the field is edited
    // meanwhile.
    const std::int64_t amount = StringUtil::toInteger(typed);
    request(this, query, kLongToast,
            [this, amount](const char* json) { onReceiverData(json, amount); });
    GameUtil::logEvtFb("Betting Match", {"UserId", std::to_string(account().id), "Match",
                                         match->team1 + kVersus + match->team2});
}

void DialogBet::onReceiverData(const char* json, std::int64_t amount) {
    const Reply reply(json);
    const std::string message = reply.message();
    if (acceptOrToast(reply, kLongToast)) {
        // The balance is adjusted here by the stake and not read from the reply.
        account().money -= static_cast<double>(amount);
        if (bettingScreen) bettingScreen->updateLayer(betType, betIndex, amount);
        // The notice stays after this dialog has closed, so its callback takes a copy of the match
        // id and no pointer to the dialog. For the same reason nothing after close() uses a
        // member.
        showNotice(message, [matchId = match->id] { onCloseDialog(matchId); });
        close();
        GameUtil::showAd();
    }
    // Reached for accepted and refused answers alike. After a refusal the dialog stays open with
    // the typed stake.
    Progress::hide();
}

void DialogBet::onCloseDialog(std::int64_t matchId) {
    const std::string stored = settings().text(key::kMatchesBetOn);
    const std::string id = std::to_string(matchId);
    const StringUtil::Pieces recorded = StringUtil::split(stored, '|');
    // Once three matches are recorded, nothing more is stored or asked. A further bet on a
    // recorded match does not count.
    if (recorded.size() >= kMatchesBeforeRating || std::ranges::count(recorded, id) > 0) return;
    // Without the record, the question would come again after every bet.
    if (!settings().setText(key::kMatchesBetOn, stored + id + "|")) return;
    // recorded was read before this match was added, hence the + 1. With 12 and 15 recorded, a bet
    // on 20 makes 3 and brings the question; a first or second match is only recorded.
    if (recorded.size() + 1 < kMatchesBeforeRating) return;
    application().addDialog(Dialog2Action::create(
        Res::getString(Text::Notice), Res::getString(Text::PleaseRate), Res::getString(Text::Rate),
        Res::getString(Text::Back), onRateAccepted));
}
