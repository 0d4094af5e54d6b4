/*
 * Shows one web page in a view below the banner, and gives that view a function that gets pages
 * through the app's own HTTP service. A response that is not OK is passed on as no value, any
 * other as its body and address.
 */
#include "Screen/InfomationScreen.h"

#include <functional>
#include <optional>

#include "App/Application.h"
#include "Res/Res.h"
#include "Res/Style.h"
#include "Services/Services.h"
#include "Widgets/WebView.h"

namespace {

void fetch(const std::string& address, std::function<void(std::optional<engine::Fetched>)> done) {
    const auto onReply = [done = std::move(done)](const engine::HttpResponse& response) {
        if (!response.isOk()) return done(std::nullopt);
        done(engine::Fetched{response.body, response.url});
    };
    engine::services().http.get(address, onReply);
}

}  // namespace

Shared<BaseLayer> InfomationScreen::onCreateLayer() {
    auto view = createPage();
    createAdv(*view);
    createBanner(*view, title, kTitleCap);

    const Size size{kCanvas.width, application().contentTop()};
    engine::WebView* page = view->add(engine::WebView::create(size, fetch), {});
    // Set before the load starts, so the text is in place however soon a failure comes.
    page->setFailureText(Res::getString(Text::GenericError));
    page->load(url);
    return view;
}
