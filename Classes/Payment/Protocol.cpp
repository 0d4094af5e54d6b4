#include "Payment/Protocol.h"

#include "Core/Log.h"
#include "Model/Reply.h"

namespace {

template <class Value>
std::optional<Value> ifReadable(const Reply& reply, Value value) {
    if (reply.isReadable()) return value;
    engine::logInfo("Parse Err");
    return std::nullopt;
}

}  // namespace

std::vector<Syntax> getListSyntax(const char* json) {
    const Reply reply(json);
    std::vector<Syntax> syntaxes;
    if (reply.hasList("list")) {
        for (const JsonObject& entry : reply.list("list")) {
            syntaxes.push_back({entry.textOrNull("syntax"), entry.integer("headnumber")});
        }
    }
    return ifReadable(reply, syntaxes).value_or(std::vector<Syntax>());
}

std::optional<int> getStatusSendCard(const char* json) {
    const Reply reply(json);
    return ifReadable(reply, reply.status());
}

std::optional<ResultCheck> getStatusBuy(const char* json) {
    const Reply reply(json);
    return ifReadable(reply, ResultCheck{reply.textOrNull("message"), reply.textOrNull("sessionid"),
                                         reply.integer("amount"), reply.status()});
}

std::optional<ResultCheck> getStatussendPlusBuy(const char* json) {
    const Reply reply(json);
    return ifReadable(reply, ResultCheck{reply.textOrNull("message"), reply.textOrNull("tranid"),
                                         reply.integer64OrNull("amount"), reply.status()});
}
