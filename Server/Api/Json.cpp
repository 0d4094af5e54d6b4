#include "Api/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace server {
namespace {

// It has no state: each value frees its own memory.
rapidjson::CrtAllocator allocator;

}  // namespace

Json Json::with(std::string_view key, int64_t number) && {
    return add(key, Value(number));
}

Json Json::with(std::string_view key, std::string_view text) && {
    return add(key, Value(text.data(), text.size(), allocator));
}

Json Json::with(std::string_view key, std::vector<Json> list) && {
    Value array(rapidjson::kArrayType);
    for (Json& entry : list) array.PushBack(entry.object_, allocator);
    return add(key, std::move(array));
}

std::string Json::serialise() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    object_.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

Json Json::add(std::string_view key, Value value) {
    object_.AddMember(Value(key.data(), key.size(), allocator), value, allocator);
    return std::move(*this);
}

}  // namespace server
