#pragma once

#include "Api/Call.h"

namespace server {

// Newest first, which is where the game puts a comment that it has just posted.
Json listComments(Call& call);
Json addComment(Call& call);

}  // namespace server
