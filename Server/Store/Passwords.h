#pragma once

#include <optional>
#include <string>

namespace server {

// What the game sends in place of a password: its MD5 as 32 lowercase hexadecimal digits.
std::string passwordDigest(const std::string& password);

// The salted Argon2 hash under which a digest is stored; nothing when memory runs out.
std::optional<std::string> hashDigest(const std::string& digest);

bool digestMatches(const std::string& digest, const std::string& hash);

}  // namespace server
