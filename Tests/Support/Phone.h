#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "App/Application.h"
#include "Scene/Program.h"
#include "Support/Device.h"
#include "Support/LoginReply.h"

namespace test {

struct SeenToast {
    std::string text;
    float seconds = 0;

    bool operator==(const SeenToast&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const SeenToast& toast) {
        return out << '"' << toast.text << "\" for " << toast.seconds << " s";
    }
};

// A device that runs the game. Set it up through its parts, then start it.
class Phone : public Device {
public:
    static constexpr std::int64_t kAccountId = 7;
    static constexpr const char* kPassword = "secret1";

    ~Phone() override { kill(); }

    // Launches the app, which then shows the splash screen.
    void start();
    // A short cut past the splash and the login, to the login screen with a player logged in:
    // "player1", id 7, 1000 coins, offered every way to pay.
    void startLoggedIn();
    // The same player on the main screen, through a saved login and the server's reply to it. What
    // the first page asks for is left to the test: see kNoLeagues.
    void startAtHome(const JsonMembers& changesToReply = {});
    // Ends the app wherever it is. Its process goes on, and Java may still call into the next run.
    void endApp();
    // Ends the app and its process. A test gives no result after it of what Java was given before.
    void kill();
    // Ends the app and starts it again in the same process.
    void restart();

    void toBackground() { program_->onBackground(); }
    void toForeground() { program_->onForeground(); }

    // Slides the screen in and waits until it is in place.
    void open(const Shared<BaseScreen>& screen);
    // Long enough for the delay of a row, a slide, a pop-in, a page turn or a bounce to end.
    void settle() { advance(0.5); }

    template <class Screen>
    Screen* screen() const {
        return dynamic_cast<Screen*>(application().getCurrentScreen());
    }
    template <class Dialog = BaseDialog>
    Dialog* dialog() const {
        return dynamic_cast<Dialog*>(application().getTopDialog());
    }
    bool showsSpinner() const;
    // The toast that is shown, or an empty one. Lets time pass until it has gone.
    SeenToast takeToast();

private:
    std::unique_ptr<engine::Program> program_;
};

}  // namespace test
