#pragma once

#include <deque>
#include <string>

#include "Core/RunLocal.h"
#include "Res/Text.h"
#include "Utils/Prelude.h"

inline constexpr float kShortToast = 2;
inline constexpr float kLongToast = 3;

// A message that fades in over everything, stays for its time and fades out. Toasts take turns, in
// the order in which they were asked for.
class Toast : public Node {
public:
    static constexpr int kTag = 8785768;

    static void show(Node* scene, std::string text, float seconds);
    static void clearToast(Node* scene);

    static Shared<Toast> create(Node* scene, std::string text, float seconds);
    Toast(Node* scene, std::string text, float seconds);
    void show();

    const std::string toastText;
    const float seconds;

private:
    void endShow();

    static engine::RunLocal<std::deque<Shared<Toast>>> mListWait4Show;
    static engine::RunLocal<bool> mIsShowing;

    Weak<Node> targetScene;
};

// On the application object.
void toast(const std::string& text, float seconds);
void toast(Text text, float seconds);
