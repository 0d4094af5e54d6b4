#include "Web/Html.h"

namespace server {

Html::Html(const std::string& text) {
    for (const char c : text) {
        switch (c) {
            case '&': markup_ += "&amp;"; break;
            case '<': markup_ += "&lt;"; break;
            case '>': markup_ += "&gt;"; break;
            case '"': markup_ += "&quot;"; break;
            case '\'': markup_ += "&#39;"; break;
            default: markup_ += c;
        }
    }
}

Html Html::fill(std::string_view pattern, std::initializer_list<Html> parts) {
    constexpr std::string_view kGap = "{}";
    Html html;
    for (const Html& part : parts) {
        const size_t gap = pattern.find(kGap);
        html.markup_.append(pattern.substr(0, gap)).append(part.markup_);
        pattern.remove_prefix(gap + kGap.size());
    }
    html.markup_ += pattern;
    return html;
}

Html& Html::operator+=(const Html& more) {
    markup_ += more.markup_;
    return *this;
}

}  // namespace server
