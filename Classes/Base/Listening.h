/*
 * Ties a node's touch events to an owner object without keeping that owner alive. listenToTouches
 * hands back a weak handle, which the caller keeps and later gives to stopListening.
 */
#pragma once

#include <utility>

#include "Utils/Prelude.h"

enum class Swallow { No, Yes };

// Leads the touches that reach `node` to the owner's four touch handlers, while the owner lives.
template <class Owner>
Weak<engine::Listener> listenToTouches(Node& node, Owner* owner, Swallow swallow) {
    return node.listen({
        .began =
            [owner = Weak(owner)](const Touch& touch) {
                // This handler must return an answer, so it locks the owner itself: an owner that
                // is gone declines the touch.
                const auto alive = owner.lock();
                return alive && alive->onTouchBegan(touch);
            },
        .moved =
            engine::whileAlive(owner, [owner](const Touch& touch) { owner->onTouchMoved(touch); }),
        .ended =
            engine::whileAlive(owner, [owner](const Touch& touch) { owner->onTouchEnded(touch); }),
        .cancelled = engine::whileAlive(
            owner, [owner](const Touch& touch) { owner->onTouchCancelled(touch); }),
        .swallows = swallow == Swallow::Yes,
    });
}

inline void stopListening(Weak<engine::Listener>& listener) {
    // The handle is emptied before the listener is removed, so a second call, or one after the
    // listener has gone, does nothing.
    if (const auto known = std::exchange(listener, nullptr).lock()) known->remove();
}
