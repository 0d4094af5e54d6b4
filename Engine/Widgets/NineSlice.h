#pragma once

#include <string>

#include "Render/Texture.h"
#include "Scene/Node.h"

namespace engine {

// A picture that takes any size while its borders keep theirs; anchored at its centre.
// `middle` is the part that stretches, in pixels from the picture's top left.
class NineSlice : public Node {
public:
    // Null when the picture cannot be loaded.
    static Shared<NineSlice> create(const std::string& path, const Rect& middle, Size size);
    NineSlice(Shared<Texture> texture, const Rect& middle, Size size);

protected:
    void draw(Painter& painter, const Transform& toPixels) override;

private:
    Shared<Texture> texture_;
    Rect middle_;
};

}  // namespace engine
