#pragma once

#include "Api/Call.h"

namespace server {

Json registerAccount(Call& call);
Json logIn(Call& call);
// Accepts the desktop's token "simulated-<id>" alone; its first use makes the account.
Json logInSocially(Call& call);
Json updateAccount(Call& call);
Json updatePushToken(Call& call);

}  // namespace server
