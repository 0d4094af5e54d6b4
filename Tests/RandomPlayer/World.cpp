/*
 * Runs the phone with the game on it and stands between the game and its surroundings. After an
 * action, catchUp() drains what the game has sent: Java calls go to the model activity and
 * requests to the model server, both with the account that caused them, and the accountant follows
 * the coins owed. Replies and payment results go back when the player asks for them, or until
 * nothing is left in comeToRest(). What happens is passed to tell(), which builds the digest that
 * makes two runs comparable.
 */
#include "RandomPlayer/World.h"

#include <cxxabi.h>
#include <gmock/gmock.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <typeinfo>

#include "Core/MainQueue.h"
#include "Payment/StorePurchases.h"
#include "Res/Style.h"
#include "Screen/ChargeScreen.h"
#include "Screen/MainScreen.h"
#include "Screen/SplashScreen.h"
#include "Support/Packages.h"
#include "Utils/SavedLogin.h"
#include "Widgets/PageView.h"

namespace test {
namespace {

// Longer than the longest wait that leads to another screen, a dialog or a request.
constexpr int kQuietFrames = 48;
// Only to end a hang.
constexpr int kMostRounds = 5000;
constexpr std::int64_t kSlowestPollMs = 300'000;
constexpr std::size_t kLongestTracedLine = 300;

// The object comes by reference, so typeid names its dynamic class and not the declared one. The
// demangled name is allocated with malloc, hence std::free as the deleter.
template <class Object>
std::string classOf(const Object& object) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

// Looks at direct children and takes the first page view. Without one it gives null, and place()
// falls back to the screen's class.
const Node* shownPage(const Node& view) {
    for (const auto& child : view.children()) {
        if (auto* pages = dynamic_cast<engine::PageView*>(child.get())) {
            return pages->page(pages->currentPage());
        }
    }
    return nullptr;
}

}  // namespace

World::World(Dice& dice, bool isTraced) : dice_(dice), isTraced_(isTraced) {
    // The accountant hears of a write together with whether it will succeed, so a purchase record
    // that failed to be stored does not count as stored. Both hooks are set before start(), as the
    // game may write during its first start.
    phone.settings.allowsWrite = [this](const engine::Store::Changes& changes) {
        accountant_.noteWrite(changes, !writesFail);
        return !writesFail;
    };
    phone.protectedStorage.allowsWrite = [this](const auto&) { return !writesFail; };
    start();
}

void World::start() {
    // Drawn anew for each run. The 0 stands twice so that a run without a banner is as likely as
    // one with a banner.
    phone.java.bannerHeight = dice_.oneOf({0, 0, 50, 100});
    phone.display.pixels = dice_.oneOf<Size>({{720, 1200}, {540, 1170}, {1536, 2048}});
    phone.services.languageCode = dice_.oneOf({"en", "vi"});
    phone.start();
    pictures_.close();
}

void World::restart(bool inSameProcess) {
    // Released before the run ends, as in the destructor, so that these textures do not outlive
    // it.
    backdrops_.clear();
    tell(inSameProcess ? "  the app ends" : "  the app and its process end");
    if (inSameProcess) {
        // Posted as the run ends, or between runs, it waits for the next run.
        if (dice_.oneIn(2)) activity_.givePaymentResult();
        phone.endApp();
        activity_.dropResultsOfTheRun();
        if (dice_.oneIn(2)) activity_.givePaymentResult();
    } else {
        phone.kill();
        // With the process gone, no result of an earlier payment can reach the next run, unlike in
        // the branch above.
        activity_.dropOwedResults();
    }
    server_.dropErrands();
    accountant_.noteRestart();
    // The system may empty the picture cache.
    for (const auto& entry : std::filesystem::directory_iterator(phone.services.writableFolder)) {
        if (dice_.oneIn(2)) std::filesystem::remove_all(entry);
    }
    start();
}

// Empty while nobody is logged in. The id travels with calls and requests, so that a payment is
// put down to whoever began it even if another account has logged in since.
std::string World::player() {
    return application().currentAccount ? std::to_string(account().id) : "";
}

void World::catchUp(const std::string& causedBy) {
    for (const std::string& call : phone.java.takeCalls()) {
        // The call is looked up by its name up to the bracket: "sendSms(...)" is found as
        // "sendSms". Whether it threw is judged now and not when it was made, so the set of
        // throwing methods may change only after a catchUp().
        const bool threw = phone.java.throwingMethods.contains(call.substr(0, call.find('(')));
        tell("  calls " + call + " for " + (causedBy.empty() ? "nobody" : causedBy) +
             (threw ? ", which throws" : ""));
        activity_.accept(call, causedBy, threw);
        noteShownCoins(call);
    }
    // The list is swapped for an empty one first, so a request is handed to the server once.
    for (Request& request : std::exchange(phone.server.waiting, {})) {
        tell("  asks for " + request.url);
        reached_.insert(request.endpoint());
        server_.accept({std::move(request), causedBy});
    }
    phone.log.clear();
    for (const std::string& warning : phone.takeWarnings()) {
        // The one warning that the game may give, as writes can be made to fail. Any other fails
        // the test.
        EXPECT_THAT(warning, testing::HasSubstr("purchase records could not be stored"));
    }
    // Has to come before place(), which needs a current screen: after quitting, that is the screen
    // of the new run.
    if (phone.director().hasEnded()) {
        reached_.insert("quit");
        restart(dice_.oneIn(2));
    }
    const std::string here = place();
    if (std::exchange(lastPlace_, here) != here) keepBackdrops();
    reached_.insert(here);
}

// Nothing has happened since the tap that made the call.
void World::noteShownCoins(const std::string& call) {
    if (!phone.screen<ChargeScreen>()) return;
    for (const StoreProduct& product : kStoreProducts) {
        if (call != "purchaseWithConsume(" + std::string(product.id) + ")") continue;
        // Without a visible package for the product there is no amount to compare, and nothing is
        // noted.
        if (const auto look = lookOfPackage(phone, product.price)) {
            tell("  which shows " + look->coins);
            accountant_.noteShownCoins(look->credit());
        }
    }
}

// Time flies here, and decoding the large pictures after every sweep would take half of a run.
void World::keepBackdrops() {
    // Sprites as wide as the canvas count as backdrops. The map holds a share in each texture
    // under its address, so a texture is kept once and stays loaded until the next restart.
    for (Node* node : phone.visibleNodes()) {
        const auto* sprite = dynamic_cast<Sprite*>(node);
        if (sprite && sprite->texture() && sprite->size().width == kCanvas.width) {
            backdrops_[sprite->texture()] = sprite->texture();
        }
    }
}

void World::passFrames(int count) {
    phone.advance(count * Phone::kFrame);
    catchUp();
}

void World::answerRequest() {
    if (server_.isIdle()) return;
    const ModelServer::Errand errand = server_.pickErrand();
    tell("  answering " + errand.request.url);
    tell("  with " + server_.answer(errand.request));
    // An SMS that follows this reply is paid by whoever asked for it.
    catchUp(errand.player);
}

void World::answerPictures(int count) {
    // The gate takes the next request that it sees for a picture.
    engine::runPostedTasks();
    catchUp();
    const auto answer = [this](const Request& request) {
        tell("  picture " + request.url);
        server_.answerPicture(request);
    };
    while (count > 0 && pictures_.letOneThrough(answer)) --count;
}

void World::letPaymentCallsThrow() {
    // Those made so far did not.
    catchUp();
    // Drawn afresh, so it may turn out that neither call throws, one of them, or both.
    auto& throwing = phone.java.throwingMethods;
    throwing.clear();
    if (dice_.oneIn(2)) throwing.insert("sendSms");
    if (dice_.oneIn(2)) throwing.insert("purchaseWithConsume");
}

void World::stopPaymentCallsThrowing() {
    // Calls made up to here did throw and have to be noted as such before the set is emptied.
    catchUp();
    phone.java.throwingMethods.clear();
}

void World::giveJavaResult() {
    if (activity_.owesResults()) activity_.giveOwedResult();
}

// Answers whatever waits, lets quiet frames pass and checks that this brought nothing new. A
// screen change, a request or an owed result in those frames starts another round.
void World::comeToRest() {
    for (int round = 0; round < kMostRounds; ++round) {
        while (!server_.isIdle()) answerRequest();
        while (!activity_.isIdle()) giveJavaResult();
        engine::runPostedTasks();
        catchUp();
        // Held weakly, so that a new screen created at the address of a destroyed one is not
        // mistaken for it.
        const Weak<BaseScreen> screen = application().getCurrentScreen();
        passFrames(kQuietFrames);
        const bool hasStayed = screen && screen.get() == application().getCurrentScreen();
        if (hasStayed && !phone.screen<SplashScreen>() && server_.isIdle() && activity_.isIdle()) {
            accountant_.checkStoreSalesRecorded();
            return;
        }
    }
    ADD_FAILURE() << "The game never comes to rest";
}

// Takes one creditor at a time, restarts the game in a new process and waits until a poll must
// have come. The loop ends when the accountant names nobody; the round limit turns a debt that is
// never paid into a failure instead of a hang.
void World::settleDebts() {
    writesFail = false;
    phone.java.throwingMethods.clear();
    comeToRest();
    for (int round = 0; const auto creditor = accountant_.someCreditor(); ++round) {
        ASSERT_LT(round, kMostRounds) << "Account " << *creditor << " never gets its coins";
        // Also for the same creditor: a message whose result never came is asked about only from
        // the next start.
        server_.honouredAccount = creditor;
        // The saved login is the same in each round; honouredAccount tells the server whose turn
        // it is.
        savedLogin::saveOwnAccount({"player1", Phone::kPassword});
        restart();
        while (phone.dialog() && !phone.showsSpinner()) phone.pressBack();
        phone.skip(kSlowestPollMs);
        comeToRest();
    }
    server_.honouredAccount.reset();
}

void World::tell(const std::string& line) {
    constexpr std::uint64_t kPrime = 1'099'511'628'211;
    // The multiplication after each step makes the order of lines count. The whole line goes in
    // whether or not it is traced, so tracing, which cuts long lines, leaves the digest as it is.
    digest_ = (digest_ ^ std::hash<std::string>()(line)) * kPrime;
    if (isTraced_) std::cerr << line.substr(0, kLongestTracedLine) << '\n';
}

std::string World::place() const {
    if (phone.dialog()) return classOf(*phone.dialog());
    const BaseScreen& screen = *application().getCurrentScreen();
    const Node* page = phone.screen<MainScreen>() ? shownPage(*screen.getLayer()) : nullptr;
    return page ? classOf(*page) : classOf(screen);
}

}  // namespace test
