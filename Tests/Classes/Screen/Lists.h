#pragma once

#include <string>

#include "Core/ResourceFolder.h"
#include "Res/Res.h"
#include "Services/Files.h"
#include "Support/Eventually.h"
#include "Support/GameTest.h"
#include "Utils/StringUtil.h"

namespace test {

// A JSON array of `count` copies of the entry, in which "#" stands for first, first + 1 and so on.
inline std::string numbered(const std::string& entry, int count, int first = 1) {
    StringUtil::Pieces entries;
    for (int i = first; i < first + count; ++i)
        entries.push_back(StringUtil::replaceAll(entry, "#", std::to_string(i)));
    return "[" + StringUtil::join(entries, ',') + "]";
}

inline std::string listReply(const std::string& key, const std::string& array) {
    return R"({"status":1,")" + key + "\":" + array + "}";
}

class ListTest : public GameTest {
protected:
    ListTest() {
        java.bannerHeight = 100;
        phone.startLoggedIn();
    }

    // Far off the canvas when the text is not shown.
    Point placeOf(const std::string& text) const {
        const Label* label = phone.label(text);
        return label ? Phone::centreOf(label) : Point{-1e6, -1e6};
    }

    void dragUp(int times = 1) {
        for (int i = 0; i < times; ++i) {
            phone.drag({360, 20}, {360, 880});
            phone.settle();
        }
    }

    void pullDown(float fromY) {
        phone.drag({360, fromY}, {360, fromY - 600});
        phone.settle();
    }

    void goBack() {
        phone.pressBack();
        phone.settle();
    }

    std::size_t placeholders(Img picture) const {
        return phone.pictures(Res::getImg(picture)).size();
    }

    // Downloads start from the loader's own thread, one at a time.
    void servePicture(const std::string& url) {
        ASSERT_TRUE(eventually([this] {
            phone.advance(Phone::kFrame);
            return !server.waiting.empty();
        }));
        const auto png = engine::readFile(engine::resourcePath(Res::getImg(Img::Logo)));
        server.expect(url).reply(png.value_or(""));
    }
};

}  // namespace test
