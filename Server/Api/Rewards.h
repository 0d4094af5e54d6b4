#pragma once

#include "Api/Call.h"

namespace server {

bool isDailyRewardDue(Call& call, const Row& player);

Json claimDailyReward(Call& call);
Json claimAdvertReward(Call& call);
Json listOffers(Call& call);
// Pays what the offer is worth, once for each player, whatever amount the request names.
Json claimOffer(Call& call);
Json describeInterstitial(Call& call);

}  // namespace server
