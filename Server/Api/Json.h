#pragma once

#include <rapidjson/document.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// A JSON object, built in one expression: `Json().with("id", 7).with("name", name)`.
class Json {
public:
    Json with(std::string_view key, int64_t number) &&;
    Json with(std::string_view key, std::string_view text) &&;
    Json with(std::string_view key, std::vector<Json> list) &&;

    std::string serialise() const;

private:
    using Value = rapidjson::GenericValue<rapidjson::UTF8<>, rapidjson::CrtAllocator>;

    Json add(std::string_view key, Value value);

    Value object_{rapidjson::kObjectType};
};

}  // namespace server
