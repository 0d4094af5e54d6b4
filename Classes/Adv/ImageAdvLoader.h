#pragma once

#include <functional>
#include <string>

// Fetches the picture of an interstitial, past the queue of the other pictures. Main thread only.
class ImageAdvLoader {
public:
    // `onLoaded` gets the path of the file: at once when that is cached, else after the download.
    // It never runs when the download or the write fails.
    static void loadImage(const std::string& url, std::function<void(const char* path)> onLoaded);
};
