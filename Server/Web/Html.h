#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace server {

// Markup that is safe to send. Plain text becomes `Html` only by being escaped.
class Html {
public:
    Html() = default;
    Html(const std::string& text);

    // The markup `pattern` with one of `parts` in place of each "{}".
    static Html fill(std::string_view pattern, std::initializer_list<Html> parts);

    Html& operator+=(const Html& more);
    const std::string& markup() const { return markup_; }

private:
    std::string markup_;
};

}  // namespace server
