/*
 * Reads one bet, whose two teams come in a single text with kVersus between them; "status" is
 * stored without a check against Status.
 */
#include "Model/HistoryModel.h"

#include "Model/Sides.h"

engine::Shared<HistoryModel> HistoryModel::read(const JsonObject& entry) {
    auto model = create();
    std::tie(model->team1, model->team2) = splitSides(entry.text("team"), kVersus, "");
    model->img1 = entry.text("img1");
    model->img2 = entry.text("img2");
    model->timeMatch = entry.text("timematch");
    model->timeBet = entry.text("timebet");
    model->rate = entry.text("rate");
    model->status = entry.integer("status");
    return model;
}
