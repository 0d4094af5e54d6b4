#include "Http/Routes.h"

#include <numeric>

#include "Api/Endpoint.h"
#include "Web/Pages.h"

namespace server {
namespace {

using httplib::Request;
using httplib::Response;

constexpr int kNotFound = 404;
constexpr int kServerError = 500;

std::string originOf(const std::string& host, const Request& request) {
    const bool listensEverywhere = host == "0.0.0.0";
    return "http://" + (listensEverywhere ? request.local_addr : host) + ":" +
           std::to_string(kServicePort);
}

void routeEndpoint(httplib::Server& http, const std::string& host, Database& database,
                   const Endpoint& endpoint) {
    http.Get(endpoint.path, [&, host](const Request& request, Response& response) {
        if (const auto reply =
                endpoint.answer(database, Query(request.params), originOf(host, request))) {
            response.set_content(*reply, "application/json; charset=utf-8");
        } else {
            response.status = kServerError;
        }
    });
}

void routePages(httplib::Server& http, const std::string& host, Database& database,
                const std::string& folder, std::optional<Html> (Pages::*page)(int64_t) const) {
    http.Get("/(en|vi)/" + folder + R"(/(\d{1,9}))",
             [&database, host, page](const Request& request, Response& response) {
                 const Pages pages(database, originOf(host, request), Language(request.matches[1]));
                 std::optional<Html> html;
                 const bool sound = database.transaction([&] {
                     html = (pages.*page)(std::stoll(request.matches[2]));
                     return true;
                 });
                 if (sound && html) {
                     response.set_content(html->markup(), "text/html; charset=utf-8");
                 } else {
                     response.status = sound ? kNotFound : kServerError;
                 }
             });
}

}  // namespace

void routeServices(httplib::Server& http, const std::string& host, Database& database,
                   const SharedFiles& files) {
    for (const Endpoint& endpoint : Endpoint::all()) routeEndpoint(http, host, database, endpoint);

    routePages(http, host, database, "teams", &Pages::team);
    routePages(http, host, database, "matches", &Pages::match);
    routePages(http, host, database, "offers", &Pages::offer);

    http.Get(R"(/style\.css)", [&files](const Request&, Response& response) {
        response.set_content(files.styleSheet, "text/css; charset=utf-8");
    });
    for (const auto& picture : files.pictures) {
        http.Get("/pictures/" + picture.first + R"(\.png)",
                 [&picture](const Request&, Response& response) {
                     response.set_content(picture.second, "image/png");
                 });
    }
}

void routeAvatars(httplib::Server& https, const SharedFiles& files) {
    https.Get(R"(/([\w.-]{1,128})/picture)", [&files](const Request& request, Response& response) {
        const std::string id = request.matches[1];
        const size_t sum = std::accumulate(id.begin(), id.end(), size_t{0});
        response.set_content(files.avatars[sum % files.avatars.size()], "image/png");
    });
}

}  // namespace server
