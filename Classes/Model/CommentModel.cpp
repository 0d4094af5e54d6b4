/*
 * Reads one comment; an empty text is accepted, a missing one is not.
 */
#include "Model/CommentModel.h"

engine::Shared<CommentModel> CommentModel::read(const JsonObject& entry) {
    auto model = create();
    model->fbId = entry.text("fbid");
    model->name = entry.text("name");
    model->content = entry.text("content");
    return model;
}
