/*
 * Keeps one instance whose spans point into constant tables, and copies an entry out at each
 * lookup. Until initRes has run the spans are empty, so lookups give empty strings.
 */
#include "Res/Res.h"

#include "Res/Tables.h"

namespace {

template <class Id>
std::string entry(std::span<const std::string_view> table, Id id) {
    // A negative id turns into a huge unsigned index and fails the bound check too.
    const auto index = static_cast<std::size_t>(id);
    return index < table.size() ? std::string(table[index]) : std::string();
}

}  // namespace

Res Res::instance;

Res* Res::getInstance() {
    return &instance;
}

void Res::initRes(int language) {
    getInstance()->sounds = ResDefault::R_Sound;
    getInstance()->images = ResDefault::R_Img;
    getInstance()->texts = language == kEnglish ? ResEn::R_String : ResDefault::R_String;
}

std::string Res::getString(Text id) {
    return entry(getInstance()->texts, id);
}

std::string Res::getImg(Img id) {
    return entry(getInstance()->images, id);
}

std::string Res::getSound(int id) {
    return entry(getInstance()->sounds, id);
}
