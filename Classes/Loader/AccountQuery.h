#pragma once

#include <string>

#include "Loader/Query.h"
#include "Utils/SavedLogin.h"

// The requests about a player's account. A password goes out as its digest only.
namespace accountQuery {

Query logIn(const Credentials& credentials);
Query logInSocially(const std::string& token);
Query signUp(const Credentials& credentials);

// For the current account.
Query changePassword(const std::string& password);
Query changePhone(const std::string& number);

}  // namespace accountQuery
