#include "ParserData/ParserJson.h"

#include "Core/Log.h"

namespace {

bool parsedOrLog(const Reply& reply) {
    if (!reply.isReadable()) engine::logInfo("Parse Err");
    return reply.isReadable();
}

}  // namespace

std::string ParserJson::getString(const JsonObject& value) {
    return value.asText().value_or("");
}

std::vector<engine::Shared<ScoreModel>> ParserJson::getListScore(const char* json) {
    const Reply reply(json, Reply::Root::Any);
    if (!parsedOrLog(reply)) return {};
    std::vector<engine::Shared<ScoreModel>> scores;
    for (const JsonObject& entry : reply.asList()) scores.push_back(ScoreModel::read(entry));
    if (!reply.isReadable()) return {};
    return scores;
}

int ParserJson::getStatusSendCard(const char* json) {
    const Reply reply(json, Reply::Root::Any);
    if (!parsedOrLog(reply)) return kUnreadable;
    return reply.optionalInteger("status").value_or(kUnreadable);
}
