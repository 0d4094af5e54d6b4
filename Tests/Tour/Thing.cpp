/*
 * A Thing pairs one kind of test with the words that test needs, and is() applies it to a single
 * sight. A game text keeps just its table index, so the same Thing works in either language once
 * the caller hands in the table. The other kinds carry their words from construction.
 */
#include "Thing.h"

namespace tour {

Thing::Thing(Text text) : test_(Test::Text), text_(text) {}

Thing::Thing(Img picture)
    : Thing(Test::Picture, std::string(ResDefault::R_Img[static_cast<int>(picture)])) {}

Thing::Thing(const std::string& words) : Thing(Test::Words, words) {}

Thing Thing::mention(const std::string& words) {
    return {Test::Mention, words};
}

Thing Thing::picture(const std::string& path) {
    return {Test::Picture, path};
}

Thing Thing::roundPicture() {
    // These words only serve name(); is() goes by the sight's kind.
    return {Test::RoundPicture, "a round picture"};
}

Thing Thing::button() {
    return {Test::Button, "a button"};
}

bool Thing::is(const Sight& sight, const TextTable& texts) const {
    switch (test_) {
        case Test::Text:
        case Test::Words: return sight.content == name(texts);
        case Test::Mention:
            return sight.hasWords() && sight.content.find(words_) != std::string::npos;
        // The slash makes the whole file name count: "a.png" matches "img/a.png" but not
        // "img/ba.png".
        case Test::Picture: return sight.content.ends_with("/" + words_);
        case Test::RoundPicture: return sight.kind == Sight::Kind::RoundPicture;
        case Test::Button: return sight.kind == Sight::Kind::ButtonText;
    }
    return false;
}

std::string Thing::name(const TextTable& texts) const {
    return test_ == Test::Text ? std::string(texts[static_cast<int>(text_)]) : words_;
}

}  // namespace tour
