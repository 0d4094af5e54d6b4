// The chapters about matches, bets and standings.

#include <algorithm>
#include <cmath>
#include <set>

#include "Tour.h"

namespace tour {
namespace {

constexpr std::int64_t kDailyCoins = 5000;
constexpr const char* kHotHomeTeam = "Lotus Bay";
// The ways from what has a name to the things beside it that have none.
constexpr Point kNameToLogo{0, 70};
// Subtracted where it is used: y grows upwards, so the row lies 90 below its header.
constexpr Point kHeaderToRow{0, 90};
constexpr std::size_t kRowsInPage = 20;

}  // namespace

void Tour::claimDailyReward() {
    player_.see(Text::HotMatch);
    // The placeholders have to be gone, which shows that the real logos have loaded.
    player_.seeNo(Img::DefaultLeague);
    player_.seeNo(Img::DefaultTeam);
    player_.photograph("tournament");
    player_.tap(Text::DailyReward);
    coins_ += kDailyCoins;
    readNotice(grouped(kDailyCoins), "daily-reward");
    player_.see(Text::WatchAd);
    pullToRefresh(say("National leagues", "Giải quốc gia"), "pull-to-refresh");
}

// Ends on the betting screen, where the next two chapters go on.
void Tour::studyHotMatch() {
    player_.tap(kHotHomeTeam);
    player_.see(Text::ViewMore);
    player_.seeNo(Img::DefaultTeam);
    player_.photograph("betting");

    // The logo has no text to look for, so the tap goes 70 above the team's name.
    player_.tapAt(player_.placeOf(kHotHomeTeam) + kNameToLogo);
    player_.see(Thing::mention("Petal"));
    player_.photograph("team-page");
    player_.pressBack();

    player_.tap(Text::Information);
    // Waits for the betting screen to leave, as its text would count even out of reach.
    player_.seeNo(Text::ViewMore);
    player_.see(Thing::mention("Wharf"));
    player_.photograph("match-page");
    player_.pressBack();

    player_.tap(Img::HelpIcon);
    player_.see(Text::Help);
    player_.photograph("rules");
    player_.tap(Img::BackIcon);
}

void Tour::betOnEveryOutcome() {
    player_.tap("2.55");
    player_.see(Text::EnterStake);
    player_.photograph("stake");
    // Below the least stake, so the bet is refused and coins_ stays as it is.
    player_.fill(Text::EnterStake, "199");
    player_.tap(Text::Betting);
    readToast(Text::StakeTooLow, "stake-too-low");
    player_.tap(Text::Back);

    std::int64_t stake = 1000;
    for (const char* odds : {"2.55", "3.20", "2.75", "1.85", "1.99", "1.98", "1.86"}) {
        // Raised before the call, so the seven stakes run from 1250 to 2750 and no two are alike,
        // which tells their labels apart.
        bet(odds, stake += 250);
    }
    player_.photograph("bets-placed");
}

// Places one bet from the open betting screen and waits until it shows under its odds. The odds
// have to be on screen, and coins_ has to be right before the call, as the stake dialog shows it.
void Tour::bet(const std::string& odds, std::int64_t stake) {
    // Read before the tap, while the odds can still be reached; the stake's label has to stand in
    // this column.
    const float column = player_.placeOf(odds).x;
    player_.tap(odds);
    // The balance before the bet; the stake comes off coins_ further down.
    player_.see(grouped(coins_) + ",0");
    player_.fill(Text::EnterStake, std::to_string(stake));
    player_.tap(Text::Betting);
    coins_ -= stake;
    readNotice(grouped(stake) + " coin");
    player_.await("the stake under the odds " + odds, [&] {
        return std::ranges::any_of(player_.sights(), [&](const Sight& sight) {
            return sight.content == grouped(stake) + " Coins" &&
                   std::abs(sight.centre.x - column) < 1;
        });
    });
}

void Tour::comment() {
    // The % would be damaged if the text were taken for a format string, the & if it were sent as
    // a form field without escaping.
    const std::string words = "Đội nhà thắng 2-1, chắc chắn 100% & không bàn cãi!";
    // The brackets make both additions work on a std::string, even if kName is a plain char
    // pointer.
    const std::string line = kName + (": " + words);
    player_.tap(Text::WriteComment);
    player_.see(Img::SendButton);
    player_.fill(Text::WriteComment, words);
    player_.photograph("writing-a-comment");
    player_.tap(Img::SendButton);
    // The refresh replaces the game's own copy with what the server has stored.
    pullToRefresh(line);
    player_.photograph("comments");
    player_.tap(line);
    player_.see(words);
    readNotice(words, "comment");
    player_.scrollTo(Thing::mention("Been waiting all week"));
    player_.photograph("oldest-comments");
    player_.pressBack();
    player_.see(Text::ViewMore);
    player_.see(line);
    player_.pressBack();
}

void Tour::browseLeagues() {
    const std::string nationalLeagues = say("National leagues", "Giải quốc gia");
    const std::string coastLeague = say("Coast League", "Giải Duyên Hải");
    player_.tap(nationalLeagues);
    player_.see(coastLeague);
    player_.seeNo(Img::DefaultLeague);
    player_.photograph("leagues");
    player_.tap(say("Winter League", "Giải Mùa Đông"));
    player_.see(Text::NoLeagues);
    player_.photograph("no-matches");
    player_.pressBack();

    player_.tap(coastLeague);
    player_.see("Azure Cove");
    player_.seeNo(Img::DefaultTeam);
    player_.photograph("matches");
    // The lower of its two rows in view.
    player_.tap(kHotHomeTeam);
    bet("1.55", 3000);
    player_.pressBack();
    player_.tap(Img::BuyIcon);
    player_.see(Text::ChoosePayment);
    // Three screens to leave: payment, matches and leagues.
    player_.pressBack();
    player_.pressBack();
    player_.pressBack();

    // The third match that is bet on brings the request for a rating.
    const Point row = player_.placeOf(nationalLeagues);
    // Drags the list up by 250 to bring the lower entries into reach.
    player_.drag(row, row + Point{0, 250});
    player_.tap(say("Friendlies", "Giao hữu"));
    // This match is over, so the tap brings a notice instead of the betting screen.
    player_.tap("Sun Mesa");
    readNotice(player_.text(Text::MatchFinished), "match-finished");
    player_.tap("Oakspire");
    bet("3.40", 4000);
    player_.see(Text::PleaseRate);
    player_.photograph("please-rate");
    player_.tap(Text::Rate);
    awaitSimulated("rating the app");
    player_.pressBack();
    player_.pressBack();
}

void Tour::walkFixtures() {
    const std::string lastRound = say("Final", "Chung kết");
    player_.tapAt(player_.placeOf(Text::Fixtures) - kHeaderToRow);
    player_.see(lastRound);
    player_.photograph("fixtures");
    player_.tap(player_.text(Text::Group) + " A");
    player_.see("Frostby");
    player_.seeNo(Img::DefaultTeam);
    player_.photograph("group");
    player_.pressBack();
    player_.tap(lastRound);
    player_.see(say("Winner SF 1", "Thắng BK 1"));
    player_.photograph("final");
    player_.pressBack();
    player_.pressBack();
}

void Tour::readStandings() {
    openProfileRow(Text::History);
    // Bet on in browseLeagues(), which has to run first.
    player_.see("Oakspire");
    player_.see(Text::Waiting);
    player_.photograph("history");
    player_.pressBack();

    // Row 21, which comes into the list once its second page of 20 has been loaded.
    const std::string firstOfSecondPage = std::to_string(kRowsInPage + 1);
    openProfileRow(Text::RacingTop);
    player_.see(Text::TopMoney);
    player_.photograph("top-list");
    player_.scrollTo(firstOfSecondPage);
    player_.pressBack();

    openProfileRow(Text::Rank);
    player_.see(Text::RankMoney);
    player_.photograph("ranking");
    player_.scrollTo(kName);
    player_.photograph("ranking-last-page");
    player_.pressBack();
}

void Tour::pageThroughHistory() {
    openProfileRow(Text::History);
    // The rows differ in the time of the bet, which stands under its caption.
    const float timeColumn = player_.placeOf(Text::Time).x;
    // A set, since the same rows are seen again after a drag: a time counts once, and the 21st
    // distinct one shows that the second page is there.
    std::set<std::string> times;
    player_.scrollUntil("the second page of bets", [&] {
        for (const Sight& sight : player_.sights()) {
            // A colon marks a time; the column below sorts out other texts that have one.
            const bool isTime = sight.hasWords() && sight.content.find(':') != std::string::npos;
            if (isTime && std::abs(sight.centre.x - timeColumn) < 1) times.insert(sight.content);
        }
        return times.size() > kRowsInPage;
    });
    player_.photograph("settled-bets");
    player_.pressBack();
}

}  // namespace tour
