#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "RandomPlayer/Hands.h"
#include "RandomPlayer/World.h"

namespace test {

// Plays the game with events drawn from a seed, and fails the test when an invariant breaks.
class RandomPlayer {
public:
    RandomPlayer(std::uint64_t seed, bool isTraced);

    // Stops early at the first failure.
    void play(long events);
    // Checks that every stored purchase gets credited.
    void finish();

    long eventCount() const { return eventCount_; }
    long restCount() const { return restCount_; }
    const World& world() const { return world_; }

private:
    struct Event {
        const char* name;
        int weight;
        std::function<void()> happen;
    };

    const Event& chooseEvent();
    void playOneEvent();
    void goOnMeanwhile();
    void submitForm();
    // Left to chance, a player would seldom pay twice, as taps seek what has seldom been tapped,
    // and would hardly ever log out and in again. So the player sets out on these errands, and
    // goes on with one now and then until it is done.
    enum class Errand { kNone, kPaying, kHandingOver };
    void setOut(Errand errand);
    void goOnWithErrand();
    // A stretch of so many events in which the calls that take a payment may throw.
    void throwFor(int events);
    void visitBackground();
    // Half of the time without the saved login, which would hurry past the login screen; half of
    // the time in the same process.
    void restart();
    void jumpClock();
    void rest();

    Dice dice_;
    World world_;
    Hands hands_{dice_, world_};
    // Each as often as its weight says.
    std::vector<Event> events_;
    // For the forms that chance would hardly ever send.
    Event submitting_{"submitting", 0, [this] { submitForm(); }};
    Event goingOn_{"going on with an errand", 0, [this] { goOnWithErrand(); }};
    Event handingOver_{"handing over", 0, [this] { setOut(Errand::kHandingOver); }};
    Event restarting_{"restart", 0, [this] { restart(); }};
    Errand errand_ = Errand::kNone;
    // On this errand.
    bool hasLoggedOut_ = false;
    // Left to chance, a run would be mostly starts.
    Event staying_{"not quitting", 0, [this] { hands_.pressBack(); }};
    int eventsThrowing_ = 0;
    long eventCount_ = 0;
    long restCount_ = 0;
};

}  // namespace test
