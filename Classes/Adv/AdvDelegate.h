#pragma once

// Hears how a video advertisement went.
class AdvDelegate {
public:
    virtual void onLoadFailed() {}
    virtual void onLoaded() {}
    virtual void onClosed() {}
    virtual void onWaiting(int /*code*/) {}

protected:
    virtual ~AdvDelegate() = default;
};
