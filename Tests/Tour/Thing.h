#pragma once

#include <string>
#include <utility>

#include "Backend/RemoteLink.h"
#include "Res/Tables.h"

namespace tour {

using engine::remote::Sight;

// Something to look for on the screen. The constructors are implicit, so that the tour can name a
// text or a picture as it stands.
class Thing {
public:
    Thing(Text text);
    Thing(Img picture);
    Thing(const std::string& words);
    Thing(const char* words) : Thing(std::string(words)) {}

    // A text or a web page with these words in it.
    static Thing mention(const std::string& words);
    static Thing picture(const std::string& path);
    static Thing roundPicture();
    static Thing button();

    // `texts` is the table of the player's language.
    bool is(const Sight& sight, const TextTable& texts) const;
    std::string name(const TextTable& texts) const;

private:
    enum class Test { Text, Words, Mention, Picture, RoundPicture, Button };

    Thing(Test test, std::string words) : test_(test), words_(std::move(words)) {}

    Test test_;
    std::string words_;
    Text text_{};
};

}  // namespace tour
