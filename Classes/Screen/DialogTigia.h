#pragma once

#include <array>

#include "Base/PopupDialog.h"

// The table of what each scratch card is worth, at the sale of the moment. A tap outside it closes
// it.
class DialogTigia : public PopupDialog {
public:
    static Shared<DialogTigia> create() { return make<DialogTigia>(); }
    DialogTigia();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    static constexpr std::size_t kRowCount = 6;

private:
    void showSale();

    Point touchStart;
    Weak<Label> saleHeader;
    // From the lowest row up.
    std::array<Weak<Label>, kRowCount> saleAmounts;
};
