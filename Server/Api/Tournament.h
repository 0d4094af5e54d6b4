#pragma once

#include "Api/Call.h"

namespace server {

Json listCategories(Call& call);
Json listMatches(Call& call);
Json listRounds(Call& call);
Json listFixtures(Call& call);
Json listNotifications(Call& call);

}  // namespace server
