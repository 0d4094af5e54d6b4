/*
 * Parses a reply once and reads members by key. A wrong member fails the test without ending it:
 * the getters then give 0, an empty text or an empty list.
 */
#include "Answer.h"

#include <gtest/gtest.h>

using rapidjson::Value;

Answer::Answer(const std::string& json)
    : document_(std::make_shared<rapidjson::Document>()), object_(document_.get()) {
    // The flag makes invalid UTF-8 in a string a parse error too.
    document_->Parse<rapidjson::kParseValidateEncodingFlag>(json.c_str());
    EXPECT_FALSE(document_->HasParseError()) << json;
}

int64_t Answer::integer(const char* key) const {
    const Value* value = member(key, &Value::IsInt64);
    return value ? value->GetInt64() : 0;
}

std::string Answer::text(const char* key) const {
    const Value* value = member(key, &Value::IsString);
    return value ? value->GetString() : "";
}

std::vector<Answer> Answer::list(const char* key) const {
    std::vector<Answer> entries;
    if (const Value* value = member(key, &Value::IsArray)) {
        // An entry is a copy of this answer pointed at one element. It shares the document, so it
        // stays valid after its parent is gone.
        for (const Value& entry : value->GetArray()) entries.emplace_back(*this).object_ = &entry;
    }
    return entries;
}

const Value* Answer::member(const char* key, bool (Value::*hasType)() const) const {
    if (object_->IsObject() && object_->HasMember(key) && ((*object_)[key].*hasType)()) {
        return &(*object_)[key];
    }
    ADD_FAILURE() << "The member \"" << key << "\" is missing or of another type";
    return nullptr;
}
