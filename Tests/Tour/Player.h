#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Rig.h"
#include "Thing.h"

namespace tour {

using engine::Point;

enum class Language { English, Vietnamese };
enum class Way { On, Back };

// Plays the rig's game. Whatever it looks for, it waits for, frame by frame. Its first failure is
// described and photographed; from then on it does nothing, so a tour needs no checks of its own.
class Player {
public:
    Player(Rig& rig, Language language, std::filesystem::path album);

    void startGame();
    // Taps what ends the game.
    void quitBy(const Thing& thing);

    // In view, and not behind a dialog or on a sliding screen.
    void see(const Thing& thing);
    void seeNo(const Thing& thing);
    void await(const std::string& what, const std::function<bool()>& holds);
    // Waits until nothing moves or loads any more.
    void settle();
    // Saves a numbered picture of the settled screen.
    void photograph(const std::string& name);
    // The same at once, for what does not stand still.
    void snap(const std::string& name);

    // Where the thing stands more than once, a button is preferred, and then the one in front.
    void tap(const Thing& thing);
    void tapAt(Point point);
    // Taps the field that shows `shown`, and replaces what is in it.
    void fill(const Thing& shown, const std::string& text);
    void pressBack();
    // The finger rests before it lifts, so nothing is flung.
    void drag(Point from, Point to, const std::function<void()>& beforeLifting = {});
    // These drag the list in the middle of the screen, again and again.
    void scrollUntil(const std::string& what, const std::function<bool()>& holds,
                     Way way = Way::On);
    void scrollTo(const Thing& thing, Way way = Way::On);

    Point placeOf(const Thing& thing);
    const std::vector<Sight>& sights() const { return view_.sights; }
    std::uint64_t requestCount() const { return view_.requestCount; }
    std::string text(Text id) const { return Thing(id).name(texts_); }
    template <class T>
    T inOwnLanguage(T english, T vietnamese) const {
        return &texts_ == &ResEn::R_String ? english : vietnamese;
    }

    // Empty while all is well.
    const std::string& failure() const { return failure_; }
    int pictureCount() const { return pictureCount_; }
    // Over all runs that have been quit, in kB.
    long peakMemory() const { return peakMemory_; }

private:
    using Move = engine::remote::Move;

    void make(const Move& move);
    void look();
    const Sight* find(const Thing& thing) const;
    std::string quoted(const Thing& thing) const { return '"' + thing.name(texts_) + '"'; }
    void checkConsole();
    void fail(const std::string& reason);

    Rig& rig_;
    const TextTable& texts_;
    std::filesystem::path album_;
    engine::remote::Link link_;
    engine::remote::View view_;
    int stillFrames_ = 0;
    std::string lastPicture_ = "the start";
    int pictureCount_ = 0;
    long peakMemory_ = 0;
    std::string failure_;
};

}  // namespace tour
