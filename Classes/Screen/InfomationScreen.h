#pragma once

#include <string>
#include <utility>

#include "Base/TitledScreen.h"

// The web page of a team or of a match, under the title bar.
class InfomationScreen : public TitledScreen {
public:
    static Shared<InfomationScreen> create(std::string title, std::string url) {
        return make<InfomationScreen>(std::move(title), std::move(url));
    }
    InfomationScreen(std::string title, std::string url)
        : url(std::move(url)), title(std::move(title)) {}

    Shared<BaseLayer> onCreateLayer() override;

private:
    std::string url;
    std::string title;
};
