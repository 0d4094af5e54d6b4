#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scene/Node.h"

namespace engine {

class Director;

// A node that takes typing while it is attached to the keyboard.
class TextReceiver {
public:
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;

protected:
    virtual ~TextReceiver() = default;
};

struct KeyboardNotice {
    // Where the soft keyboard will stand, in canvas coordinates.
    Rect end;
    float seconds = 0;
};

class KeyboardObserver {
public:
    virtual void keyboardWillShow(const KeyboardNotice& notice) = 0;
    virtual void keyboardWillHide(const KeyboardNotice& notice) = 0;

protected:
    virtual ~KeyboardObserver() = default;
};

// Hands touches, keys and typing to the scene, front to back. It first collects weak handles and
// then skips the dead ones, so a handler may remove anything, and a listener that is added during
// an event does not get that event. Points are in canvas coordinates.
class Input {
public:
    explicit Input(Director& director) : director_(director) {}

    void touchDown(int finger, Point location);
    void touchMove(int finger, Point location);
    void touchUp(int finger, Point location);
    void touchCancel(int finger);

    void keyDown(Key key);
    void keyUp(Key key);

    void type(const std::string& text);
    void deleteBackward();

    // Typing goes to this node, and to no other, until it is detached.
    template <class T>
    void attach(T* node) {
        attach(node, node);
    }
    void detach(const Node* node);
    void hideKeyboard();

    // For platforms whose soft keyboard reports to the engine rather than to the activity.
    void observeKeyboard(Weak<KeyboardObserver> observer);
    void reportKeyboard(bool shown, const KeyboardNotice& notice);

private:
    using Listeners = std::vector<Weak<Listener>>;

    struct Gesture {
        Touch touch;
        Listeners claimants;
    };

    void attach(Node* node, Weak<TextReceiver> receiver);
    Listeners collect(const Point* location) const;
    void sendKey(Key key, std::function<void(Key)> Handlers::*handler);
    Shared<TextReceiver> typingTarget() const;

    Director& director_;
    std::map<int, Gesture> gestures_;
    Weak<Node> typingNode_;
    Weak<TextReceiver> typingReceiver_;
    std::vector<Weak<KeyboardObserver>> observers_;
};

}  // namespace engine
