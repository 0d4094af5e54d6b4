#pragma once

#include <array>

#include "Base/TitledScreen.h"
#include "Base/WithForm.h"
#include "Payment/StorePurchases.h"
#include "Payment/TopUpSender.h"

// Where the player buys coins: by scratch card, by premium SMS or from the store. It only starts a
// purchase; the payment layer sees it through, also once the screen has been closed. Each package
// shows what a purchase of it credits, at the sale of the moment.
class ChargeScreen : public FormScreen<TitledScreen> {
public:
    static Shared<ChargeScreen> create() { return make<ChargeScreen>(); }
    ChargeScreen();

    void enableControl() override;
    void onShowKeyboard(bool shown, float height) override;
    Shared<BaseLayer> onCreateLayer() override;
    void onLayerCreated() override;
    void onMenuClick(int target) override;

private:
    enum class Layer { Card, Sms, Store };
    // The telcos come first, in the order of their providers.
    enum Tab { kVttTab, kVnpTab, kVmsTab, kSmsTab, kStoreTab, kTabCount };
    enum Target {
        kFirstTab = kFirstTarget,
        kFirstSms = kFirstTab + int{kTabCount},
        kOk = kFirstSms + 2,
        kFirstStore,
    };

    void createRateButton(Node& bar);
    // Gives the height that is left for the payment layers.
    float createTitleLayer(Node& view);
    void createCardLayer(Node& view, float top);
    void createSmsLayer(Node& view, float top);
    void createInapp(Node& view, float top);
    // Builds the packages of a layer anew, at the current sale.
    void fillSmsLayer();
    void fillStoreLayer();
    void showSale();
    void addTarget(int target, const Weak<BaseButtonScale>& button, Layer layer);
    // Shows the layer of the tab.
    void showLayer(int tab);
    static void onClickSms(int index);
    static void onClickInapp(int index);
    void onClickCard();

    Layer shownLayer = Layer::Store;
    // The chosen tab, while the card layer is shown.
    int telcoIndex = kVttTab;
    std::array<Weak<Sprite>, kTabCount> methodTabs;
    Weak<Sprite> tabMarker;
    Weak<Node> smsLayer;
    Weak<Node> storeLayer;
    std::array<Weak<BaseButtonScale>, TopUpSender::kSmsPackageCount> smsButtons;
    std::array<Weak<BaseButtonScale>, kStoreProducts.size()> storeButtons;
    Weak<TextFieldLayer> serialField;
    Weak<TextFieldLayer> codeField;
    Weak<BaseButtonScale> okButton;
};
