#pragma once

#include "Base/PopupDialog.h"

// The table of what each scratch card is worth. A tap outside it closes it.
class DialogTigia : public PopupDialog {
public:
    static Shared<DialogTigia> create() { return make<DialogTigia>(); }
    DialogTigia();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Point touchStart;
};
