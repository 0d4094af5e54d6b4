#pragma once

#include <memory>
#include <vector>

#include "Render/DrawList.h"
#include "Render/Image.h"
#include "Render/Painter.h"
#include "Render/TextWriter.h"

namespace engine {

// Paints with OpenGL ES 2 into the bound framebuffer, which needs an 8-bit stencil. One context
// must be current from the painter's making to its end; textures may outlive both. Main thread.
class GlPainter final : public Painter {
public:
    GlPainter();
    ~GlPainter() override;

    // A frame starts black.
    void beginFrame(Size pixels);
    void endFrame();
    // What has been painted; to be called before the buffers are swapped.
    Image readFrame();

    void fill(const Rect& target, const Transform& transform, Colour colour) override;
    void draw(Texture& texture, const Rect& source, const Rect& target, const Transform& transform,
              Colour tint) override;
    bool write(const TextRun& run, const Transform& transform, Colour colour) override;
    void pushClip(const Rect& area, const Transform& transform) override;
    void pushEllipseClip(const Rect& bounds, const Transform& transform) override;
    void popClip() override;

private:
    const Clip& clip() const { return clips_.back(); }
    bool coversFrame(const PixelBox& box) const;
    std::shared_ptr<GlPicture> pictureOf(Texture& texture);
    void addMask(int stencilStep);
    void emptyBin();

    std::shared_ptr<TextureBin> bin_ = std::make_shared<TextureBin>();
    DrawList list_;
    std::unique_ptr<TextWriter> writer_;
    PixelBox frame_;
    std::vector<Clip> clips_;
};

}  // namespace engine
