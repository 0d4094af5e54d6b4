/*
 * Connects litehtml to the engine: the overrides turn font handles into PageFont entries,
 * references into files from PageFiles, and paint requests into calls on a PageCanvas. Parsing
 * fills the font list and the set of imported sheets, layout measures with those fonts, and draw
 * lends a canvas to the drawing overrides. The files are held by reference and must outlive the
 * host.
 */
#pragma once

#include <litehtml/litehtml.h>
#include <set>
#include <string>
#include <vector>

#include "Widgets/Web/PageCanvas.h"
#include "Widgets/Web/PageFiles.h"

namespace engine {

// What litehtml asks of its surroundings, for one parsing of a page: fonts, files, the size of the
// window and somewhere to draw. It must outlive the document.
class PageHost final : public litehtml::document_container {
public:
    // The address is the first base for relative references, until set_base_url replaces it. The
    // viewport is rounded to whole pixels.
    PageHost(PageFiles& files, std::string address, Size viewport);
    virtual ~PageHost() = default;

    // See resolveAddress; without a base, the page's own.
    std::string resolve(const char* reference, const char* base = nullptr) const;
    // Supplies the canvas for the drawing overrides, which must not be called outside it. Calls
    // cannot be nested, as the inner one would clear the canvas of the outer.
    void draw(litehtml::document& document, PageCanvas& canvas, const litehtml::position& visible);

    // Fills in `metrics` and returns a handle that stays valid as long as the host, since fonts
    // are not removed.
    litehtml::uint_ptr create_font(const char* name, int size, int weight,
                                   litehtml::font_style style, unsigned decoration,
                                   litehtml::font_metrics* metrics) override;
    int text_width(const char* text, litehtml::uint_ptr font) override;
    int pt_to_px(int points) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return "sans-serif"; }
    void transform_text(std::string& text, litehtml::text_transform transform) override;

    void set_base_url(const char* address) override;
    // Leaves `text` and `base` untouched when the sheet is missing or was imported before.
    void import_css(std::string& text, const std::string& reference, std::string& base) override;
    void load_image(const char* reference, const char* base, bool redrawOnReady) override;
    // A missing picture measures 0 by 0, so the page needs another layout once it has arrived.
    void get_image_size(const char* reference, const char* base, litehtml::size& size) override;

    void get_client_rect(litehtml::position& client) const override { client = viewport_; }
    void get_media_features(litehtml::media_features& media) const override;

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font,
                   litehtml::web_color colour, const litehtml::position& box) override;
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                      const litehtml::position& box, bool isRoot) override;
    // Only the box is used, so the clip is a rectangle even where the corners are round.
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool,
                  bool) override;
    void del_clip() override;

    // A view without a title, a pointer or elements of its own has nothing to do for these.
    void delete_font(litehtml::uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void get_language(std::string&, std::string&) const override {}
    // Null makes litehtml create its own element for the tag.
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

private:
    // Handles count from 1.
    const PageFont& fontFor(litehtml::uint_ptr handle) const { return fonts_[handle - 1]; }
    // Null without a reference, and as long as the picture is not there; the first request starts
    // its fetch.
    Texture* picture(const char* reference, const char* base) const;

    PageFiles& files_;
    std::string base_;
    litehtml::position viewport_;
    // May move its entries when create_font adds one, so a reference from fontFor must not be kept
    // across that call.
    std::vector<PageFont> fonts_;
    // Holds resolved addresses, so different references to the same sheet count as one.
    std::set<std::string> importedSheets_;
    PageCanvas* canvas_ = nullptr;
};

}  // namespace engine
