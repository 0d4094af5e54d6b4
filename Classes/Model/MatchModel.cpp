/*
 * Fills a match from a reply in two ways: read takes an entry with the plain keys, while readHot
 * finds the same values in the root under keys of their own. In both, one text holds the two team
 * names with kVersus between them.
 */
#include "Model/MatchModel.h"

#include "Model/Sides.h"
#include "Utils/StringUtil.h"

engine::Shared<MatchModel> MatchModel::read(const JsonObject& entry) {
    auto model = create();
    model->id = entry.integer("id");
    std::tie(model->team1, model->team2) = splitSides(entry.text("name"), kVersus, "");
    model->img1 = entry.text("img1");
    model->img2 = entry.text("img2");
    model->rateAsia = entry.text("rateasia");
    model->rateEuro = entry.text("rateeuro");
    model->rateScore = entry.text("ratescore");
    model->timeStart = entry.text("timestart");
    model->isActive = entry.integer("isactive");
    model->info1 = entry.text("info1");
    model->info2 = entry.text("info2");
    model->infoMatch = entry.text("infomatch");
    return model;
}

engine::Shared<MatchModel> MatchModel::readHot(const JsonObject& root) {
    // No active flag is read for the hot match, so isActive stays 0 and isOpen() says no until a
    // caller sets it.
    auto model = create();
    model->id = root.integer("hotid");
    StringUtil::Pieces teams;
    StringUtil::split(root.text("namehot"), kVersus, teams);
    // If the split gives fewer than two pieces, empty ones are added, so that teams[1] can be
    // read; a third piece is dropped.
    teams.resize(2);
    model->team1 = teams[0];
    model->team2 = teams[1];
    model->img1 = root.text("imghot1");
    model->img2 = root.text("imghot2");
    model->rateAsia = root.text("rateasiahot");
    model->rateEuro = root.text("rateeurohot");
    model->rateScore = root.text("ratescorehot");
    model->timeStart = root.text("timehot");
    model->info1 = root.text("info1hot");
    model->info2 = root.text("info2hot");
    model->infoMatch = root.text("infomatchhot");
    return model;
}

void MatchModel::reset() {
    id = -1;
    for (std::string* text : {&team1, &team2, &img1, &img2, &rateAsia, &rateEuro, &rateScore,
                              &timeStart, &info1, &info2, &infoMatch}) {
        text->clear();
    }
}
