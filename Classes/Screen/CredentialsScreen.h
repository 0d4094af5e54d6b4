#pragma once

#include <optional>
#include <vector>

#include "Base/BaseButtonScale.h"
#include "Base/BaseScreen.h"
#include "Base/WithForm.h"
#include "Utils/SavedLogin.h"

// What the login and registration screens share: the logo over a user name and a password, whose
// fields slide in from the sides once the view is in place.
class CredentialsScreen : public FormScreen<BaseScreen> {
public:
    void onLayerCreated() override;

protected:
    static constexpr Point kLogoPosition{360, 914};
    static constexpr double kIntroSeconds = 0.5;
    // Where a field waits for the intro.
    static constexpr float kOffLeft = -430;
    static constexpr float kOffRight = 690;
    static constexpr float kLeftButtonX = 234;
    static constexpr float kRightButtonX = 486;

    // The view with the logo and the two fields.
    Shared<BaseLayer> createForm();
    TextFieldLayer* addSlidingField(Node& view, Text placeholder, Point start);
    BaseButtonScale* addFormButton(Node& view, int target, Text caption, Point centre);

    // Gives nothing, and toasts why, when the user name or the password is too short.
    std::optional<Credentials> typedCredentials() const;

    Weak<Sprite> logo;
    Weak<TextFieldLayer> userField;
    Weak<TextFieldLayer> passwordField;

private:
    std::vector<Weak<TextFieldLayer>> slidingFields;
};
