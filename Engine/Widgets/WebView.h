#pragma once

#include <string>

#include "Widgets/Label.h"
#include "Widgets/ScrollView.h"
#include "Widgets/Web/Page.h"

namespace engine {

// Shows a web page as a phone would, scaled to the view's width and undistorted by the stretch of
// the canvas. It follows tapped links and runs no scripts. Replies may come after its end.
class WebView : public ScrollView {
public:
    static Shared<WebView> create(Size size, Fetch fetch);
    WebView(Size size, Fetch fetch);

    // What is shown stays until the new page is ready or has failed. Only http and https load.
    void load(const std::string& address);
    // Shown in place of a page that cannot be loaded.
    void setFailureText(std::string text);

    // The words of the page that is shown, run together.
    std::string pageText() const;

protected:
    void draw(Painter& painter, const Transform& toPixels) override;
    void touchEnded(const Touch& touch) override;

private:
    void show(Shared<Page> page);
    // Units a CSS pixel, across and upwards, for a page of this width.
    Point scaleFor(float pageWidth) const;
    // From the page's points, with their y negated, to the view.
    Transform fromPage() const;
    void scrollTo(float pageY);

    Fetch fetch_;
    Shared<Page> shown_;
    Shared<Page> latest_;
    Shared<Label> failure_;
};

}  // namespace engine
