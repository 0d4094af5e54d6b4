#pragma once

#include <cstdint>
#include <string>
#include <vector>

class StringUtil {
public:
    using Pieces = std::vector<std::string>;

    // Keeps every empty piece: "a,," gives three, and an empty text gives one.
    static void split(const std::string& text, const std::string& separator, Pieces& out);
    // Drops an empty last piece: "a||" gives two, and an empty text gives none.
    static void split(const std::string& text, char separator, Pieces& out);
    static Pieces split(const std::string& text, char separator);
    static std::string join(const Pieces& pieces, char separator);

    // Ignores the case of ASCII letters.
    static std::string replaceAll(const std::string& text, const std::string& from,
                                  const std::string& to);
    static void upper(std::string& text);
    static bool contain(const std::string& text, const std::string& part);

    static std::string getAvatarFacebook(const std::string& id);

    // A handicap in whole goals and quarters: "1.5" gives "1 1/2". What is no number reads as 0.
    static std::string convertFloat2Hs(const std::string& value, bool compact);
    // One to three decimals: 1500 gives "1.500,0".
    static std::string convertFloat2String(double value);
    // "20:30:00" gives "20:30".
    static std::string convertTime(const std::string& text);

    // Puts a "." between the groups of three of a decimal integer.
    static std::string groupDigits(std::string number);
    // The integer that a text starts with: 0 when there is none, the end of the range when it is
    // too large.
    static std::int64_t toInteger(const std::string& text);
    // Percent-encodes the bytes that could add or cut a parameter of an address, and no others.
    static std::string escapeRaw(const std::string& value);
};
