#include "Base/BaseLayer.h"

#include "Res/Style.h"
#include "Widgets/Menu.h"
#include "Widgets/ScrollView.h"

BaseLayer::BaseLayer() {
    setSize(kCanvas);
}

void BaseLayer::setOpacity(std::uint8_t value) {
    Node::setOpacity(value);
    for (const auto& child : children()) child->setOpacity(value);
}

void BaseLayer::switchControls(bool enabled) {
    for (const auto& child : children()) {
        if (auto* scrollView = dynamic_cast<engine::ScrollView*>(child.get())) {
            scrollView->setTouchEnabled(enabled);
        } else if (auto* menu = dynamic_cast<engine::Menu*>(child.get())) {
            menu->setEnabled(enabled);
        }
    }
}
