#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Render/Painter.h"
#include "Widgets/Web/PageFiles.h"

namespace engine {

// One web page, from its request to its pixels. Lengths are in CSS pixels, and points count from
// the page's top left with y growing downwards. It can be measured and drawn once it is ready.
class Page : public Counted {
public:
    struct Callbacks {
        // The page has been laid out: first with its style sheets, then again for each picture.
        std::function<void()> changed;
        std::function<void()> failed;
    };

    struct Link {
        // Empty for a link within the page, which has the height of its target instead.
        std::string address;
        float targetY = 0;
    };

    Page(Fetch fetch, Size viewport, Callbacks callbacks);
    ~Page() override;

    void load(const std::string& address);
    bool isReady() const { return document_ != nullptr; }

    // At least as wide as the viewport.
    Size size() const { return size_; }
    std::string text() const;
    std::optional<Link> linkAt(Point point) const;

    // Paints the heights from `top` to `bottom`. `toPixels` takes points with their y negated.
    // The result is that of Painter::write.
    bool draw(Painter& painter, const Transform& toPixels, float top, float bottom);

private:
    struct Document;

    void receive(std::optional<Fetched> reply);
    void parse();
    void layOut();
    std::optional<Link> linkTo(const std::string& reference) const;

    Fetch fetch_;
    Size viewport_;
    Callbacks callbacks_;
    Fetched source_;
    Shared<PageFiles> files_;
    std::unique_ptr<Document> document_;
    Size size_;
};

}  // namespace engine
