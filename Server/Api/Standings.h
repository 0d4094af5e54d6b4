#pragma once

#include "Api/Call.h"

namespace server {

Json listHistory(Call& call);
Json listTopWinners(Call& call);
Json listRichest(Call& call);
Json countResults(Call& call);

}  // namespace server
