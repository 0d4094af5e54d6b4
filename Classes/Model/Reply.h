#pragma once

#include <rapidjson/fwd.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Counted.h"

// A value inside a Reply, valid as long as that. Reading never fails on the spot: a member that is
// missing or of another type gives 0 or nothing and makes the whole reply unreadable. So a handler
// reads all it needs, asks the reply once, and only then changes anything.
class JsonObject {
public:
    int integer(const char* key) const;
    std::int64_t integer64(const char* key) const;
    double number(const char* key) const;
    std::string text(const char* key) const;
    JsonObject object(const char* key) const;
    // An array of objects.
    std::vector<JsonObject> list(const char* key) const;

    template <class Model>
    std::vector<engine::Shared<Model>> models(const char* key) const {
        std::vector<engine::Shared<Model>> read;
        for (const JsonObject& entry : list(key)) read.push_back(Model::read(entry));
        return read;
    }

    // These must be there, but may be null, which reads as 0 or "".
    int integerOrNull(const char* key) const;
    std::int64_t integer64OrNull(const char* key) const;
    std::string textOrNull(const char* key) const;

    // These never make the reply unreadable.
    std::optional<int> optionalInteger(const char* key) const;
    std::optional<std::string> optionalText(const char* key) const;
    bool hasList(const char* key) const;

    // This value itself as a text, or as an array of objects.
    std::optional<std::string> asText() const;
    std::vector<JsonObject> asList() const;

protected:
    JsonObject(const rapidjson::Value* value, bool* readable) : value(value), readable(readable) {}

private:
    friend class Reply;

    const rapidjson::Value* find(const char* key) const;
    bool isNull(const char* key) const;
    template <class T>
    T require(std::optional<T> member) const;

    const rapidjson::Value* value;
    bool* readable;
};

// The text of a server's reply, parsed. Any bytes are safe to pass.
class Reply : public JsonObject {
public:
    enum class Root { Object, Any };

    static constexpr int kRefused = -1;
    static constexpr int kSucceeded = 1;

    explicit Reply(const char* json, Root root = Root::Object);
    ~Reply();
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;

    // It parsed, and every member read so far was there with its type.
    bool isReadable() const { return isSound; }

    int status() const { return integer("status"); }
    std::string message() const { return text("message"); }
    // The message of a refusal, which needs to hold nothing else.
    std::optional<std::string> refusal() const;

private:
    std::unique_ptr<rapidjson::Document> document;
    bool isSound = false;
};
