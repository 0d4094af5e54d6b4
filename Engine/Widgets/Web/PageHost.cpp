/*
 * Answers litehtml's requests while it parses, lays out and draws a page. Fonts and imported
 * sheets are recorded as parsing asks for them, and text widths and picture sizes are worked out
 * from those fonts and from PageFiles. Painting requests go to the canvas that draw sets for the
 * length of one call. Loading, measuring and painting a picture share one lookup, so they agree on
 * its address.
 */
#include "Widgets/Web/PageHost.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <utility>

#include "Core/Utf.h"
#include "Widgets/Web/Address.h"

namespace engine {
namespace {

constexpr const char* kBoldFont = "fonts/system-bold.ttf";
constexpr const char* kItalicFont = "fonts/system-italic.ttf";
constexpr int kLightestBold = 600;
constexpr int kDefaultFontSize = 16;
constexpr int kLargestFontSize = 400;
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kBitsPerChannel = 8;

int rounded(float length) {
    return static_cast<int>(std::lround(length));
}

}  // namespace

PageHost::PageHost(PageFiles& files, std::string address, Size viewport)
    : files_(files),
      base_(std::move(address)),
      viewport_(0, 0, rounded(viewport.width), rounded(viewport.height)) {}

std::string PageHost::resolve(const char* reference, const char* base) const {
    // A null base and an empty one both fall back to base_, so litehtml's values can be passed on
    // unchecked.
    return resolveAddress(base && *base ? base : base_, reference);
}

void PageHost::draw(litehtml::document& document, PageCanvas& canvas,
                    const litehtml::position& visible) {
    // The drawing callbacks use canvas_ without testing it, so it is set before document.draw and
    // cleared before the caller's canvas can go away.
    canvas_ = &canvas;
    document.draw({}, 0, 0, &visible);
    canvas_ = nullptr;
}

litehtml::uint_ptr PageHost::create_font(const char*, int size, int weight,
                                         litehtml::font_style style, unsigned decoration,
                                         litehtml::font_metrics* metrics) {
    // The family name is ignored and weight is tested first: italic text of weight 700 gets the
    // bold face, and of weight 400 the italic one.
    const char* slanted = style == litehtml::fontStyleItalic ? kItalicFont : "";
    const PageFont font{Typeface::get(weight >= kLightestBold ? kBoldFont : slanted),
                        static_cast<float>(std::clamp(size, 0, kLargestFontSize)), decoration};
    const float height = font.typeface.lineHeight() * font.size;
    metrics->height = rounded(height);
    // The baseline lies baselineDrop below the middle of the line, as in PageCanvas::text. The
    // descent takes what is left, so that rounding cannot make the two differ from the height.
    metrics->ascent = rounded(height / 2 + font.typeface.baselineDrop() * font.size);
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = rounded(font.size / 2);
    // Spaces are drawn only in decorated text, where an underline has to run on between the words.
    metrics->draw_spaces = decoration != litehtml::font_decoration_none;
    fonts_.push_back(font);
    // The size after the push is the handle, so 0 names no font, and text_width and draw_text can
    // treat it as none.
    return fonts_.size();
}

int PageHost::text_width(const char* text, litehtml::uint_ptr font) {
    if (!font) return 0;
    // Rounded up, or words would run into each other.
    return rounded(std::ceil(layOut(text, fontFor(font).typeface, fontFor(font).size).width));
}

int PageHost::pt_to_px(int points) const {
    // For example, 12 points are 12 * 96 / 72 = 16 pixels.
    return rounded(static_cast<float>(points) * kPixelsPerInch / kPointsPerInch);
}

int PageHost::get_default_font_size() const {
    return kDefaultFontSize;
}

// litehtml hands over one word at a time.
void PageHost::transform_text(std::string& text, litehtml::text_transform transform) {
    // Created once and kept, so that accented letters change case whatever locale the process
    // uses. Without it the text stays as it is.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!unicode || transform == litehtml::text_transform_none) return;
    std::u16string word = toUtf16(text);
    for (char16_t& letter : word) {
        letter = transform == litehtml::text_transform_lowercase ? towlower_l(letter, unicode)
                                                                 : towupper_l(letter, unicode);
        // Capitalising takes the upper-case branch and stops after one letter, so "bigTop" becomes
        // "BigTop".
        if (transform == litehtml::text_transform_capitalize) break;
    }
    text = toUtf8(word);
}

void PageHost::set_base_url(const char* address) {
    if (!address) return;
    // Resolved against the base so far, so a relative address works too; an empty result leaves
    // the old base in place.
    if (std::string base = resolve(address); !base.empty()) base_ = std::move(base);
}

void PageHost::import_css(std::string& text, const std::string& reference, std::string& base) {
    const std::string address = resolve(reference.c_str(), base.c_str());
    // A sheet still on its way adds nothing and is not marked as imported. The request is
    // remembered in files_, so a later parsing can find the sheet.
    const Fetched* sheet = files_.sheet(address);
    // Once only, as litehtml would follow a ring of imports without end.
    if (!sheet || !importedSheets_.insert(address).second) return;
    text = sheet->body;
    // References inside the sheet are resolved from the address in the reply rather than the one
    // asked for.
    base = sheet->address;
}

Texture* PageHost::picture(const char* reference, const char* base) const {
    return reference && *reference ? files_.picture(resolve(reference, base)) : nullptr;
}

void PageHost::load_image(const char* reference, const char* base, bool) {
    // The result is dropped, as the call serves to start the fetch.
    picture(reference, base);
}

void PageHost::get_image_size(const char* reference, const char* base, litehtml::size& size) {
    const Texture* texture = picture(reference, base);
    size.width = texture ? rounded(texture->size().width) : 0;
    size.height = texture ? rounded(texture->size().height) : 0;
}

void PageHost::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = viewport_.width;
    media.height = media.device_height = viewport_.height;
    media.color = kBitsPerChannel;
    media.resolution = kPixelsPerInch;
}

void PageHost::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font,
                         litehtml::web_color colour, const litehtml::position& box) {
    if (font) canvas_->text(text, fontFor(font), colour, box);
}

void PageHost::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    canvas_->bullet(marker);
}

void PageHost::draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) {
    canvas_->background(paint, picture(paint.image.c_str(), paint.baseurl.c_str()));
}

void PageHost::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                            const litehtml::position& box, bool) {
    canvas_->borders(borders, box);
}

void PageHost::set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool,
                        bool) {
    canvas_->pushClip(box);
}

void PageHost::del_clip() {
    canvas_->popClip();
}

}  // namespace engine
