#pragma once

#include <string>

// RFC 4648, section 4.
std::string base64_encode(const unsigned char* bytes, unsigned int length);
// Stops at the first character outside the alphabet, "=" included.
std::string base64_decode(const std::string& text);
