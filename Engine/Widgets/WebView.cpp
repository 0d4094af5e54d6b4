/*
 * Loads web pages and shows one in a scrolling view, keeping the page on show apart from the
 * latest one asked for. The callbacks of a page lead to show, which swaps pages if needed, sets
 * the content height and asks for a redraw. Drawing, taps and jumps within a page all convert
 * through fromPage, which needs a page to be shown.
 */
#include "Widgets/WebView.h"

#include <algorithm>
#include <utility>

#include "Scene/Director.h"

namespace engine {
namespace {

// In CSS pixels.
constexpr float kViewportWidth = 360;
constexpr float kFailureFontSize = 16;
constexpr float kFailureWidth = 300;

constexpr Colour kFailureColour{100, 100, 100};
constexpr float kLongestTap = 20;

}  // namespace

Shared<WebView> WebView::create(Size size, Fetch fetch) {
    return make<WebView>(size, std::move(fetch));
}

WebView::WebView(Size size, Fetch fetch)
    : ScrollView(size),
      fetch_(std::move(fetch)),
      failure_(Label::create({}, {{}, kFailureFontSize})) {
    setContentSize(size);
    const Point scale = scaleFor(kViewportWidth);
    failure_->setScale(scale.x, scale.y);
    failure_->setColour(kFailureColour);
    failure_->setAlignment(Alignment::Centre);
    failure_->setMaxLineWidth(kFailureWidth);
    failure_->setVisible(false);
    add(failure_, size.centre());
}

void WebView::load(const std::string& address) {
    // With equal canvas scales, a view of 720 by 1080 has a scale of 2 and gives a viewport of 360
    // by 540.
    const Size viewport{kViewportWidth, size().height / scaleFor(kViewportWidth).y};
    // The page that is shown reports too, when one of its pictures arrives.
    const auto changed = [this] { show(latest_->isReady() ? latest_ : shown_); };
    const auto failed = [this] { show(nullptr); };
    latest_ = make<Page>(fetch_, viewport,
                         Page::Callbacks{whileAlive(this, changed), whileAlive(this, failed)});
    latest_->load(address);
}

void WebView::setFailureText(std::string text) {
    failure_->setText(std::move(text));
}

std::string WebView::pageText() const {
    return shown_ ? shown_->text() : "";
}

void WebView::show(Shared<Page> page) {
    const bool isAnother = page != shown_;
    shown_ = std::move(page);
    failure_->setVisible(!shown_);
    // Only the scale of fromPage is used, so it does no harm that the content size in its offset
    // is still the old one.
    const float height = shown_ ? shown_->size().height * fromPage().d : 0;
    setContentSize({size().width, std::max(height, size().height)});
    // Brings the top of the content to the top of the view: for a view 500 high and content of
    // 1200 the offset is -700. A page that was merely laid out again keeps its place.
    if (isAnother) setContentOffset({0, size().height - contentSize().height});
    redraw();
}

Point WebView::scaleFor(float pageWidth) const {
    const float across = size().width / pageWidth;
    // Cancels the canvas's stretch. With canvas scales of 3 across and 2 upwards, a factor of 2
    // across becomes 3 upwards, and both come to 6.
    return {across, across * Director::get().scaleX() / Director::get().scaleY()};
}

Transform WebView::fromPage() const {
    // The page's own width is fitted to the view, so one wider than the viewport is shrunk rather
    // than cut off.
    const Point scale = scaleFor(shown_->size().width);
    return {.a = scale.x, .d = scale.y, .ty = contentOffset().y + contentSize().height};
}

void WebView::scrollTo(float pageY) {
    const float heightInView = fromPage().apply({0, -pageY}).y;
    // Moves the target to the view's top edge: one at 200 in a view 500 high shifts the content up
    // by 300.
    setContentOffset(contentOffset() + Point{0, size().height - heightInView});
}

void WebView::draw(Painter& painter, const Transform& toPixels) {
    const Rect view = Rect::at({}, size());
    painter.fill(view, toPixels, kWhite);
    if (!shown_) return;
    // The visible part in page points with y negated; its top and bottom are negated back below,
    // so the upper edge comes first.
    const Rect seen = fromPage().inverse().bounds(view);
    painter.pushClip(view, toPixels);
    if (!shown_->draw(painter, toPixels * fromPage(), -seen.top(), -seen.y)) redraw();
    painter.popClip();
}

void WebView::touchEnded(const Touch& touch) {
    // Decided before the base class handles the touch, as that may end the drag.
    const bool isTap = !isDragging() && distance(touch.start, touch.location) <= kLongestTap;
    ScrollView::touchEnded(touch);
    if (!isTap || !shown_) return;
    const Point point = fromPage().inverse().apply(toLocal(touch.location));
    if (const auto link = shown_->linkAt({point.x, -point.y})) {
        link->address.empty() ? scrollTo(link->targetY) : load(link->address);
    }
}

}  // namespace engine
