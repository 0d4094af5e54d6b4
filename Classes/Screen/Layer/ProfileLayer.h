#pragma once

#include <string>

#include "Base/GestureScrollView.h"
#include "Base/TabPage.h"
#include "Res/Img.h"

class MainScreen;

// The tab with the player's name and coins over the menu of everything about the account.
class ProfileLayer : public TabPage {
public:
    static Shared<ProfileLayer> create(MainScreen* owner);
    explicit ProfileLayer(MainScreen* owner);

    void onCreateLayout() override { createLayer(); }
    void onShowLayout() override;

    // Shows the account's present coins and phone number.
    void updateAccount();

private:
    void createLayer();
    // Each builds upwards from `y` in the column, and gives the height at which it ends.
    float addRows(float y);
    float addHeader(float y);
    void addRow(int action, Img icon, const std::string& text, float y);
    HitTest hitRow(float y) const;

    void onMenuClick(int action) override;
    void logOut();

    Weak<MainScreen> owner;
    GestureScrollView* scrollView = nullptr;
    Label* phoneLabel = nullptr;
    Label* coinsLabel = nullptr;
};
