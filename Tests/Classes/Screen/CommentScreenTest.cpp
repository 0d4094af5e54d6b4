/*
 * Checks how the comment list pages, refreshes and sends, starting from a match whose preview
 * holds one comment, No. 99. Dragging past the end asks for ten more rows at an offset equal to
 * the rows held, and pulling down asks for offset 0 again. Replies are given by hand and often
 * late, so that the tests can put a refresh, a new comment or a closed screen between a request
 * and its answer.
 */
#include "Screen/CommentScreen.h"

#include "BettingFixture.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string page(int offset) {
    return "getcomments?matchid=1205&offset=" + std::to_string(offset) + "&sizeitem=10&language=0";
}

struct Comments : BettingFixture {
    Comments() {
        openMatch("", comments(1, 99));
        tapAndWait("View more...");
    }

    // Each is long enough to cross a list of twenty rows.
    void pull() { dragTwice({360, 900}, {360, 0}); }
    void dragPastEnd() { dragTwice({360, 50}, {360, 950}); }
    void dragTwice(Point from, Point to) {
        for (int i = 0; i < 2; ++i) {
            phone.drag(from, to);
            phone.settle();
        }
    }

    void send(const std::string& text) {
        phone.type("Write comment", text);
        phone.tapPicture("bet/send_bt.png");
    }

    long rowCount() const { return phone.screen<CommentScreen>()->rowCount(); }
};

TEST_F(Comments, PagesFollowUntilAShortOneAndARefreshStartsOver) {
    server.expect(page(0)).reply(comments(10));
    dragPastEnd();
    // The spinner belongs to a refresh; loading a further page is silent, and so is its failure.
    EXPECT_FALSE(phone.showsSpinner());
    server.expect(page(10)).fail();
    EXPECT_EQ(phone.takeToast(), SeenToast{});

    // Dragging again while the page is awaited must not ask twice. A second request would still be
    // pending at the end of this block.
    dragPastEnd();
    dragPastEnd();
    const Point before = phone.centreOf(phone.label("Ann: No. 10"));
    // Six rows are fewer than the ten asked for, so this is the last page. Adding it must not move
    // the rows already on view.
    server.expect(page(10)).reply(comments(6, 11));
    EXPECT_EQ(phone.centreOf(phone.label("Ann: No. 10")), before);
    dragPastEnd();
    EXPECT_TRUE(phone.shows("Ann: No. 16"));
    EXPECT_THAT(server.pending(), IsEmpty());

    pull();
    server.expect(page(0)).reply(comments(10, 21));
    EXPECT_EQ(rowCount(), 10);
    tapAndWait("Ann: No. 21");
    EXPECT_TRUE(phone.shows("No. 21"));
    tapAndWait("Close");
    // The refresh brought a full page, so paging starts again at offset 10 although the end had
    // been reached before.
    dragPastEnd();
    EXPECT_THAT(server.pending(), ElementsAre(page(10)));
}

TEST_F(Comments, ARefreshThatFailsLeavesThePagingAsItWas) {
    server.expect(page(0)).reply(comments(10));
    expectFailuresAreToasted(
        page(0), [&] { pull(); }, 3, 2);
    dragPastEnd();
    // A page of one row marks the end. The failed refresh that follows must not forget this, or
    // the next drag would send a request.
    server.expect(page(10)).reply(comments(1, 11));

    pull();
    server.expect(page(0)).fail();
    dragPastEnd();
    EXPECT_THAT(server.pending(), IsEmpty());

    pull();
    server.expect(page(0)).reply(comments(0));
    // A refresh that succeeds without rows keeps the ten plus one already held.
    EXPECT_EQ(rowCount(), 11);
}

TEST_F(Comments, APageOvertakenByARefreshIsDropped) {
    server.expect(page(0)).reply(comments(10));
    dragPastEnd();
    // Held back unanswered, so that the refresh can replace the rows this page was meant to
    // follow.
    const Request overtaken = server.expect(page(10));
    pull();
    server.expect(page(0)).reply(comments(10));
    dragPastEnd();

    overtaken.reply(comments(3, 11));
    EXPECT_EQ(rowCount(), 10);
    dragPastEnd();
    // The late rows are dropped and exactly one new request for the same offset is waiting, so
    // paging goes on after the refresh.
    EXPECT_THAT(server.pending(), ElementsAre(page(10)));
}

TEST_F(Comments, WhatWasSentGoesOnTopAndIntoThePreview) {
    server.expect(page(0)).reply(comments(10));
    account().fbId = "55";
    account().username = "An Lê";
    // Accents, a space, an ampersand and a percent sign test the encoding of the query; the %s
    // must also survive on the screen as plain text.
    send("Hay quá & %s");
    EXPECT_EQ(java.last("trackEventFb"), "trackEventFb(Comment, UserId|7)");
    // Text changed after sending must not reach the request or the list.
    overwriteField("Something else");
    server
        .expect(
            "addcomment?matchid=1205&fbid=55&username=An+L%C3%AA&comment=Hay+qu%C3%A1+%26+%25s"
            "&language=0")
        .reply(R"({"status":1})");
    EXPECT_TRUE(phone.shows("Write comment"));
    dragPastEnd();
    // The player's own comment counts as a row, so the offset is 10 + 1.
    const Request late = server.expect(page(11));

    goBack();
    // The answer arrives after its screen has closed and must do no harm. The preview then holds
    // the sent comment and the first loaded one.
    late.reply(comments(1, 11));
    EXPECT_THAT(phone.texts(), testing::IsSupersetOf({"An Lê: Hay quá & %s", "Ann: No. 1"}));
    EXPECT_EQ(application().previewComments.size(), 2);
}

TEST_F(Comments, ACommentThatIsNotAcceptedStaysInTheField) {
    server.expect(page(0)).reply(comments(0));
    send("");
    EXPECT_EQ(phone.takeToast(), (SeenToast{"Please write comment and send again", 3}));

    phone.type("Write comment", "Goal");
    // The finger slips 25 units between press and release, so the button must not send.
    phone.press({620, 1001});
    phone.release({645, 1001});
    EXPECT_THAT(server.pending(), IsEmpty());

    expectFailuresAreToasted(
        "addcomment", [&] { phone.tapPicture("bet/send_bt.png"); }, 3, 3);
    EXPECT_TRUE(phone.shows("Goal"));
    EXPECT_EQ(rowCount(), 0);

    goBack();
    // The loaded list was empty, so the old preview goes and the match screen asks for two
    // comments afresh.
    EXPECT_FALSE(phone.shows("Ann: No. 99"));
    server.expect("getcomments?matchid=1205&offset=0&sizeitem=2&language=0");
    tapAndWait("Write comment");
    EXPECT_TRUE(phone.screen<CommentScreen>());
}

}  // namespace
}  // namespace test
