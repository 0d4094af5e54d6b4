#include "Model/TopModel.h"

engine::Shared<TopModel> TopModel::read(const JsonObject& entry) {
    auto model = create();
    model->money = entry.number("money");
    model->username = entry.text("username");
    model->countWin = entry.integer("countwin");
    return model;
}
