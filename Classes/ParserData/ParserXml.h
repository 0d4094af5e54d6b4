#pragma once

// Reads XML replies. Any bytes are safe to pass.
class ParserXml {
public:
    static constexpr int kNoUser = -1;
    static constexpr int kMaxOpeningTags = 1000;

    // The integer that the value of the first node starts with, or 0. Gives kNoUser for a text that
    // does not parse, has no node or too many tags, and for a number out of range.
    static int getUserId(const char* xml);
};
