/*
 * Damages replies and typed text at two levels, with the dice choosing how. Changes to JSON go
 * through a Tree, which parses the text, collects pointers to its values, lets them be altered in
 * place and writes the document out again, so the result is still well-formed. Cutting and
 * garbling work on raw bytes instead and may leave something that does not parse at all. As the
 * choices come from the dice passed in, the same rolls give the same damage.
 */
#include "RandomPlayer/Spoiling.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <cstdint>
#include <limits>
#include <vector>

namespace test::spoiling {
namespace {

using rapidjson::Value;

// A document that can be changed value by value.
class Tree {
public:
    // The pointers are gathered once, after parsing. They hold while values are replaced by
    // scalars, but not once members are erased or containers replaced.
    explicit Tree(const std::string& json) {
        document_.Parse(json.c_str());
        collect(document_);
    }

    // The text is copied into the document's allocator, as callers pass temporaries. Its size goes
    // along, so a zero byte inside it is kept.
    void set(Value& value, const std::string& text) {
        value.SetString(text.data(), text.size(), document_.GetAllocator());
    }
    std::string json() const {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer writer(buffer);
        document_.Accept(writer);
        return buffer.GetString();
    }

    // Parents come before their children and the root comes first, so there is at least one entry.
    std::vector<Value*> values;

private:
    void collect(Value& value) {
        values.push_back(&value);
        if (value.IsObject()) {
            // By index, as C++20 finds the comparison of these iterators ambiguous.
            for (unsigned i = 0; i < value.MemberCount(); ++i)
                collect(value.MemberBegin()[i].value);
        } else if (value.IsArray()) {
            for (Value& entry : value.GetArray()) collect(entry);
        }
    }

    rapidjson::Document document_;
};

std::string repeated(const std::string& text, int count) {
    std::string whole;
    while (count-- > 0) whole += text;
    return whole;
}

int oddNumber(Dice& dice) {
    using Limits = std::numeric_limits<int>;
    return dice.oneOf({0, 1, 2, 3, -1, -2, 99, 1'000'000'000, Limits::max(), Limits::min()});
}

}  // namespace

std::string oddText(Dice& dice) {
    if (dice.oneIn(12)) {
        const char* unit = dice.oneOf({"W", "word ", "\n", "9", "ệ", "|"});
        // The longest is "word " 3000 times over, which makes 15000 bytes.
        return repeated(unit, dice.oneOf({40, 300, 3000}));
    }
    // The length is given because a plain literal would end at the zero byte and leave just "a".
    if (dice.oneIn(12)) return {"a\0b", 3};
    // clang-format off
    return dice.oneOf({
        "", " ", "\n", "\r\n\t", " vs ", "A vs ", " vs B", "A vs B vs C", "AvsB", " : ", ":",
        "|", "||||||||", "1|2", "-1|x|", "nan:inf|1e999|-", "1e39:-1e39|.|.", "0.1234:.|0|0",
        "9223372036854775807|-9223372036854775808|99999999999999999999", "1e300|1|1",
        "%s%n%d", ",;", "a&b=c#d?", "../../x", "file:///etc/hostname", "http://",
        "Đội tuyển Việt Nam", "e\u0302\u0323\u0301\u0301", "⚽🏆👨‍👩‍👧", "\u200b", "مرحبا 世界"});
    // clang-format on
}

std::string badUtf8(Dice& dice) {
    return dice.oneOf({"\x80", "\xff\xfe", "a\xc3", "\xe1\xbb", "\xf0\x9f\x8f", "\xed\xa0\x80",
                       "\xc0\x80", "\xf4\x90\x80\x80"});
}

std::string withOddValues(const std::string& json, Dice& dice) {
    Tree tree(json);
    // Drawn once for the whole document, so that some replies are odd in about half of their
    // values and others in about one of twenty.
    const int rarity = dice.oneOf({2, 5, 20});
    for (Value* value : tree.values) {
        if (!dice.oneIn(rarity)) continue;
        // Booleans, nulls, containers and integers too large for an int match no branch and stay
        // as they are.
        if (value->IsString()) {
            tree.set(*value, oddText(dice));
        } else if (value->IsDouble()) {
            // The writer prints 0.0 with its decimal point, so the value is still read back as a
            // double.
            value->SetDouble(dice.oneOf({0.0, -0.5, 1e19, 1.7e308, -1.7e308, 1e-300}));
        } else if (value->IsInt()) {
            value->SetInt(oddNumber(dice));
        }
    }
    return tree.json();
}

std::string mistyped(const std::string& json, Dice& dice) {
    Tree tree(json);
    // One change to a tree is the limit here: erasing a member or overwriting a container makes
    // other pointers in the list stale. The root can be drawn too, and then the whole reply
    // changes its type.
    Value& value = *dice.among(tree.values);
    // A filled object loses a member two times out of three; otherwise it is replaced like any
    // other value.
    if (value.IsObject() && !value.ObjectEmpty() && !dice.oneIn(3)) {
        value.EraseMember(value.MemberBegin() + dice.between(0, value.MemberCount() - 1));
    } else if (dice.oneIn(2)) {
        value = Value(dice.oneOf({rapidjson::kNullType, rapidjson::kTrueType, rapidjson::kArrayType,
                                  rapidjson::kObjectType}));
    } else if (value.IsString()) {
        value.SetInt(1);
    } else if (dice.oneIn(2)) {
        tree.set(value, "1");
    } else {
        // Too large for a signed 64-bit integer, so checks such as IsInt64 refuse it although it
        // is a number.
        value.SetUint64(std::numeric_limits<std::uint64_t>::max());
    }
    return tree.json();
}

std::string cutOff(const std::string& bytes, Dice& dice) {
    // At least the last byte goes, and a character of several bytes may be split. The input must
    // not be empty, or the range would run from 0 to -1.
    return bytes.substr(0, dice.between(0, static_cast<int>(bytes.size()) - 1));
}

std::string garbled(std::string bytes, Dice& dice) {
    for (int count = dice.between(1, 4); count > 0; --count) {
        // A place may come up twice and a byte may be replaced by itself, so the text can come
        // back unchanged.
        const int place = dice.between(0, static_cast<int>(bytes.size()) - 1);
        bytes[place] = static_cast<char>(dice.between(0, 255));
    }
    return bytes;
}

}  // namespace test::spoiling
