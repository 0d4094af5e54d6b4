#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Render/GlPicture.h"
#include "Render/Typeface.h"

namespace engine {

// A typeface at one size in pixels, across and upwards.
struct Strike {
    Typeface* typeface = nullptr;
    float width = 0;
    float height = 0;

    bool operator<(const Strike& other) const {
        return std::tie(typeface, width, height) <
               std::tie(other.typeface, other.width, other.height);
    }
};

// The glyphs drawn lately, in one texture of a fixed size. When that is full it starts afresh.
class GlyphAtlas {
public:
    struct Entry {
        // In pixels from the pen on the baseline; empty for a blank.
        Rect area;
        Rect texels;
    };

    // `beforeEmptying` must draw whatever still refers to the entries.
    GlyphAtlas(const std::shared_ptr<TextureBin>& bin, std::function<void()> beforeEmptying);

    const std::shared_ptr<GlPicture>& picture() const { return picture_; }
    bool has(const Strike& strike) const { return strikes_.contains(strike); }
    Entry find(const Strike& strike, Glyph glyph, int phase);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    using Entries = std::array<std::unordered_map<std::uint64_t, Entry>, Typeface::kPhases>;

    Entry insert(const GlyphBitmap& bitmap);
    Shelf& shelfFor(int width, int height);

    std::shared_ptr<GlPicture> picture_;
    std::function<void()> beforeEmptying_;
    std::map<Strike, Entries> strikes_;
    std::vector<Shelf> shelves_;
};

}  // namespace engine
