/*
 * Makes up well-formed replies for a simulated game server, its logins, and web files. Patterns of
 * JSON, HTML and CSS hold blanks that are filled by the dice, so replies keep their shape while
 * their values vary with the seed. Lists are first repeated as patterns and filled afterwards,
 * which gives each entry its own values. The table maps an endpoint's name to a function that
 * makes a new reply whenever it is called.
 */
#include "RandomPlayer/GoodReplies.h"

#include <array>

#include "Support/LoginReply.h"
#include "Support/Pictures.h"

namespace test {
namespace {

// Fills in the blanks of a pattern: "$n" a number, "$f" a flag that is mostly 1, "$s" a small
// number, and "$p" the address of a picture.
std::string fill(const std::string& pattern, Dice& dice) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '$') {
            text += pattern[i];
            continue;
        }
        // Steps over the sign to the letter, and the loop then steps over the letter. A blank is
        // always one letter, so text may follow directly: "$n00" with 7 becomes 700, and "$spx"
        // with 2 becomes 2px.
        switch (pattern[++i]) {
            case 'n': text += std::to_string(dice.between(1, 20)); break;
            case 'f': text += dice.oneIn(4) ? "0" : "1"; break;
            case 's': text += std::to_string(dice.between(0, 3)); break;
            default: text += fill("http://logos.test/$n-$s.png", dice);
        }
    }
    return text;
}

// The sizes lie round those of a page of comments and a page of standings.
std::string listOf(const std::string& entry, Dice& dice) {
    std::string entries;
    // Of the ten choices 10 and 20 stand there twice, so each comes up one time in five, and an
    // empty list one time in ten.
    for (int count = dice.oneOf({0, 1, 2, 3, 5, 10, 10, 20, 20, 45}); count > 0; --count) {
        // The blanks are copied unfilled; filling them here would make all entries alike.
        entries.append(entries.empty() ? "" : ",").append(entry);
    }
    return "[" + entries + "]";
}

auto replying(const std::string& members) {
    // Takes a copy of the members, because the function is kept in the table long after the
    // argument is gone.
    return [members](Dice& dice) {
        return fill(R"({"status":1,"message":"Done",)" + members + "}", dice);
    };
}

auto listing(const std::string& key, const std::string& entry) {
    // The length of the list is drawn inside the function, on each request. Drawn outside, it
    // would be fixed when the table is built.
    return [=](Dice& dice) { return replying('"' + key + "\":" + listOf(entry, dice))(dice); };
}

// Needs no dice, but takes them to fit the table's type of function.
std::string done(Dice& /*dice*/) {
    return R"({"status":1,"message":"Done"})";
}

std::string leagues(Dice& dice) {
    const std::string league = R"({"id":$n,"name":"League $n","img":"$p"})";
    // The list of leagues is drawn once, as part of this pattern. All categories of one reply thus
    // have the same number of leagues, though with different values.
    const std::string category = R"({"id":$n,"name":"Country $n","img":"$p","isleague":$s,
        "leagues":)" + listOf(league, dice) +
                                 "}";
    return replying(R"("ishot":$f,"hotid":$n,"namehot":"Reds vs Blues","imghot1":"$p",
        "imghot2":"$p","rateasiahot":"0:0.25|1.9|1.95","rateeurohot":"2.1|3.2|3.5",
        "ratescorehot":"2.5|1.8|2.0","timehot":"20:00\n12/06","info1hot":"http://pages.test/a",
        "info2hot":"","infomatchhot":"http://pages.test/b","titlefixtures":"The Cup",
        "imgfixtures":"$p","categories":)" +
                    listOf(category, dice))(dice);
}

// The three lists of standings differ in what they read, not in their shape.
const std::string kStanding = R"({"team":"Reds vs Blues","img1":"$p","img2":"$p",
    "timematch":"20:00\n12/06","timebet":"18:00\n12/06","rate":"2.1\n300","status":$s,
    "fbid":"$n","username":"player$n","money":$n000.5,"countwin":$n})";

// Mixes what a page reader has to cope with: a style sheet, links within and out of the page, a
// table with a random column span, list items left unclosed, and boxes of set height. The heights
// run from 10 to 200 and from 100 to 2,000 pixels.
const std::string kPage = R"(<html><head><link rel="stylesheet" href="$n.css"></head><body>
    <h1>Reds</h1><p><a href="page$n">Next</a> <a href="#end">End</a><img src="$n.png"></p>
    <a href="/other" style="display:block;height:$n0px;background:url($n.png);">Other</a>
    <table><tr><td>Đội</td><td colspan="$n">$n</td></tr></table><ol><li>One<li>Two</ol>
    <div style="height:$n00px;overflow:hidden">Form</div><p id="end">End</p></body></html>)";

}  // namespace

const std::map<std::string, std::function<std::string(Dice&)>>& goodReplies() {
    // Built on the first call and shared from then on; only the functions in it use dice. The sale
    // in "updatefixdata", for one, comes out as 100, 110, 120 or 130.
    static const std::map<std::string, std::function<std::string(Dice&)>> replies{
        {"register", done},
        {"updateaccount", done},
        {"updategcm", done},
        {"rewarddaily", done},
        {"addcomment", done},
        {"betmatch", done},
        {"showadscomplete", done},
        {"actiondownapp", done},
        {"getleagues", leagues},
        {"updatefixdata", replying(R"("saleoff":1$s0)")},
        {"getmoneybet", replying(R"("money":"0|$n00|0|0|$n000|0|0")")},
        {"getstatistics", replying(R"("win":$n,"draw":$s,"lost":$n)")},
        {"getnotify", listing("notifys", R"({"message":"News $n"})")},
        {"getcomments", listing("comments", R"({"fbid":"$n","name":"fan","content":"Goal $s"})")},
        {"getcatefix", listing("categories", R"({"id":$n,"type":$s,"name":"$n"})")},
        {"gethistorybet", listing("lists", kStanding)},
        {"gettop", listing("lists", kStanding)},
        {"getrank", listing("lists", kStanding)},
        {"getmatchs", listing("matchs", R"({"id":$n,"name":"Reds vs Blues","img1":"$p","img2":"$p",
            "rateasia":"0.75:0|1.9|1.95","rateeuro":"2.1|3.2|3.5","ratescore":"2.25|1.8|2.0",
            "timestart":"20:00\n12/06","isactive":$f,"info1":"http://pages.test/a",
            "info2":"http://pages.test/b","infomatch":"http://pages.test/c"})")},
        {"getdetailfix", listing("matchs", R"({"name":"Reds vs Blues","img1":"$p","img2":"$p",
            "score":"$s : $s","timestart":"20:00\n12/06"})")},
        {"getfreecoin", listing("list", R"({"id":"app$n","name":"A game","linkpic":"$p",
            "linkdown":"http://store.test/app","money":$n00})")},
    };
    return replies;
}

std::string goodLogin(const std::string& accountId, Dice& dice) {
    // Title and message share this value, so a notice has either both or neither.
    const char* notice = dice.oneIn(4) ? R"("Welcome")" : R"("")";
    return loginReply({{"id", accountId},
                       {"fbid", fill(R"("$n")", dice)},
                       {"money", "5000.5"},
                       {"isshowfull", fill("$f", dice)},
                       {"isshowdaily", fill("$f", dice)},
                       {"saleoff", fill("1$s0", dice)},
                       {"racingtop", dice.oneIn(2) ? R"("The race")" : ""},
                       {"titleNotify", notice},
                       {"messageNotify", notice}});
}

std::string goodPicture(Dice& dice) {
    // Made once, on the first call. Besides ordinary sizes there are a single pixel and strips
    // 2,000 long and 1 wide, for code that scales by a side.
    static const std::array pictures{pngOfSize(64, 64), pngOfSize(200, 120), pngOfSize(1, 1),
                                     pngOfSize(2000, 1), pngOfSize(1, 2000)};
    return dice.among(pictures);
}

std::string goodWebFile(const std::string& address, Dice& dice) {
    // The ending alone decides, and any address without one of these two endings gets a page.
    if (address.ends_with(".png")) return goodPicture(dice);
    if (address.ends_with(".css")) return fill("h1{font-size:$n0px}td{border:$spx solid}", dice);
    return fill(kPage, dice);
}

}  // namespace test
