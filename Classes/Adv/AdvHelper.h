#pragma once

#include "Adv/AdvDelegate.h"
#include "Core/RunLocal.h"

// The bridge to the video advertisements of the Java side. Main thread only.
class AdvHelper {
public:
    static constexpr int kKindCount = 3;

    // What the Java side reports. Everything after kClosed is a waiting code.
    enum Result {
        kLoaded = 1,
        kLoadFailed = 2,
        kClosed = 3,
        kSilent = 4,
        kViewError = 5,
        kNotFinished = 7,
    };

    // The delegate must last as long as the run; null shows nothing and drops further results.
    // A missing Java method counts as a failure to load.
    static void showAdsFull(AdvDelegate* delegate, int kind);
    static void onResult(int result);

private:
    static engine::RunLocal<AdvDelegate*> mFullDelegate;
};
