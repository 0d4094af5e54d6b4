#include "Screen/StatisticsScreen.h"

#include "App/Application.h"
#include "Base/Elements.h"
#include "Core/Format.h"
#include "Loader/Request.h"
#include "Utils/GameUtil.h"

namespace {

struct Column {
    Img picture;
    Text caption;
    Colour colour;
};

constexpr std::array<Column, 3> kColumns{{
    {Img::Win, Text::BetsWon, colour::kAmber},
    {Img::Draw, Text::BetsDrawn, colour::kGreen},
    {Img::Lost, Text::BetsLost, {158, 158, 158}},
}};

void addBand(Node& view, Text heading, float top) {
    addBox(view, colour::kDarkRule,
           {0, top - kSectionHeaderHeight, kCanvas.width, kSectionHeaderHeight});
    addLabel(view, heading, {font::kBold, 30, kBlack}, {kCanvas.width / 2, top - 36});
}

}  // namespace

Shared<BaseLayer> StatisticsScreen::onCreateLayer() {
    auto view = createPage();
    createAdv(*view);
    createBanner(*view, Res::getString(Text::Statistics));
    createStatistics(*view);
    return view;
}

void StatisticsScreen::createStatistics(Node& view) {
    const float top = application().contentTop();
    addBand(view, Text::TotalBets, top);
    totalLabel =
        addLabel(view, "", {font::kBold, 30, {153, 153, 153}}, {kCanvas.width / 2, top - 148});

    addBand(view, Text::WinDrawLost, top - 223);
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const Column& column = kColumns[i];
        const float x = 130.0f + 230 * i;
        addSprite(view, column.picture, {x, top - 377});
        countLabels[i] = addLabel(view, "", {font::kBold, 30, column.colour}, {x, top - 446});
        addLabel(view, column.caption, {font::kRegular, 30, column.colour}, {x, top - 481});
    }
    showRecord();
}

void StatisticsScreen::onLayerCreated() {
    TitledScreen::onLayerCreated();
    GameUtil::showAdvBannerAuto(true);
    request(this, Query::game("getstatistics").add("userid", account().id).language(), kLongToast,
            &StatisticsScreen::onReceiverData);
}

void StatisticsScreen::onReceiverData(const char* json) {
    Progress::hide();
    const Reply reply(json);
    const Record received{reply.integer("win"), reply.integer("draw"), reply.integer("lost")};
    if (!acceptOrToast(reply, kLongToast)) return;
    record = received;
    showRecord();
}

void StatisticsScreen::showRecord() {
    if (!totalLabel) return;
    totalLabel->setText(engine::format(Res::getString(Text::MatchCountFormat).c_str(),
                                       Util::convertMoney(record.total()).c_str()));
    const std::array counts{record.win, record.draw, record.lost};
    for (std::size_t i = 0; i < counts.size(); ++i)
        countLabels[i]->setText(Util::convertMoney(counts[i]));
}
