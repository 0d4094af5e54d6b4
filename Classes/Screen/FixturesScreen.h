#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Base/BaseButtonScale.h"
#include "Base/TitledScreen.h"
#include "Model/CateFixModel.h"

// The tournament's groups, and under them the bracket of its knock-out rounds. The server lists the
// groups first and the final last.
class FixturesScreen : public TitledScreen {
public:
    static Shared<FixturesScreen> create(std::string title) {
        return make<FixturesScreen>(std::move(title));
    }
    explicit FixturesScreen(std::string title);

    Shared<BaseLayer> onCreateLayer() override;
    void onLayerCreated() override;
    void onMenuClick(int target) override;

private:
    // Where a button leads. The target of a button is kFirstTarget plus its index.
    struct Link {
        std::string title;
        int categoryId;
    };

    void onReceiverData(const char* json);
    void createFixtures(Node& view);
    void createGroups(Node& view, float top);
    void createBracket(Node& view, float top, long firstRound);
    void linkButton(const BaseButtonScale& button, const CateFixModel& category);

    std::string title;
    std::vector<Shared<CateFixModel>> categories;
    std::vector<Link> buttons;
};
