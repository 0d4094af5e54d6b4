/*
 * Paints small scenes, photographs them and checks exact pixels, so that errors in clipping,
 * batching, scaling and text show up as wrong colours or counts. Painters and nodes measure
 * upwards from the bottom left, but rows of an Image run down from the top. Most pictures start
 * black, and the tests rely on untouched pixels staying so. Helpers build textures from a colour
 * function, count matching pixels and find the rows that text covers.
 */
#include <algorithm>

#include "Render/GlPainter.h"
#include "Render/Texture.h"
#include "RenderTest.h"
#include "Support/Camera.h"
#include "Widgets/Label.h"
#include "Widgets/NineSlice.h"

namespace engine {
namespace {

using test::photograph;
using Pixels = test::RenderTest;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};

// Fills the pixels row by row, four bytes each. With a side of 12, index 15 is column 3 of row 1.
Shared<Texture> textureOf(int side, const std::function<Colour(int x, int y)>& colourAt) {
    Image image{side, side, {}};
    for (int i = 0; i < side * side; ++i) {
        const Colour c = colourAt(i % side, i / side);
        image.pixels.insert(image.pixels.end(), {c.red, c.green, c.blue, c.alpha});
    }
    return make<Texture>(std::move(image));
}

int count(const Image& image, const std::function<bool(Colour)>& matches) {
    int found = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) found += matches(image.at(x, y));
    }
    return found;
}

int count(const Image& image, Colour colour) {
    return count(image, [&](Colour other) { return other == colour; });
}

Image pictureOf(const std::string& text, float scale = 1) {
    const auto label = Label::create(text, {"", 40});
    label->setAnchor(kBottomLeft);
    label->setPosition({10, 20});
    return photograph({300, 100}, [&](Painter& p) { label->render(p, {.a = scale, .d = scale}); });
}

// The first and the last row with ink.
std::pair<int, int> inkRows(const Image& image) {
    std::vector<int> rows;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).red > 100) rows.push_back(y);
        }
    }
    return rows.empty() ? std::pair(-1, -1) : std::pair(rows.front(), rows.back());
}

TEST_F(Pixels, NineSliceKeepsItsBordersWithoutBleedingOrGaps) {
    const auto texture = textureOf(12, [](int x, int y) {
        if (x >= 4 && x < 8 && y >= 4 && y < 8) return kGreen;
        return y < 4 ? kRed : kBlue;
    });
    const auto slices = make<NineSlice>(texture, Rect{4, 4, 4, 4}, Size{100, 60});
    slices->setAnchor(kBottomLeft);

    const Image plain = photograph({100, 60}, [&](Painter& p) { slices->render(p, {}); });
    // The borders keep their 4 pixels at any size, which leaves 100 - 8 by 60 - 8 for the middle.
    // One blended pixel along a border would spoil the counts.
    EXPECT_EQ(count(plain, kGreen), 92 * 52);
    EXPECT_EQ(count(plain, kRed), 100 * 4);
    EXPECT_EQ(plain.at(50, 0), kRed);

    const Image stretched =
        photograph({60, 81}, [&](Painter& p) { slices->render(p, {.a = 0.6f, .d = 1.35f}); });
    // The slice edges now fall between pixels. Every pixel must still have one of the three pure
    // colours, so there is neither a gap nor a mixture.
    EXPECT_EQ(count(stretched, kRed) + count(stretched, kGreen) + count(stretched, kBlue), 60 * 81);
}

TEST_F(Pixels, ClipsNestAndCirclesHaveASmoothEdge) {
    const Rect all{0, 0, 100, 100};
    const Image image = photograph(all.size(), [&](Painter& painter) {
        painter.pushEllipseClip(all, {});
        // The second ellipse overlaps the right half of the first, and green may appear only where
        // both agree. Pixel (97, 10) is in the second but outside the first, so it stays black.
        painter.pushEllipseClip({50, 0, 100, 100}, {});
        painter.fill(all, {}, kGreen);
        painter.popClip();
        painter.pushClip({0, 0, 40, 100}, {});
        painter.fill(all, {}, kRed);
        painter.popClip();
        painter.popClip();
        // Painted after the last pop, so it shows that no clip is left over. Its bottom corner is
        // near row 97 of the image.
        painter.fill({0, 0, 5, 5}, {}, kBlue);
    });
    EXPECT_EQ(image.at(75, 50), kGreen);
    EXPECT_EQ(image.at(97, 10), kBlack);
    EXPECT_EQ(image.at(39, 50), kRed);
    EXPECT_EQ(image.at(40, 50), kBlack);
    EXPECT_EQ(image.at(10, 10), kBlack);
    EXPECT_EQ(image.at(2, 97), kBlue);
    EXPECT_GT(count(image, [](Colour c) { return c.red > 50 && c.red < 200; }), 30);
}

TEST_F(Pixels, BatchingKeepsTheOrderOfWhatOverlaps) {
    const auto green = textureOf(1, [](int, int) { return kGreen; });
    const Image image = photograph({30, 10}, [&](Painter& painter) {
        painter.fill({0, 0, 20, 10}, {}, kRed);
        // Needs a texture between two plain fills. If the fills were joined into one batch ahead
        // of it, green would cover the blue and the counts would be 100, 200 and 0.
        painter.draw(*green, {0, 0, 1, 1}, {10, 0, 20, 10}, {}, kWhite);
        painter.fill({20, 0, 10, 10}, {}, kBlue);
    });
    for (const Colour colour : {kRed, kGreen, kBlue}) EXPECT_EQ(count(image, colour), 100);
}

TEST_F(Pixels, RulesAreEquallyThickWhereverTheyLie) {
    // Heights of 0.45, 0.9, 1.4625 and 1.5 pixels are rounded to whole ones, but never below 1.
    // The spacing of 10.05 shifts each rule a little further against the pixel grid, and that must
    // not change its thickness.
    for (const auto& [scale, thickness] : {std::pair(0.3f, 1), {0.6f, 1}, {0.975f, 1}, {1, 2}}) {
        const Image image = photograph({1, 400}, [scale = scale](Painter& painter) {
            for (float i = 0; i < 20; ++i) {
                painter.fill({0, 0, 1, 1.5f}, {.d = scale, .ty = i * 10.05f}, kWhite);
            }
        });
        EXPECT_EQ(count(image, kWhite), 20 * thickness) << scale;
    }
}

TEST_F(Pixels, ScaledPicturesAreSmoothAndHaveNoDarkFringe) {
    // Shrinking 204 columns to 40 puts about five stripes on each pixel, and sampling only one or
    // two of them would give bands instead of even grey. Enlarged over white, the clear columns
    // must not darken the edges of the white ones.
    const auto stripes = textureOf(204, [](int x, int) { return x % 2 ? kWhite : kTransparent; });
    const auto onto = [&](Colour background, const Rect& target) {
        return photograph({40, 40}, [&](Painter& painter) {
            painter.fill({0, 0, 40, 40}, {}, background);
            painter.draw(*stripes, {0, 0, 204, 204}, target, {}, kWhite);
        });
    };
    const auto isGrey = [](Colour c) { return c.red > 118 && c.red < 138; };
    EXPECT_EQ(count(onto(kBlack, {0, 0, 40, 40}), isGrey), 40 * 40);
    EXPECT_EQ(count(onto(kWhite, {0, 0, 999, 999}), [](Colour c) { return c.red < 253; }), 0);
}

TEST_F(Pixels, VietnameseAccentsStandOnTheirLettersComposedOrNot) {
    const auto [plainTop, baseline] = inkRows(pictureOf("E"));
    const auto [stackedTop, stackedBottom] = inkRows(pictureOf("Ể"));
    EXPECT_NEAR(baseline - plainTop, 28, 1);
    // Both accents of "Ể" rise above the plain letter by more than 8 rows, while the letter itself
    // stays on the same baseline.
    EXPECT_LT(stackedTop, plainTop - 8);
    EXPECT_EQ(stackedBottom, baseline);
    EXPECT_EQ(inkRows(pictureOf("Ẹ")).first, plainTop);

    // The same letters as base characters followed by combining marks have to give the same
    // pixels.
    EXPECT_TRUE(pictureOf("ệ ữ ĩ Ẩ").pixels ==
                pictureOf("e\u0323\u0302 u\u031B\u0303 i\u0303 A\u0302\u0309").pixels);
}

TEST_F(Pixels, GrowingTextIsOnlyRasterisedAgainOnceItRests) {
    const TextLayout layout = layOut("Goal", Typeface::get(""), 33);
    std::vector<bool> sharp;
    photograph({100, 100}, [&](Painter& painter) {
        for (const float scale : {0.61f, 0.71f, 0.81f, 0.91f, 0.91f}) {
            // Each step counts as a frame of its own. The first size is rasterised at once,
            // changing sizes reuse stretched glyphs, and 0.91 becomes sharp when it comes a second
            // time in a row.
            dynamic_cast<GlPainter&>(painter).beginFrame({100, 100});
            sharp.push_back(painter.write({Typeface::get(""), 33, layout.glyphs, {}},
                                          {.a = scale, .d = scale}, kWhite));
        }
    });
    EXPECT_EQ(sharp, (std::vector{true, false, false, false, true}));
}

TEST_F(Pixels, TextIsTheSameAfterTheAtlasHasOverflowed) {
    const Image before = pictureOf("Hà Nội");
    const TextLayout wide = layOut("MWQ@%", Typeface::get(""), 1);
    const auto label = Label::create("Hà Nội", {"", 40});
    label->setAnchor(kBottomLeft);
    const Image after = photograph(before.size(), [&](Painter& painter) {
        label->render(painter, {.tx = 10, .ty = 20});
        // Confines the large glyphs to a black corner, where black leaves no trace. The loop
        // writes five glyphs in 200 sizes, far more than the atlas is meant to hold, after the
        // label has been drawn in the same frame.
        painter.pushClip({290, 0, 10, 10}, {});
        for (float size = 150; size < 200; size += 0.25f) {
            painter.write({Typeface::get(""), 1, wide.glyphs, {}}, {size, 0, 0, size}, kBlack);
        }
        painter.popClip();
    });
    EXPECT_TRUE(after.pixels == before.pixels);
    EXPECT_TRUE(pictureOf("Hà Nội").pixels == before.pixels);
}

}  // namespace
}  // namespace engine
