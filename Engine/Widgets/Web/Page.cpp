/*
 * Turns a fetched address into a laid-out litehtml document. load fetches the source, receive
 * refuses what is too large or too deep, parse builds a Document and layOut measures it and
 * reports the change. Sheets that arrive later lead back to parse, and pictures to layOut alone.
 * The questions about text and links, and draw, work on the last document that was completed.
 */
#include "Widgets/Web/Page.h"

#include <gumbo.h>
#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "Widgets/Web/Address.h"
#include "Widgets/Web/DefaultStyle.h"
#include "Widgets/Web/PageHost.h"

namespace engine {
namespace {

constexpr std::size_t kMaxPageBytes = 1 << 20;
constexpr int kMaxTags = 16000;
constexpr int kMaxDepth = 100;
// Scaled to fit, anything wider could not be read.
constexpr int kMaxWidth = 1600;

// Each element uses up one level and text none, so with 100 a hundred nested elements pass and one
// more fails. The recursion stops there too, however deep the tree goes.
bool isWithinDepth(const GumboNode& node, int depth) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return true;
    const std::span children(node.v.element.children.data, node.v.element.children.length);
    return depth > 0 && std::ranges::all_of(children, [&](const void* child) {
               return isWithinDepth(*static_cast<const GumboNode*>(child), depth - 1);
           });
}

// litehtml works on the main thread and recurses into every element, however deep.
bool isManageable(const std::string& html) {
    // Done before the parse, to spare gumbo huge input. Closing tags count as well: "<p>x</p>"
    // makes two.
    if (html.size() > kMaxPageBytes || std::ranges::count(html, '<') > kMaxTags) return false;
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    // strlen stops at a zero byte inside the body, just as the document does, which gets the same
    // C string.
    GumboOutput* tree = gumbo_parse_with_options(&options, html.c_str(), std::strlen(html.c_str()));
    const bool isShallow = isWithinDepth(*tree->root, kMaxDepth);
    gumbo_destroy_output(&options, tree);
    return isShallow;
}

}  // namespace

struct Page::Document {
    Document(PageFiles& files, const Fetched& source, Size viewport)
        : host(files, source.address, viewport) {
        context.load_master_stylesheet(kDefaultStyle);
        tree = litehtml::document::createFromUTF8(source.body.c_str(), &host, &context);
    }

    // The tree is built with pointers to the host and the context, so both stand before it and are
    // destroyed after it.
    PageHost host;
    litehtml::context context;
    litehtml::document::ptr tree;
};

Page::Page(Fetch fetch, Size viewport, Callbacks callbacks)
    : fetch_(std::move(fetch)),
      viewport_(viewport),
      callbacks_(std::move(callbacks)),
      files_(make<PageFiles>(
          fetch_, PageFiles::Callbacks{.sheetsSettled = whileAlive(this, [this] { parse(); }),
                                       .pictureArrived = whileAlive(this, [this] { layOut(); })})) {
}

Page::~Page() = default;

void Page::load(const std::string& address) {
    const auto onReply =
        whileAlive(this, [this](std::optional<Fetched> reply) { receive(std::move(reply)); });
    const std::string absolute = resolveAddress({}, address);
    // An address that cannot be resolved fails at once, before load returns; a fetch answers
    // later.
    absolute.empty() ? onReply(std::nullopt) : fetch_(absolute, onReply);
}

void Page::receive(std::optional<Fetched> reply) {
    // A failure here leaves source_ and document_ alone, so an earlier page stays usable.
    if (!reply || !isManageable(reply->body)) return callbacks_.failed();
    source_ = std::move(*reply);
    parse();
}

// litehtml wants its sheets at once, so a parsing that had to ask for some is repeated with them.
void Page::parse() {
    auto document = std::make_unique<Document>(*files_, source_, viewport_);
    // The unfinished document is dropped and the old one stays until sheetsSettled calls parse
    // again.
    if (files_->isWaitingForSheets()) return;
    if (!document->tree->root()) return callbacks_.failed();
    document_ = std::move(document);
    layOut();
}

void Page::layOut() {
    // A picture can arrive while the first document still waits for its sheets.
    if (!document_) return;
    litehtml::document& tree = *document_->tree;
    const int narrowest = static_cast<int>(viewport_.width);
    tree.render(narrowest);
    // In a view 320 wide, content that needs 900 is laid out again at 900, and content that needs
    // 2400 at 1600.
    const int width = std::clamp(tree.width(), narrowest, kMaxWidth);
    if (width > narrowest) tree.render(width);
    size_ = {static_cast<float>(width), static_cast<float>(tree.height())};
    callbacks_.changed();
}

// Like linkAt and draw, this needs a document, which exists once changed has been called.
std::string Page::text() const {
    std::string text;
    if (const auto body = document_->tree->root()->select_one("body")) body->get_text(text);
    return text;
}

std::optional<Page::Link> Page::linkAt(Point point) const {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    auto element = document_->tree->root()->get_element_by_point(x, y, x, y);
    // The point hits the innermost element, so a picture or bold text inside a link finds it among
    // its parents.
    for (; element; element = element->parent()) {
        const char* reference = element->get_attr("href");
        if (reference && element->get_tagName() == std::string_view("a")) return linkTo(reference);
    }
    return std::nullopt;
}

std::optional<Page::Link> Page::linkTo(const std::string& reference) const {
    if (!reference.starts_with('#')) {
        std::string address = document_->host.resolve(reference.c_str());
        return address.empty() ? std::nullopt : std::optional(Link{std::move(address)});
    }
    // An id anywhere on the page goes before a name. The fragment is compared as plain text, so
    // its characters cannot act as selector syntax.
    for (const std::string attribute : {"id", "name"}) {
        for (const auto& element : document_->tree->root()->select_all('[' + attribute + ']')) {
            if (reference.substr(1) != element->get_attr(attribute.c_str(), "")) continue;
            return Link{{}, static_cast<float>(element->get_placement().y)};
        }
    }
    return std::nullopt;
}

bool Page::draw(Painter& painter, const Transform& toPixels, float top, float bottom) {
    // The margin makes up for the rounding down: from 10.6 to 50.2 this gives y = 9 and a height
    // of 42, which reaches 51.
    const litehtml::position visible(0, static_cast<int>(top) - 1, static_cast<int>(size_.width),
                                     static_cast<int>(bottom - top) + 3);
    PageCanvas canvas(painter, toPixels, visible);
    document_->host.draw(*document_->tree, canvas, visible);
    return canvas.isSharp();
}

}  // namespace engine
