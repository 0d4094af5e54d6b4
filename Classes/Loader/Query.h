#pragma once

#include <cstdint>
#include <string>

// Builds the address of a request, its parameters in the order of the calls.
class Query {
public:
    // The version of the protocol, which the login and the payment server ask for.
    static constexpr int kVersion = 3;

    static Query game(const char* endpoint);
    static Query payment(const char* endpoint);
    static Query advertising(const char* endpoint);
    // `address` is everything before the "?".
    explicit Query(const std::string& address) : text(address + "?") {}

    Query& add(const char* key, std::int64_t value);
    // The value goes out as it is, but for the bytes that could add or cut a parameter.
    Query& add(const char* key, const std::string& value);
    // For a name or a comment that the player typed.
    Query& addTyped(const char* key, const std::string& value);

    Query& platform();
    // The language of the interface, as "language"; that of the device, as "lang".
    Query& language();
    Query& deviceLanguage();

    const std::string& url() const { return text; }

private:
    Query& append(const char* key, const std::string& value);

    std::string text;
};
