/*
 * Takes an integer only from the whole text: "12" gives 12, while "12px" or an overflow gives the
 * fallback.
 */
#include "Services/Store.h"

#include <charconv>

namespace engine {

int Store::integer(const std::string& key, int fallback) const {
    const std::string stored = text(key);
    const char* end = stored.data() + stored.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(stored.data(), end, value);
    return error == std::errc{} && stop == end ? value : fallback;
}

}  // namespace engine
