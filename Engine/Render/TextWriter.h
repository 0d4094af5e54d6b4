#pragma once

#include <memory>
#include <set>
#include <span>
#include <vector>

#include "Render/DrawList.h"
#include "Render/GlyphAtlas.h"
#include "Render/TextLayout.h"

namespace engine {

// Turns lines of text into quads. Text at rest is rasterised for the very pixels that it covers.
// While its size changes from frame to frame, glyphs of a few stock sizes are scaled instead.
class TextWriter {
public:
    TextWriter(DrawList& list, const std::shared_ptr<TextureBin>& bin);

    void beginFrame();
    // See Painter::write.
    bool write(const TextRun& run, const Transform& transform, Colour colour, const Clip& clip);

private:
    bool isSteady(const Strike& strike);
    void writeSharp(const TextRun& run, const Strike& strike, const Transform& toPixels);
    void writeScaled(const TextRun& run, const Transform& toPixels);
    void addQuad(const GlyphAtlas::Entry& entry, const Transform& toPixels);
    void handOver();

    DrawList& list_;
    GlyphAtlas atlas_;
    std::set<Strike> newInThisFrame_;
    std::set<Strike> newInLastFrame_;

    // The line being written.
    Material material_;
    PixelBox bounds_;
    Colour colour_;
    std::vector<Quad> quads_;
};

}  // namespace engine
