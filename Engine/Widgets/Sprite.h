#pragma once

#include <string>

#include "Render/Texture.h"
#include "Scene/Node.h"

namespace engine {

// A picture, or a part of one, one unit a pixel and anchored at its centre.
class Sprite : public Node {
public:
    // Null when the picture cannot be loaded; see Texture::load.
    static Shared<Sprite> create(const std::string& path);
    // Without a texture it draws nothing.
    explicit Sprite(Shared<Texture> texture = nullptr);

    const Texture* texture() const { return texture_.get(); }
    // The part that is shown, in pixels from the picture's top left. The sprite takes its size.
    const Rect& frame() const { return frame_; }
    void setFrame(const Rect& frame);

protected:
    void draw(Painter& painter, const Transform& toPixels) override;

private:
    Shared<Texture> texture_;
    Rect frame_;
};

}  // namespace engine
