/*
 * Checks when objects held by Shared and Weak handles die, above all where handles are made or
 * dropped at awkward moments. Thing reports its birth and death through callbacks, and the fixture
 * compares the number of live objects with the number at the start of the test.
 */
#include "Core/Counted.h"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace test {
namespace {

using namespace engine;

// The protected destructor keeps outsiders from deleting through the interface, so a handle to it
// has to release the object by way of its Counted part.
struct Greeter {
    virtual int greet() const = 0;

protected:
    virtual ~Greeter() = default;
};

// The interface comes first, so that the two bases lie at different addresses.
struct Thing : Greeter, Counted {
    explicit Thing(const std::function<void(Thing*)>& onBirth = {}) {
        if (onBirth) onBirth(this);
    }
    ~Thing() override {
        if (onDeath) onDeath(this);
    }
    int greet() const override { return greeting; }

    int greeting = 7;
    std::function<void(Thing*)> onDeath;
    Shared<Thing> next;
};

struct Counting : testing::Test {
    std::size_t alive() const { return Counted::liveCount() - before; }

    // Taken anew for each test, so objects that live on from elsewhere don't disturb the count.
    const std::size_t before = Counted::liveCount();
};

TEST_F(Counting, AnObjectGoesWithItsLastHandleHoweverThatWasMade) {
    auto first = make<Thing>();
    const Weak<Thing> weak = first;
    Shared<Thing> fromPointer(first.get());
    Shared<Counted> asBase = first;
    Shared<Greeter> asInterface = Weak<Greeter>(first).lock();
    Shared<Thing> moved = std::move(first);

    // After these three the handle to the interface is the last one, and it alone must keep the
    // object alive.
    moved = nullptr;
    fromPointer = nullptr;
    asBase = nullptr;
    ASSERT_TRUE(weak);
    EXPECT_EQ(asInterface->greet(), 7);

    asInterface = nullptr;
    EXPECT_FALSE(weak);
    EXPECT_FALSE(weak.lock());
    EXPECT_EQ(alive(), 0u);
}

TEST_F(Counting, AHandleMayBeGivenWhatOnlyItsOwnObjectHolds) {
    auto head = make<Thing>();
    head->next = make<Thing>();
    head->next->greeting = 8;
    // The source of this assignment lies inside the object that it releases. The second Thing must
    // be held before the first is let go, or it would die along with it.
    head = head->next;
    EXPECT_EQ(head->greet(), 8);
    EXPECT_EQ(alive(), 1u);
}

TEST_F(Counting, HandlesMadeByTheConstructorOrTheDestructorDoNoHarm) {
    Weak<Thing> early;
    // The temporary handle goes before make has returned its own. Its count must not fall to zero
    // there and destroy an object still under construction.
    auto thing = make<Thing>([&](Thing* born) { early = Shared(born); });
    EXPECT_EQ(early.get(), thing.get());

    int deaths = 0;
    thing->onDeath = [&](Thing* dying) {
        ++deaths;
        EXPECT_FALSE(early);
        EXPECT_FALSE(Weak(dying));
        // A handle to a dying object may come and go, but must not start a second destruction:
        // deaths stays 1.
        const Shared<Thing> late(dying);
    };
    thing = nullptr;
    EXPECT_EQ(deaths, 1);
}

TEST_F(Counting, WhileAliveKeepsItsOwnerDuringTheCallAndSkipsADeadOne) {
    auto owner = make<Thing>();
    std::vector<int> seen;
    const auto callback = whileAlive(owner.get(), [&, thing = owner.get()](int number) {
        // Drops the only outside handle in mid-call. The greeting is still readable afterwards,
        // giving 1 + 7 = 8, and the second call finds no owner and does nothing.
        owner = nullptr;
        seen.push_back(number + thing->greet());
    });
    callback(1);
    callback(2);
    EXPECT_EQ(seen, std::vector{8});
    EXPECT_EQ(alive(), 0u);
}

}  // namespace
}  // namespace test
