/*
 * Parses a server's text into a RapidJSON document and reads typed values out of it. Each
 * JsonObject points into that document and at the one flag of its Reply, so a failed read at any
 * depth is seen by isReadable(). The required reads go through require or asList, which clear the
 * flag; the optional ones leave it alone.
 */
#include "Model/Reply.h"

#include <rapidjson/document.h>
#include <cmath>
#include <cstring>

namespace {

// RapidJSON overflows an int on a number such as 0.001e-2147483647, so it must not see one.
bool hasHugeNegativeExponent(const char* json) {
    // Nine digits always fit an int, as 999999999 is below 2147483647; ten may not, so longer runs
    // are turned away, leading zeros included.
    constexpr std::size_t kMaxDigits = 9;
    bool isInText = false;
    for (const char* at = json; *at; ++at) {
        // Steps over the escaped character, so that \" does not end the text; the test of at[1]
        // keeps the loop from running past the final zero.
        if (*at == '\\' && at[1]) {
            ++at;
        } else if (*at == '"') {
            isInText = !isInText;
        } else if (!isInText && (*at == 'e' || *at == 'E') && at[1] == '-' &&
                   std::strspn(at + 2, "0123456789") > kMaxDigits) {
            return true;
        }
    }
    return false;
}

}  // namespace

const rapidjson::Value* JsonObject::find(const char* key) const {
    if (!value || !value->IsObject()) return nullptr;
    const auto member = value->FindMember(key);
    return member == value->MemberEnd() ? nullptr : &member->value;
}

bool JsonObject::isNull(const char* key) const {
    const rapidjson::Value* member = find(key);
    return member && member->IsNull();
}

// Unwraps a member that must be there. The flag is only ever cleared here, never set again, so the
// order of the reads does not matter.
template <class T>
T JsonObject::require(std::optional<T> member) const {
    if (member) return std::move(*member);
    *readable = false;
    return {};
}

int JsonObject::integer(const char* key) const {
    return require(optionalInteger(key));
}

std::int64_t JsonObject::integer64(const char* key) const {
    const rapidjson::Value* member = find(key);
    // A number written as 5.0 is a double to RapidJSON, so it fails IsInt64 and counts as missing.
    return require(member && member->IsInt64() ? std::optional(member->GetInt64()) : std::nullopt);
}

double JsonObject::number(const char* key) const {
    const rapidjson::Value* member = find(key);
    const bool isNumber = member && member->IsNumber() && std::isfinite(member->GetDouble());
    return require(isNumber ? std::optional(member->GetDouble()) : std::nullopt);
}

std::string JsonObject::text(const char* key) const {
    return require(optionalText(key));
}

JsonObject JsonObject::object(const char* key) const {
    // A missing key does not clear the flag yet; the result holds a null value, and the first
    // required read from it does.
    return {find(key), readable};
}

std::vector<JsonObject> JsonObject::list(const char* key) const {
    return object(key).asList();
}

int JsonObject::integerOrNull(const char* key) const {
    // Only a null that is really there passes; for a missing key isNull says no, and integer()
    // then clears the flag.
    return isNull(key) ? 0 : integer(key);
}

std::int64_t JsonObject::integer64OrNull(const char* key) const {
    return isNull(key) ? 0 : integer64(key);
}

std::string JsonObject::textOrNull(const char* key) const {
    return isNull(key) ? std::string() : text(key);
}

std::optional<int> JsonObject::optionalInteger(const char* key) const {
    const rapidjson::Value* member = find(key);
    return member && member->IsInt() ? std::optional(member->GetInt()) : std::nullopt;
}

std::optional<std::string> JsonObject::optionalText(const char* key) const {
    return object(key).asText();
}

bool JsonObject::hasList(const char* key) const {
    const rapidjson::Value* member = find(key);
    return member && member->IsArray();
}

std::optional<std::string> JsonObject::asText() const {
    if (!value || !value->IsString()) return std::nullopt;
    return std::string(value->GetString(), value->GetStringLength());
}

std::vector<JsonObject> JsonObject::asList() const {
    std::vector<JsonObject> entries;
    if (!value || !value->IsArray()) {
        *readable = false;
        return entries;
    }
    for (const rapidjson::Value& entry : value->GetArray()) {
        if (!entry.IsObject()) *readable = false;
        // A wrong entry is added all the same, so positions in the list still match the array;
        // reads from it find nothing.
        entries.push_back({&entry, readable});
    }
    return entries;
}

// The base is built before isSound, so it may only keep the address. It starts with a null value,
// which stays if the text is rejected, and then each read finds nothing.
Reply::Reply(const char* json, Root root)
    : JsonObject(nullptr, &isSound), document(std::make_unique<rapidjson::Document>()) {
    if (hasHugeNegativeExponent(json)) return;
    // The parser reads a whole UTF-8 sequence before it looks for the end of the text.
    const std::string padded = std::string(json).append(4, '\0');
    // Iterative, so that no depth of nesting overflows the stack.
    document->Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(
        padded.c_str());
    isSound = !document->HasParseError() && (root == Root::Any || document->IsObject());
    if (isSound) value = document.get();
}

// Defined here because the header only declares rapidjson::Document, and unique_ptr needs the
// whole type to delete it.
Reply::~Reply() = default;

std::optional<std::string> Reply::refusal() const {
    // Uses the optional reads, so asking leaves the flag as it is; a missing status is an empty
    // optional, which never equals kRefused.
    return optionalInteger("status") == kRefused ? optionalText("message") : std::nullopt;
}
