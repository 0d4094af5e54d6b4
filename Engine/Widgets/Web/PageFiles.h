#pragma once

#include <functional>
#include <map>
#include <string>

#include "Render/Texture.h"
#include "Widgets/Web/Fetch.h"

namespace engine {

// The style sheets and pictures of one page. Each is fetched when first asked for, up to a limit;
// one that fails stays missing. Replies that come after the object's end are dropped.
class PageFiles : public Counted {
public:
    struct Callbacks {
        // Every sheet asked for so far has arrived or failed.
        std::function<void()> sheetsSettled;
        std::function<void()> pictureArrived;
    };

    PageFiles(Fetch fetch, Callbacks callbacks);

    // Both are null until the file is there.
    const Fetched* sheet(const std::string& address);
    Texture* picture(const std::string& address);

    bool isWaitingForSheets() const { return awaitedSheets_ > 0; }

private:
    void receiveSheet(const std::string& address, std::optional<Fetched> reply);
    void receivePicture(const std::string& address, const std::optional<Fetched>& reply);

    Fetch fetch_;
    Callbacks callbacks_;
    std::map<std::string, std::optional<Fetched>> sheets_;
    std::map<std::string, Shared<Texture>> pictures_;
    int awaitedSheets_ = 0;
    float picturePixels_ = 0;
};

}  // namespace engine
