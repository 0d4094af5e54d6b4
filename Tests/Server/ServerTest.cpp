/*
 * Starts a server for each test, sends it requests over HTTP and turns the replies into Answers.
 * The named requests build a query and pass it through game() or payment() to fetch(), which
 * reports any reply but a 200 as a test failure. All of them read host_, so a test that changes it
 * must call restart() before it asks again.
 */
#include "ServerTest.h"

#include <httplib.h>

#include "Support/OwnAddress.h"

namespace {

const std::string kDevice = "&deviceid=0a1b2c&version=3&platform=ANDROID&gcmid=&idads=";

std::string originOf(const std::string& host) {
    return "http://" + host + ":7982";
}

httplib::Result get(const std::string& host, const std::string& path) {
    httplib::Client client(originOf(host));
    // Paths go out exactly as written, so callers must encode them themselves, and a ".." reaches
    // the server.
    client.set_url_encode(false);
    client.set_read_timeout(std::chrono::minutes(1));
    return client.Get(path);
}

}  // namespace

void ServerTest::SetUp() {
    host_ = test::ownAddress();
    restart();
}

void ServerTest::TearDown() {
    if (!server_) return;
    EXPECT_EQ(server_->stop(), 0) << server_->output();
}

void ServerTest::restart() {
    if (server_) {
        // The old server has to end first, because the new one takes the same port and data
        // folder.
        EXPECT_EQ(server_->stop(), 0) << server_->output();
    }
    server_ = std::make_unique<ServerProcess>(host_, dataDir_);
    ASSERT_THAT(server_->output(), testing::StartsWith("Listening"));
}

std::string ServerTest::fetch(const std::string& address) const {
    const std::string origin = originOf(host_);
    const auto result =
        get(host_, address.starts_with(origin) ? address.substr(origin.size()) : address);
    if (result && result->status == 200) return result->body;
    ADD_FAILURE() << "No reply from " << address;
    return {};
}

int ServerTest::httpStatus(const std::string& path) const {
    const auto result = get(host_, path);
    return result ? result->status : 0;
}

Answer ServerTest::game(const std::string& request, int language) const {
    // "getleagues?" becomes "getleagues?language=0", while "getdetailfix?idcate=5" needs the "&"
    // in between.
    const char* joint = request.ends_with('?') ? "" : "&";
    return Answer(
        fetch("/dadadadu/service/" + request + joint + "language=" + std::to_string(language)));
}

Answer ServerTest::payment(const std::string& request) const {
    return Answer(fetch("/paymentgame/naptien/" + request));
}

Answer ServerTest::signUp(const std::string& name, const std::string& digest) const {
    return game("register?username=" + name + "&password=" + digest + kDevice);
}

Answer ServerTest::logIn(const std::string& name, const std::string& digest) const {
    return game("loginnormal?username=" + name + "&password=" + digest + kDevice);
}

Answer ServerTest::logInSocially(const std::string& token) const {
    return game("loginfb?token=" + token + kDevice);
}

Answer ServerTest::bet(const std::string& player, const std::string& match,
                       const std::string& rest) const {
    return game("betmatch?userid=" + player + "&matchid=" + match + "&" + rest);
}

std::string ServerTest::hotMatch() const {
    return std::to_string(game("getleagues?").integer("hotid"));
}

std::vector<Answer> ServerTest::allPages(const std::string& request) const {
    constexpr size_t kPageSize = 20;
    constexpr size_t kMostPages = 10;
    std::vector<Answer> rows;
    // Goes on only while every page so far was full: 45 rows take pages 0 to 2 and stop at 45 !=
    // 60, while exactly 40 rows cost a third, empty page. The cap ends the loop after 200 rows.
    // The request must end in "?" or "&".
    for (size_t page = 0; page < kMostPages && rows.size() == page * kPageSize; ++page) {
        const auto more = game(request + "pageindex=" + std::to_string(page)).list("lists");
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}
