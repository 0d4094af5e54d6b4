/*
 * Builds the logo and two text fields that wait off their final place, slides the fields into a
 * common column and checks what is typed in them. createForm notes the fields in slidingFields,
 * and onLayerCreated moves the ones noted there. typedCredentials hands the text over only when
 * both parts are long enough.
 */
#include "Screen/CredentialsScreen.h"

#include "Base/Elements.h"
#include "Base/Toast.h"

namespace {

constexpr float kFieldX = 130;
constexpr FieldStyle kFieldStyle{{460, 90}, Img::LoginTextBox, kWhite};
constexpr Size kButtonSize{208, 67};
constexpr ButtonStyle kButtonStyle{kButtonSize, Rect::at({}, kButtonSize), font::kTitle, 26};

}  // namespace

Shared<BaseLayer> CredentialsScreen::createForm() {
    auto view = BaseLayer::create();
    addBackdrop(*view, Img::LoginBackground, kCanvas.centre());
    logo = addSprite(*view, Img::Logo, kLogoPosition);

    // Called with no fields yet, so that the manager is there when addSlidingField registers each
    // one with it.
    manageFields(*view, {});
    // Drops the fields of a form built earlier, which the intro would otherwise still go through.
    slidingFields.clear();
    userField = addSlidingField(*view, Text::Username, {kOffLeft, 604});
    passwordField = addSlidingField(*view, Text::Password, {kOffRight, 480});
    passwordField->getTextFieldTTF()->setSecure(true);
    return view;
}

TextFieldLayer* CredentialsScreen::addSlidingField(Node& view, Text placeholder, Point start) {
    TextFieldLayer* field = addField(view, Res::getString(placeholder), kFieldStyle, start);
    textFieldManager->addTextField(field);
    slidingFields.emplace_back(field);
    return field;
}

BaseButtonScale* CredentialsScreen::addFormButton(Node& view, int target, Text caption,
                                                  Point centre) {
    BaseButtonScale* button =
        addButton(view, Img::LoginButton, Res::getString(caption), kButtonStyle, centre);
    targets.add(target, hitButton(button));
    return button;
}

void CredentialsScreen::onLayerCreated() {
    FormScreen::onLayerCreated();
    for (const auto& field : slidingFields) {
        field->run(engine::moveTo(kIntroSeconds, {kFieldX, field->position().y}));
    }
}

std::optional<Credentials> CredentialsScreen::typedCredentials() const {
    const Credentials typed{userField->getString(), passwordField->getString()};
    // size() counts bytes, so in UTF-8 a letter such as ã counts as two. The user name is judged
    // first, and one toast appears at a time.
    if (typed.user.size() < Credentials::kMinLength) {
        toast(Text::UsernameTooShort, kLongToast);
    } else if (typed.password.size() < Credentials::kMinLength) {
        toast(Text::PasswordTooShort, kLongToast);
    } else {
        return typed;
    }
    return std::nullopt;
}
