#include "ParserData/ParserXml.h"

#include <memory>
#include <rapidxml/rapidxml.hpp>
#include <string>
#include <utility>

#include "Utils/StringUtil.h"

namespace {

// No document nests deeper than this. Closing tags are not subtracted, since a comment or an
// attribute can feign them.
int countOpeningTags(const std::string& text) {
    int count = 0;
    for (auto at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        if (text[at + 1] != '/') ++count;
    }
    return count;
}

}  // namespace

int ParserXml::getUserId(const char* xml) {
    // The parser writes into its text, recurses once for each level, and reports by throwing.
    std::string text(xml);
    if (countOpeningTags(text) > kMaxOpeningTags) return kNoUser;
    const auto document = std::make_unique<rapidxml::xml_document<>>();
    try {
        document->parse<rapidxml::parse_default>(text.data());
    } catch (const rapidxml::parse_error&) {
        return kNoUser;
    }

    const rapidxml::xml_node<>* node = document->first_node();
    if (!node) return kNoUser;
    const std::int64_t id = StringUtil::toInteger(node->value());
    return std::in_range<int>(id) ? static_cast<int>(id) : kNoUser;
}
