/*
 * Reads the fixtures entry; an empty title is valid and means that hasFixtures stays false.
 */
#include "Model/FixturesModel.h"

engine::Shared<FixturesModel> FixturesModel::read(const JsonObject& entry) {
    auto model = create();
    model->titleFixtures = entry.text("titlefixtures");
    model->imgFixtures = entry.text("imgfixtures");
    model->hasFixtures = !model->titleFixtures.empty();
    return model;
}
