/*
 * Reads one league; all three members must be there with their types.
 */
#include "Model/LeagueModel.h"

engine::Shared<LeagueModel> LeagueModel::read(const JsonObject& entry) {
    auto model = create();
    model->id = entry.integer("id");
    model->name = entry.text("name");
    model->img = entry.text("img");
    return model;
}
