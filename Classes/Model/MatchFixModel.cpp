/*
 * Reads one fixture; "name" and "score" each hold both sides in one text, so a score such as "2 :
 * 1" is split at " : ".
 */
#include "Model/MatchFixModel.h"

#include "Model/Sides.h"

engine::Shared<MatchFixModel> MatchFixModel::read(const JsonObject& entry) {
    auto model = create();
    std::tie(model->team1, model->team2) = splitSides(entry.text("name"), kVersus, "...");
    model->img1 = entry.text("img1");
    model->img2 = entry.text("img2");
    std::tie(model->score1, model->score2) = splitSides(entry.text("score"), " : ", "...");
    model->timeStart = entry.text("timestart");
    return model;
}
