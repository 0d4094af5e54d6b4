#pragma once

#include <rapidjson/document.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A JSON object read as strictly as the game reads it: a member that is missing or of another
// type fails the test.
class Answer {
public:
    explicit Answer(const std::string& json);

    int64_t integer(const char* key) const;
    std::string text(const char* key) const;
    std::vector<Answer> list(const char* key) const;
    int64_t status() const { return integer("status"); }

private:
    const rapidjson::Value* member(const char* key,
                                   bool (rapidjson::Value::*hasType)() const) const;

    std::shared_ptr<rapidjson::Document> document_;
    const rapidjson::Value* object_;
};
