/*
 * Drives a WebView through a director without a network: the page's requests are kept in a map,
 * and each test decides when and how they are answered. A test loads an address, replies with
 * HTML, style sheets or pictures, then looks at the page's text, its pixels or the requests still
 * open. Requests leave the map as they are answered, so an empty map means that the page waits for
 * nothing more. Touches go through the director's input as a finger's would.
 */
#include "Widgets/WebView.h"

#include <gmock/gmock.h>
#include <map>

#include "RenderTest.h"
#include "Scene/Director.h"
#include "Support/Camera.h"
#include "Support/Fakes.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Colour kRed{255, 0, 0};
const std::string kHome = "http://club.test/teams/1";

class Web : public test::RenderTest {
protected:
    Web() {
        director.setCanvasSize({720, 1200});
        director.runScene(Node::create());
        const auto fetch = [this](const std::string& address, auto done) {
            requests.emplace(address, std::move(done));
        };
        view = director.scene()->add(WebView::create({720, 1200}, fetch), {});
        view->setFailureText("No page");
    }

    // The map sorts by address, so lists of expected requests are in alphabetical order and say
    // nothing about the order of asking.
    std::vector<std::string> asked() const {
        std::vector<std::string> addresses;
        for (const auto& [address, done] : requests) addresses.push_back(address);
        return addresses;
    }
    void answer(const std::string& address, std::optional<Fetched> reply) {
        // Taken out of the map before the callback runs, because the callback may add further
        // requests, even for the same address.
        const auto request = requests.extract(address);
        ASSERT_TRUE(request) << address;
        request.mapped()(std::move(reply));
    }
    void serve(const std::string& address, const std::string& body) {
        answer(address, Fetched{body, address});
    }
    void open(const std::string& html) {
        view->load(kHome);
        serve(kHome, "<body style='margin: 0'>" + html);
    }
    // In canvas units from the top left, as the page runs.
    void swipe(Point from, Point to) {
        director.input().touchDown(0, {from.x, 1200 - from.y});
        director.input().touchMove(0, {to.x, 1200 - to.y});
        director.input().touchUp(0, {to.x, 1200 - to.y});
    }
    void tap(Point point) { swipe(point, point); }
    Image picture() {
        return test::photograph(display.pixels, [&](Painter& painter) { director.draw(painter); });
    }
    // Relies on the message being the first child of the container.
    bool showsFailure() const { return view->container()->children().front()->isVisible(); }

    test::HeadlessDisplay display;
    Director director{display};
    std::multimap<std::string, std::function<void(std::optional<Fetched>)>> requests;
    // Weak, because the scene owns the view. That lets a test see that a removed view is really
    // gone.
    Weak<WebView> view;
};

TEST_F(Web, WaitsForItsSheetsAndTakesPicturesAsTheyCome) {
    view->load(kHome);
    // The reply names another address than the one asked for, as after a redirect, and links are
    // resolved against that one. The blank in the picture's name is escaped, and the file address
    // is never requested.
    answer(kHome, Fetched{"<link rel=stylesheet href=../css/a.css><link rel=stylesheet href=/gone>"
                          "<img src='flag 1.jpg'><img src='file:///etc/passwd'><p>Hà Nội</p>",
                          "https://moved.test/vn/teams/1"});
    EXPECT_THAT(asked(), ElementsAre("https://moved.test/gone", "https://moved.test/vn/css/a.css",
                                     "https://moved.test/vn/teams/flag%201.jpg"));
    // A sheet that fails must not hold the page up for ever.
    answer("https://moved.test/gone", std::nullopt);
    serve("https://moved.test/vn/css/a.css", "@import url(b.css); img { width: 360px }");
    // Still empty, since the sheet has imported another. That one imports the first again, which
    // must not lead to a new request or an endless wait; the page then appears without its
    // picture.
    EXPECT_EQ(view->pageText(), "");
    serve("https://moved.test/vn/css/b.css", "@import url(a.css); html { background: blue }");
    EXPECT_EQ(view->pageText(), "Hà Nội");
    EXPECT_EQ(picture().at(700, 1190), (Colour{0, 0, 255}));

    serve("https://moved.test/vn/teams/flag%201.jpg", contentOf("login/vietnam.jpg"));
    EXPECT_GT(picture().at(50, 200).red, 180);
    EXPECT_THAT(asked(), IsEmpty());
}

TEST_F(Web, FitsTheWidthAndKeepsSquaresSquare) {
    // Half as many pixels as canvas units across, but one for one upwards. The page has to even
    // this out, or squares would come out as tall boxes.
    display.pixels = {360, 1200};
    const std::string square = "<div style='width: 100px; height: 100px; background: red'></div>";
    for (const auto& [rest, side] :
         {std::pair("", 100), {"<div style='width: 720px; height: 1px'></div>", 50}}) {
        open(square + rest);
        const Image image = picture();
        EXPECT_EQ(image.at(side - 1, side - 1), kRed) << side;
        EXPECT_EQ(image.at(side, 0), kWhite) << side;
        EXPECT_EQ(image.at(0, side), kWhite) << side;
    }
}

TEST_F(Web, ScrollsAndFollowsTappedLinks) {
    open(
        "<style>a { display: block; height: 100px }</style>"
        "<a href='javascript:go()'></a><a href='#end'></a><div style='height: 1000px'></div>"
        "<a id=end href='2?lang=vi#top'><b>Next</b></a><div style='height: 1000px'></div>");
    tap({20, 100});
    EXPECT_THAT(asked(), IsEmpty());
    // Hits the link to "#end", which jumps within the page and so asks for nothing. The swipe then
    // starts on the link that has come to the top, but a finger that moves must not follow it.
    tap({20, 300});
    swipe({20, 20}, {20, 70});
    EXPECT_THAT(asked(), IsEmpty());

    tap({20, 70});
    // The relative address replaces the last part of the page's own and loses its "#top", which is
    // not sent to a server.
    serve("http://club.test/teams/2?lang=vi", "<div style='height: 5000px'>Second</div>");
    EXPECT_EQ(view->pageText(), "Second");
    // The new page starts at its top and doesn't keep the old position. Content higher than the
    // view has a negative offset there: 5000 would give 1200 - 5000 = -3800.
    EXPECT_EQ(view->contentOffset().y, 1200 - view->contentSize().height);
}

TEST_F(Web, PageThatFailsShowsTheMessageInstead) {
    std::string nested;
    for (int i = 0; i < 2000; ++i) nested += "<div>";
    // An address of the wrong kind, an empty one, HTML nested too deeply and a request without a
    // reply must all end alike. A good page is opened before each, so the message has to vanish
    // and return, and the old text must not remain.
    const std::vector<std::function<void()>> failures{
        [&] { view->load("file:///etc/passwd"); }, [&] { view->load(""); }, [&] { open(nested); },
        [&] {
            view->load(kHome);
            answer(kHome, std::nullopt);
        }};
    for (const auto& fail : failures) {
        open("Fine");
        EXPECT_FALSE(showsFailure());
        fail();
        EXPECT_TRUE(showsFailure());
        EXPECT_EQ(view->pageText(), "");
        EXPECT_THAT(asked(), IsEmpty());
    }
}

TEST_F(Web, DropsLateRepliesAndBoundsItsRequests) {
    view->load("http://club.test/slow");
    std::string gallery = "New";
    for (int i = 0; i < 500; ++i) gallery += "<img src=" + std::to_string(i) + ">";
    open(gallery);
    // The reply to the first load arrives after the second page is shown and must not replace it.
    serve("http://club.test/slow", "Old");
    EXPECT_EQ(view->pageText(), "New");
    EXPECT_LT(requests.size(), 100u);

    view->removeFromParent();
    EXPECT_FALSE(view);
    // A reply for a picture may arrive after its view has been destroyed, and the callback must
    // then do nothing.
    serve("http://club.test/teams/0", contentOf("login/vietnam.jpg"));
}

}  // namespace
}  // namespace engine
