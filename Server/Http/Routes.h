#pragma once

#include <httplib.h>
#include <string>

#include "Store/Database.h"
#include "Store/SharedFiles.h"

namespace server {

inline constexpr int kServicePort = 7982;
inline constexpr int kAvatarPort = 7983;

// The three services with their pages and pictures. `database` and `files` outlive the serving.
void routeServices(httplib::Server& http, const std::string& host, Database& database,
                   const SharedFiles& files);

// The social network's profile pictures: every id has one, and always the same.
void routeAvatars(httplib::Server& https, const SharedFiles& files);

}  // namespace server
