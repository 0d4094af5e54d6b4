#include "Api/Comments.h"

namespace server {
namespace {

constexpr int64_t kLargestPage = 100;
constexpr size_t kLongestCommentBytes = 1000;

constexpr Phrase kEmpty{"Please write something first.", "Vui lòng viết bình luận."};
constexpr Phrase kTooLong{"This comment is too long.", "Bình luận quá dài."};

}  // namespace

Json listComments(Call& call) {
    const auto match = call.match();
    if (!match) return call.refuse(kUnknownMatch);

    std::vector<Json> comments;
    for (const Row& row : call.database.all(
             R"(SELECT social_id, username, content FROM comments
                JOIN players ON players.id = player_id
                WHERE match_id = ? ORDER BY comments.id DESC LIMIT ? OFFSET ?)",
             {match->integer("id"), call.query.number("sizeitem", kLargestPage),
              call.query.number("offset")})) {
        comments.push_back(Json()
                               .with("fbid", row.text("social_id"))
                               .with("name", row.text("username"))
                               .with("content", row.text("content")));
    }
    return call.accept().with("comments", std::move(comments));
}

Json addComment(Call& call) {
    const auto match = call.match();
    const auto author = call.database.first(
        "SELECT id FROM players WHERE username = ? AND coalesce(social_id, '') = ?",
        {call.query.text("username"), call.query.text("fbid")});
    const std::string content = call.query.text("comment");

    if (!match) return call.refuse(kUnknownMatch);
    if (!author) return call.refuse(kUnknownPlayer);
    if (content.find_first_not_of(' ') == std::string::npos) return call.refuse(kEmpty);
    if (content.size() > kLongestCommentBytes) return call.refuse(kTooLong);

    call.database.change("INSERT INTO comments (match_id, player_id, content) VALUES (?, ?, ?)",
                         {match->integer("id"), author->integer("id"), content});
    return call.accept();
}

}  // namespace server
