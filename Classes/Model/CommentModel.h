/*
 * Carries a comment's text with the name and fbId that came in the same entry of the reply.
 */
#pragma once

#include <string>

#include "Core/Counted.h"
#include "Model/Reply.h"

struct CommentModel : engine::Counted {
    static engine::Shared<CommentModel> create() { return engine::make<CommentModel>(); }
    static engine::Shared<CommentModel> read(const JsonObject& entry);

    std::string fbId;
    std::string name;
    std::string content;
};
