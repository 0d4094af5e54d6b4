#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Web/Language.h"

namespace server {

// The addresses of the server's own pictures and pages, the pages in one language.
class Links {
public:
    // `origin` is "http://host:port".
    Links(std::string origin, Language language)
        : origin_(std::move(origin)), pages_(origin_ + "/" + language.code()) {}

    std::string styleSheet() const { return origin_ + "/style.css"; }
    std::string picture(const std::string& name) const {
        return origin_ + "/pictures/" + name + ".png";
    }
    std::string team(int64_t id) const { return pages_ + "/teams/" + std::to_string(id); }
    std::string match(int64_t id) const { return pages_ + "/matches/" + std::to_string(id); }
    std::string offer(int64_t id) const { return pages_ + "/offers/" + std::to_string(id); }

private:
    std::string origin_;
    std::string pages_;
};

}  // namespace server
