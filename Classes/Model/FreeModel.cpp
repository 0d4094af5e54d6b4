/*
 * Reads one offer; the advertisement must still send "id", as an empty text, for the reply to stay
 * readable.
 */
#include "Model/FreeModel.h"

engine::Shared<FreeModel> FreeModel::read(const JsonObject& entry) {
    auto model = create();
    model->id = entry.text("id");
    model->name = entry.text("name");
    model->linkDown = entry.text("linkdown");
    model->linkPic = entry.text("linkpic");
    model->money = entry.integer("money");
    return model;
}
