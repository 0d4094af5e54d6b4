#pragma once

#include <string>

#include "RandomPlayer/Dice.h"

// Ways to damage what a server or a keyboard sends.
namespace test::spoiling {

// Well-formed UTF-8 that nobody expects: empty, huge, foreign, or with separators gone astray.
std::string oddText(Dice& dice);
std::string badUtf8(Dice& dice);

// Both take sound JSON. The first keeps every type; the second changes or drops one member.
std::string withOddValues(const std::string& json, Dice& dice);
std::string mistyped(const std::string& json, Dice& dice);

std::string cutOff(const std::string& bytes, Dice& dice);
std::string garbled(std::string bytes, Dice& dice);

}  // namespace test::spoiling
