#include "Services/CurlHttp.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "Core/MainQueue.h"
#include "LogRecorder.h"
#include "Services/Files.h"
#include "Support/Eventually.h"
#include "Support/LoopbackServer.h"
#include "Support/TempFolder.h"

namespace test {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace testing;

HttpResponse fetch(Http& http, const std::string& url) {
    std::optional<HttpResponse> reply;
    http.get(url, [&reply](const HttpResponse& response) { reply = response; });
    EXPECT_FALSE(reply) << "answered before get returned";
    EXPECT_TRUE(eventually([&reply] {
        runPostedTasks();
        return reply.has_value();
    }));
    return reply.value_or(HttpResponse{-1, "", ""});
}

std::string redirectTo(const std::string& address) {
    return LoopbackServer::reply(302, "", "Location: " + address + "\r\n");
}

TEST(CurlHttp, DeliversTheStatusTheBytesAndTheAddressThatAnswered) {
    const LoopbackServer server([](const std::string& target) {
        if (target == "/old") return redirectTo("/new");
        return LoopbackServer::reply(target == "/new" ? 200 : 404, "a\0b"s);
    });
    CurlHttp http;

    const HttpResponse moved = fetch(http, server.url("/old"));
    EXPECT_EQ(moved.status, 200);
    EXPECT_EQ(moved.body, "a\0b"s);
    EXPECT_EQ(moved.url, server.url("/new"));

    EXPECT_EQ(fetch(http, server.url("/đội 1?q=a%2Bb+c\r\nX: y")).status, 404);
    EXPECT_EQ(server.targets().back(), "/%C4%91%E1%BB%99i%201?q=a%2Bb+c%0D%0AX:%20y");
}

TEST(CurlHttp, EveryFailureGivesStatusZeroAndLogsNoQuery) {
    const TempFolder folder;
    const std::string file = "file://" + folder / "private";
    ASSERT_TRUE(writeFile(folder / "private", "text"));
    const std::map<std::string, std::optional<std::string>> script{
        {"/closed", ""},
        {"/silent", std::nullopt},
        {"/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"status\":1}"},
        {"/babble", "no such protocol\r\n\r\n"},
        {"/endless", "HTTP/1.1 200 OK\r\n\r\n" + std::string(CurlHttp::kMaxBodyBytes + 1, 'x')},
        {"/circle", redirectTo("/circle")},
        {"/to-file", redirectTo(file)}};
    const LoopbackServer server(
        [&](const std::string& target) { return script.at(target.substr(0, target.find('?'))); });
    std::vector<std::string> urls{file, "", "http://player:hunter2@127.0.0.1:1/refused"};
    for (const auto& [path, answer] : script) urls.push_back(server.url(path));

    const LogRecorder log;
    CurlHttp http;
    http.readTimeout = 1s;
    for (const std::string& url : urls) {
        const HttpResponse response = fetch(http, url + "?password=hunter2");
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body.size(), 0u) << url;
    }
    EXPECT_EQ(std::ranges::count(log.text, '\n'), std::ssize(urls));
    EXPECT_THAT(log.text, Not(HasSubstr("hunter2")));
}

TEST(CurlHttp, TrustsACertificateOnlyThroughTheCaFileAndOnlyForItsHost) {
    const TempFolder folder;
    const std::string certificate = folder / "certificate.pem";
    const std::string key = folder / "key.pem";
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '" +
        certificate + "' -keyout '" + key + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    server.Get("/", [](const auto&, auto& response) { response.body = "sealed"; });
    const std::string port = std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread thread([&server] { server.listen_after_bind(); });

    const LogRecorder log;
    CurlHttp wary;
    CurlHttp trusting(certificate);
    EXPECT_EQ(fetch(trusting, "https://127.0.0.1:" + port).body, "sealed");
    EXPECT_EQ(fetch(trusting, "https://localhost:" + port).status, 0);
    EXPECT_EQ(fetch(wary, "https://127.0.0.1:" + port).status, 0);
    server.stop();
}

}  // namespace
}  // namespace test
