#pragma once

#include <string>

#include "Core/Format.h"
#include "Core/MainQueue.h"
#include "Helper/FromJava.h"
#include "Payment/IAVN.h"
#include "Support/GameTest.h"

namespace test {

inline const std::string kSendFailed = "Giao dịch thất bại. Xin vui lòng thử lại sau.";
inline const std::string kProcessing = "Giao dịch đang được xử lý. Xin vui lòng chờ.";
inline const std::string kTopUpFailed = "\nNạp tiền không thành công!\n\n";
inline const std::string kSyntaxes =
    R"({"list":[{"syntax":"KICK10","headnumber":8610},{"syntax":"KICK15","headnumber":8715}]})";

inline std::string session(int status, const std::string& id, int amount = 0) {
    return engine::format(R"({"status":%d,"amount":%d,"message":null,"sessionid":"%s"})", status,
                          amount, id.c_str());
}

inline std::string credit(int status, const std::string& id, int amount = 0) {
    return engine::format(R"({"status":%d,"amount":%d,"message":"%s","tranid":"%s"})", status,
                          amount, status == 1 ? "Thanks" : "Refused", id.c_str());
}

// Starts with account 7 logged in.
class PaymentTest : public GameTest {
protected:
    static constexpr double kTick = 0.1;

    PaymentTest() { phone.startLoggedIn(); }

    static IAVN& payment() { return *IAVN::getInstance(); }
    std::string& pending() { return phone.settings.values["listbuyvn"]; }
    std::string& paid() { return phone.settings.values["listbuySuc"]; }
    std::string now() const { return std::to_string(phone.clock.now); }

    static void logIn(int id) {
        application().isLoggedIn = true;
        account().id = id;
        account().money = 1000;
        payment().onFinisSplash(std::to_string(id));
    }

    // Runs one tick, this long after the last one.
    void tickAfter(std::int64_t milliseconds) {
        phone.skip(milliseconds - 100);
        phone.advance(kTick);
    }

    // Gives the transaction id.
    std::string payByCard() {
        payment().sendCard("1", "2", "VTT");
        const Request request = server.expect("paycard");
        request.reply(R"({"status":1})");
        return request.parameter("trandId");
    }

    // Gives the transaction id. The package syntaxes are fetched when the run has none.
    std::string sendSms(int package) {
        payment().sendSms(package);
        if (!server.waiting.empty()) server.expect("getsyntax").reply(kSyntaxes);
        return lastSmsId();
    }

    // The transaction id in the last SMS.
    std::string lastSmsId() const {
        const std::string call = java.last("sendSms");
        const std::size_t start = call.rfind(' ') + 1;
        return call.substr(start, call.size() - start - 1);
    }

    static void smsResult(int result) {
        fromJava::onSendSms(result);
        engine::runPostedTasks();
    }

    static void storeResult(int result, const std::string& productId, int kind = 1) {
        fromJava::onPurchase(kind, result, "", productId);
        engine::runPostedTasks();
    }

    // As a return to the app after half an hour brings it from the server.
    void saleBecomes(int saleOff) {
        phone.toBackground();
        phone.skip(1'800'001);
        phone.toForeground();
        server.expect("updatefixdata")
            .reply(engine::format(R"({"status":1,"saleoff":%d})", saleOff));
    }

    Request expectPoll(const std::string& id) {
        return server.expect("checksession?tranid=" + id + "&gameid=99");
    }
};

}  // namespace test
