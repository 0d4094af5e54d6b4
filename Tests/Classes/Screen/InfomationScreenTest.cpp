/*
 * Opens a titled web page and answers its address by hand, to check that the content reaches the
 * web view and that a failed load shows an error instead.
 */
#include "Screen/InfomationScreen.h"

#include "Support/GameTest.h"
#include "Widgets/WebView.h"

namespace test {
namespace {

struct WebPage : GameTest {
    WebPage() {
        phone.startLoggedIn();
        phone.open(InfomationScreen::create("Reds", "https://web.test/reds"));
    }

    std::string pageText() const {
        for (const Node* node : phone.visibleNodes()) {
            if (const auto* view = dynamic_cast<const engine::WebView*>(node)) {
                return view->pageText();
            }
        }
        // Without a visible web view the text is empty, so a check for content fails plainly.
        return {};
    }
};

TEST_F(WebPage, ShowsWhatTheAddressAnswers) {
    server.expect("https://web.test/reds").reply("<h1>Champions</h1>");
    phone.settle();
    EXPECT_THAT(pageText(), testing::HasSubstr("Champions"));
}

TEST_F(WebPage, SaysSoWhenThePageCannotBeLoaded) {
    server.expect("https://web.test/reds").reply("<h1>Not found</h1>", 404);
    phone.settle();
    // The exact match also proves that the body of the 404 reply is not shown as text.
    EXPECT_THAT(phone.texts(), testing::ElementsAre("Reds", kErrorText));
}

}  // namespace
}  // namespace test
