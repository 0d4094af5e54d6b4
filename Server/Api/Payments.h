#pragma once

#include "Api/Call.h"

namespace server {

Json describeSale(Call& call);
Json enablePayment(Call& call);
Json listSmsPackages(Call& call);
// Stands in for the phone network: the top-up named in the message becomes paid.
Json receiveSms(Call& call);
Json payByCard(Call& call);
Json checkTopUp(Call& call);
// Credits a transaction once; a repeat is accepted with the amount 0.
Json creditPurchase(Call& call);

}  // namespace server
