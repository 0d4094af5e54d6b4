/*
 * Reads one category of the fixtures; all three members must be there.
 */
#include "Model/CateFixModel.h"

engine::Shared<CateFixModel> CateFixModel::read(const JsonObject& entry) {
    auto model = create();
    model->id = entry.integer("id");
    model->type = entry.integer("type");
    model->name = entry.text("name");
    return model;
}
