#include "Model/ScoreModel.h"

engine::Shared<ScoreModel> ScoreModel::read(const JsonObject& entry) {
    auto model = create();
    const JsonObject user = entry.object("user");
    model->userId = user.text("id");
    model->userName = user.text("name");
    model->score = entry.integer("score");
    return model;
}
