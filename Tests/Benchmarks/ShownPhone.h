#pragma once

#include "Support/Phone.h"

namespace bench {

// The test phone with its frames in the real window. A player is logged in, the logos and avatars
// of Replies.h are in the picture cache, and an empty screen is shown.
class ShownPhone : public test::Phone {
public:
    ShownPhone();

    // Lets one frame's time pass, and shows the frame if the game has one to show.
    void showNextFrame();
    void showFrame();
    // Closes the current screen and waits until it has gone.
    void close();
    // Of the downloaded pictures, how many are in view.
    long logosInView() const;
};

}  // namespace bench
