/*
 * Fills an account from a ranking row; the fields not read keep their defaults.
 */
#include "Model/AccountModel.h"

engine::Shared<AccountModel> AccountModel::read(const JsonObject& entry) {
    auto model = create();
    model->fbId = entry.text("fbid");
    model->username = entry.text("username");
    model->money = entry.number("money");
    return model;
}
