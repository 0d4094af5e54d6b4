#pragma once

#include <functional>
#include <map>
#include <string>

#include "RandomPlayer/Dice.h"

namespace test {

// What a sound server may answer, for each endpoint of the game server but the logins and the
// crediting, which need a memory.
const std::map<std::string, std::function<std::string(Dice&)>>& goodReplies();

std::string goodLogin(const std::string& accountId, Dice& dice);
std::string goodPicture(Dice& dice);
// A page, a style sheet or a picture, by the ending of the address.
std::string goodWebFile(const std::string& address, Dice& dice);

}  // namespace test
