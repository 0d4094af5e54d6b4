#pragma once

#include <functional>
#include <map>
#include <string>

#include "Base/BaseDialog.h"
#include "Widgets/Menu.h"

// A title with a positive, a natural and a negative button, each of them optional. A callback,
// which may be empty, runs before the dialog closes.
class Dialog : public BaseDialog {
public:
    // The tags of the buttons.
    enum Button { kPositive = 1, kNatural = 2, kNegative = 3 };
    using Callback = engine::MenuItem::Callback;

    static Shared<Dialog> create(const std::string& title) { return make<Dialog>(title); }
    static Shared<Dialog> create(const std::string& title, const std::string& naturalText,
                                 Callback onNatural);
    static Shared<Dialog> create(const std::string& title, const std::string& positiveText,
                                 Callback onPositive, const std::string& negativeText,
                                 Callback onNegative);
    explicit Dialog(const std::string& title);

    // Each adds its button once; a further call does nothing.
    void setpositiveBT(const std::string& text, Callback callback);
    void setNaturalBT(const std::string& text, Callback callback);
    void setNegativeBT(const std::string& text, Callback callback);
    // Whether the back key and a touch beside the dialog dismiss it. At first they do not.
    void setCancelAble(bool cancelable) { isCancelable = cancelable; }
    // The title stays the one that the dialog was made with.
    void setTitle(const std::string& /*title*/) {}
    void setMessage(const std::string& /*message*/) {}

    void show();
    // May destroy the dialog.
    void dismiss() { close(); }

    bool onTouchBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;

private:
    void addButton(Button button, const std::string& text, Callback callback);
    void onClickBt(engine::MenuItem& sender);

    Weak<engine::Menu> menu;
    std::map<int, Callback> callbacks;
    bool isCancelable = false;
};
