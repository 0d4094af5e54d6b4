/*
 * Shows a dialog with two buttons: confirming finishes the application object before it ends the
 * director, while the other gets an empty action.
 */
#include "Screen/QuitDialog.h"

#include "App/Application.h"
#include "Base/Dialog2Action.h"
#include "Res/Res.h"
#include "Scene/Director.h"

namespace {

void quitApp() {
    application().finishApp();
    engine::Director::get().end();
}

}  // namespace

void showQuitDialog() {
    application().addDialog(Dialog2Action::create(
        Res::getString(Text::QuitApp), Res::getString(Text::QuitQuestion), Res::getString(Text::Ok),
        Res::getString(Text::Back), quitApp, {}, Alignment::Centre));
}
