#pragma once

#include "Api/Call.h"

namespace server {

Json placeBet(Call& call);
Json listStakes(Call& call);

}  // namespace server
