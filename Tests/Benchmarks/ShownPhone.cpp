/*
 * Keeps a test phone ready for timing: the constructor logs in, fills the picture cache and puts
 * up an empty screen, and close returns to that state after a screen has been opened.
 */
#include "ShownPhone.h"

#include <algorithm>

#include "Loader/CachedPicture.h"
#include "Replies.h"
#include "Services/Files.h"
#include "Window.h"

namespace bench {

ShownPhone::ShownPhone() {
    startLoggedIn();
    for (const auto& [url, file] : servedPictures()) {
        engine::writeFile(CachedPicture("money", url).path(), engine::readFile(file).value_or(""));
    }
    application().switchScreen(make<BaseScreen>());
    settle();
}

void ShownPhone::showNextFrame() {
    // The count rises only when the game has drawn, so an idle frame costs the window nothing.
    const int before = display.frames;
    advance(kFrame);
    if (display.frames != before) showFrame();
}

void ShownPhone::showFrame() {
    window().show([this](engine::Painter& painter) { director().draw(painter); });
}

void ShownPhone::close() {
    // The list is emptied before the requests fail, so one that is sent in answer to a failure
    // does not disturb the loop.
    for (const test::Request& request : std::exchange(server.waiting, {})) request.fail();
    application().finishCurrentScreen();
    settle();
    // A failed request may have raised a toast, which must not reach the next round.
    takeToast();
}

long ShownPhone::logosInView() const {
    return std::ranges::count_if(visibleNodes(), [this](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite && sprite->texture() &&
               sprite->texture()->file().starts_with(services.writableFolder);
    });
}

}  // namespace bench
