/*
 * Plays the servers: accept() tells the accountant of a payment request and queues it, and
 * answer() has respond() make a reply, sends it and gives it back. serve() does the work and makes
 * the good reply, while respond() decides whether that happens at all and what is spoilt
 * afterwards. The order matters for payments, since the accountant must hear of work done even
 * when its reply is lost. Pictures take a shorter way and are at most damaged.
 */
#include "RandomPlayer/ModelServer.h"

#include <gtest/gtest.h>

#include "Core/Format.h"
#include "Payment/Protocol.h"
#include "RandomPlayer/GoodReplies.h"
#include "RandomPlayer/Spoiling.h"

namespace test {
namespace {

const std::set<std::string> kLogins{"loginnormal", "loginfb"};
// Once served, a reply about one of these may be lost, mistyped or cut off, but not garbled or
// given odd values.
const std::set<std::string> kPayments{"getsyntax", "paycard", "checksession", "chargemoney"};

bool isForService(const Request& request) {
    return request.url.find(".test:7982/") != std::string::npos;
}

}  // namespace

std::set<std::string> ModelServer::endpoints() {
    std::set<std::string> names = kLogins;
    names.insert(kPayments.begin(), kPayments.end());
    for (const auto& entry : goodReplies()) names.insert(entry.first);
    return names;
}

void ModelServer::accept(const Errand& errand) {
    const Request& request = errand.request;
    if (request.endpoint() == "paycard") {
        // This request spells it "trandId"; the others use "tranid".
        accountant_.noteTopUp(request.parameter("trandId"), errand.player);
    } else if (request.endpoint() == "chargemoney") {
        accountant_.noteCreditRequest(request.parameter("tranid"), request.parameter("id"),
                                      request.parameter("money"));
    }
    waiting_.push_back(errand);
}

std::string ModelServer::answer(const Request& request) {
    const Response response = respond(request);
    if (request.endpoint() == "chargemoney") {
        // Reads the body as sent, not as meant: when a good reply has been cut off, the credit
        // stands, but a receipt is noted only if the rest still reads as accepted.
        const auto result = getStatussendPlusBuy(response.body.c_str());
        if (result && result->status == ResultCheck::kAccepted) {
            accountant_.noteReceipt(request.parameter("tranid"));
        }
    }
    request.reply(response.body, response.status);
    return response.body;
}

std::string ModelServer::answerPicture(const Request& request) {
    const std::string picture = goodPicture(dice_);
    const Response response = spoils() ? damage(picture) : Response{picture};
    request.reply(response.body, response.status);
    return response.body;
}

ModelServer::Response ModelServer::respond(const Request& request) {
    if (!isForService(request)) {
        const std::string file = goodWebFile(request.url, dice_);
        return spoils() ? damage(file) : Response{file};
    }
    if (!spoils()) return {serve(request)};
    // Nothing has been served yet, so a failure here, or a refusal below, leaves no card taken and
    // no coins credited.
    if (dice_.oneIn(12)) return failure();
    if (dice_.oneIn(6)) {
        return {dice_.oneOf({R"({"status":-1,"message":"No"})", R"({"status":0,"message":"No"})",
                             R"({"status":-1,"message":"Update","urldownload":"http://a.test"})",
                             R"({"status":-1,"message":null,"tranid":null,"amount":null})"})};
    }

    // A server that has not taken a card may answer anything, even what reads as taken.
    if (request.endpoint() == "paycard" && dice_.oneIn(3)) {
        return {spoiling::garbled(R"({"status":1})", dice_)};
    }

    // From here on the server has done its work, whatever becomes of the reply. About a payment,
    // what is left of a reply never reads as another answer.
    const std::string reply = serve(request);
    const bool mayLie = !kPayments.contains(request.endpoint());
    // For a payment the throw is 0 to 2. Otherwise it is 0 to 6, and 4, 5 and 6 all give odd
    // values, so three in seven do.
    switch (dice_.between(0, mayLie ? 6 : 2)) {
        case 0: return failure();
        case 1: return {spoiling::mistyped(reply, dice_)};
        case 2: return {spoiling::cutOff(reply, dice_)};
        case 3: return {spoiling::garbled(reply, dice_)};
        default: return {spoiling::withOddValues(reply, dice_)};
    }
}

std::string ModelServer::serve(const Request& request) {
    const std::string endpoint = request.endpoint();
    const std::string id = request.parameter("tranid");
    if (kLogins.contains(endpoint)) {
        return goodLogin(honouredAccount.value_or(dice_.oneOf({"7", "8", "9"})), dice_);
    }
    if (endpoint == "getsyntax") {
        return R"({"list":[{"syntax":"K10","headnumber":86},{"syntax":"K15","headnumber":87}]})";
    }
    if (endpoint == "paycard") {
        accountant_.noteTaken(request.parameter("trandId"));
        return R"({"status":1})";
    }
    if (endpoint == "checksession") {
        // None of the values for an unpaid one is 1, so only a paid top-up is reported as paid.
        return engine::format(R"({"status":%d,"amount":%d,"message":"","sessionid":"%s"})",
                              accountant_.isPaid(id) ? 1 : dice_.oneOf({-1, 0, 2}),
                              Accountant::kTopUpCoins, id.c_str());
    }
    if (endpoint == "chargemoney") {
        // Credits before the reply is made, and so also when respond() then spoils it.
        accountant_.credit(id);
        return engine::format(R"({"status":1,"amount":%s,"message":"Thanks","tranid":"%s"})",
                              request.parameter("money").c_str(), id.c_str());
    }
    const auto known = goodReplies().find(endpoint);
    if (known != goodReplies().end()) return known->second(dice_);
    // Fails the test but does not stop it, so the request still needs a reply.
    ADD_FAILURE() << "No good reply is known for " << request.url;
    return "{}";
}

ModelServer::Response ModelServer::damage(const std::string& file) {
    if (dice_.oneIn(3)) return failure();
    // Seldom for a picture, whose decoder complains on the standard error stream.
    const bool garbles = dice_.oneIn(file.starts_with("\x89PNG") ? 40 : 2);
    return {garbles ? spoiling::garbled(file, dice_) : spoiling::cutOff(file, dice_)};
}

ModelServer::Response ModelServer::failure() {
    // Two of the six are 0, which has no body. Half of the others have none either, so two
    // failures in three come empty, some of them with status 200.
    const int status = dice_.oneOf({0, 0, 200, 204, 404, 500});
    return {status == 0 || dice_.oneIn(2) ? "" : "<html>Sorry</html>", status};
}

}  // namespace test
