#include "Api/Payments.h"

namespace server {
namespace {

// The game takes -1 from a poll for "ask again", so a failed top-up needs a status of its own.
constexpr int64_t kPending = -1;
constexpr int64_t kFailed = 0;

constexpr int64_t kTopUp = 1;
constexpr int64_t kStorePurchase = 2;
constexpr int64_t kLargestStorePackage = 1'000'000;

constexpr Phrase kUnknownSms{"No package goes by this number and text.",
                             "Tin nhắn sai đầu số hoặc cú pháp."};
constexpr Phrase kBadCard{"This card is not valid.", "Thẻ không hợp lệ."};
constexpr Phrase kTopUpPending{"The top-up is being processed.", "Giao dịch đang được xử lý."};
constexpr Phrase kTopUpFailed{"The top-up has failed.", "Nạp tiền không thành công."};
constexpr Phrase kTopUpPaid{"The top-up is paid.", "Nạp tiền thành công."};
constexpr Phrase kNotPaid{"This purchase has not been paid for.",
                          "Giao dịch này chưa được thanh toán."};
constexpr Phrase kCredited{"Thank you! {} coins have been added to your account.",
                           "Cảm ơn bạn! Tài khoản đã được cộng {} coin."};
constexpr Phrase kAlreadyCredited{"These coins are already in your account.",
                                  "Số coin này đã được cộng vào tài khoản."};

int64_t withSale(Call& call, int64_t coins) {
    return coins * call.setting("sale_percent") / 100;
}

// The first record of a transaction id stands. Gives whether that top-up is or will be paid.
bool recordTopUp(Call& call, const std::string& id, std::string_view state, int64_t coins) {
    call.database.change("INSERT OR IGNORE INTO top_ups (id, state, coins) VALUES (?, ?, ?)",
                         {id, state, coins});
    return call.database.first("SELECT 1 FROM top_ups WHERE id = ? AND state != 'failed'", {id})
        .has_value();
}

// A top-up is worth what was paid. The store is simulated and has no receipts, so its purchases
// are believed up to the largest package.
std::optional<int64_t> purchasedCoins(Call& call, const std::string& id) {
    const int64_t type = call.query.number("type", kStorePurchase);
    const int64_t claimed = call.query.number("money");
    if (type == kStorePurchase) {
        if (claimed > withSale(call, kLargestStorePackage)) return std::nullopt;
        return claimed;
    }
    if (type != kTopUp) call.query.reject("type");
    const auto topUp =
        call.database.first("SELECT coins FROM top_ups WHERE id = ? AND state = 'paid'", {id});
    if (!topUp) return std::nullopt;
    return topUp->integer("coins");
}

}  // namespace

Json describeSale(Call& call) {
    return call.accept().with("saleoff", call.setting("sale_percent"));
}

Json enablePayment(Call& call) {
    return call.accept();
}

Json listSmsPackages(Call& call) {
    std::vector<Json> packages;
    for (const Row& package : call.database.all("SELECT * FROM sms_packages ORDER BY coins")) {
        packages.push_back(Json()
                               .with("syntax", package.text("syntax"))
                               .with("headnumber", package.integer("number")));
    }
    return call.accept().with("list", std::move(packages));
}

Json receiveSms(Call& call) {
    const std::string text = call.query.text("text");
    const size_t blank = text.rfind(' ');
    if (blank == std::string::npos) return call.refuse(kUnknownSms);

    const std::string id = text.substr(blank + 1);
    const auto package =
        call.database.first("SELECT coins FROM sms_packages WHERE number = ? AND syntax = ?",
                            {call.query.number("number"), text.substr(0, blank)});
    if (!package || !isIdentifier(id)) return call.refuse(kUnknownSms);
    return recordTopUp(call, id, "paid", withSale(call, package->integer("coins")))
               ? call.accept(kTopUpPaid)
               : call.refuse(kTopUpFailed);
}

Json payByCard(Call& call) {
    const std::string id = call.query.identifier("trandId");
    const std::string provider = call.query.text("provider");
    if (provider != "VTT" && provider != "VNP" && provider != "VMS") call.query.reject("provider");

    const auto card =
        call.database.first("SELECT coins FROM cards WHERE serial = ? AND code = ?",
                            {call.query.text("cardSeri"), call.query.text("cardCode")});
    const bool willBePaid =
        card ? recordTopUp(call, id, "pending", withSale(call, card->integer("coins")))
             : recordTopUp(call, id, "failed", 0);
    return card && willBePaid ? call.accept(kTopUpPending) : call.refuse(kBadCard);
}

Json checkTopUp(Call& call) {
    const std::string id = call.query.identifier("tranid");
    const auto answer = [&](int64_t status, const Phrase& message, int64_t coins) {
        return Call::reply(status, call.language.say(message))
            .with("sessionid", id)
            .with("amount", coins);
    };

    // An unknown id may be an SMS that is still on its way.
    const auto topUp = call.database.first("SELECT * FROM top_ups WHERE id = ?", {id});
    if (!topUp) return answer(kPending, kTopUpPending, 0);

    const std::string state = topUp->text("state");
    if (state == "failed") return answer(kFailed, kTopUpFailed, 0);
    if (state == "paid") return answer(kAccepted, kTopUpPaid, topUp->integer("coins"));
    call.database.change("UPDATE top_ups SET state = 'paid' WHERE id = ?", {id});
    return answer(kPending, kTopUpPending, 0);
}

Json creditPurchase(Call& call) {
    const std::string id = call.query.identifier("tranid");
    const auto player = call.player("id");
    const auto coins = purchasedCoins(call, id);
    const auto answer = [&](Json reply, int64_t amount) {
        return std::move(reply).with("tranid", id).with("amount", amount);
    };

    if (!player) return answer(call.refuse(kUnknownPlayer), 0);
    if (call.database.first("SELECT 1 FROM credits WHERE id = ?", {id})) {
        return answer(call.accept(kAlreadyCredited), 0);
    }
    if (!coins) return answer(call.refuse(kNotPaid), 0);

    call.database.change("INSERT INTO credits (id, player_id, coins) VALUES (?, ?, ?)",
                         {id, player->integer("id"), *coins});
    call.addCoins(*player, *coins);
    return answer(call.accept(kCredited, *coins), *coins);
}

}  // namespace server
