/*
 * Draws numbers, and picks or removes elements of a range, from one seeded generator. Each draw
 * moves the generator on, so a repeat of a run needs the same draws in the same order.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <utility>

namespace test {

// Every choice of a run comes from here, so that its seed repeats it.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_(seed) {}

    // Both ends included.
    int between(int lowest, int highest) {
        // For 1 to 4 the remainder is 0 to 3, plus 1. The highest must not lie below the lowest.
        return lowest + static_cast<int>(generator_() % (highest - lowest + 1));
    }
    bool oneIn(int count) { return between(1, count) == 1; }

    template <class Range>
    const auto& among(const Range& range) {
        return *std::next(std::begin(range), indexIn(range));
    }
    template <class Value>
    Value oneOf(std::initializer_list<Value> values) {
        // Returns a copy, since the list ends with the call.
        return among(values);
    }
    template <class Range>
    auto takeFrom(Range& range) {
        const auto place = range.begin() + indexIn(range);
        auto taken = std::move(*place);
        range.erase(place);
        return taken;
    }

private:
    template <class Range>
    int indexIn(const Range& range) {
        // The range must not be empty: with a size of 0 the remainder above would be taken by
        // zero.
        return between(0, static_cast<int>(std::size(range)) - 1);
    }

    std::mt19937_64 generator_;
};

}  // namespace test
