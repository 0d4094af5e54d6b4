/*
 * Reads a category; "leagues" is asked for only when "isleague" is not 1, so a single league may
 * come without it.
 */
#include "Model/CategoryModel.h"

engine::Shared<CategoryModel> CategoryModel::read(const JsonObject& entry) {
    auto model = create();
    model->id = entry.integer("id");
    model->name = entry.text("name");
    model->img = entry.text("img");
    model->isLeague = entry.integer("isleague") == 1;
    if (!model->isLeague) model->leagues = entry.models<LeagueModel>("leagues");
    return model;
}
