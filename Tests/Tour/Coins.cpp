// The chapters about buying and earning coins.

#include "Tour.h"

namespace tour {
namespace {

// This and the next two are listed amounts, before the sale is added.
constexpr std::int64_t kCardCoins = 500'000;
constexpr std::int64_t kSmsCoins = 150'000;
constexpr std::int64_t kStoreCoins = 400'000;
constexpr std::int64_t kSalePercent = 20;
constexpr std::int64_t kVideoCoins = 2000;
constexpr std::int64_t kOfferCoins = 20'000;
constexpr Point kOutsideDialog{360, 60};

}  // namespace

void Tour::buyCoins() {
    openProfileRow(Text::Charge);
    player_.see("SMS 15K");
    player_.photograph("pay-by-sms");
    // Each package shows what the payment server credits for it.
    player_.see(grouped(withSale(kSmsCoins)));
    player_.tap(Text::ExchangeRate);
    player_.see(Text::CardValue);
    player_.photograph("exchange-rates");
    player_.tapAt(kOutsideDialog);
    player_.tap("SMS 15K");
    receive(kSmsCoins, "coins-credited");

    player_.tap(Img::CardStore);
    player_.see(grouped(withSale(kStoreCoins)));
    player_.photograph("pay-in-store");
    player_.tap("1.99$");
    receive(kStoreCoins);

    payByCard();
    player_.pressBack();
    checkBalance();
}

// The card's texts are Vietnamese in both languages.
void Tour::payByCard() {
    player_.tap(Img::CardVnp);
    player_.photograph("pay-by-card");
    player_.fill("Seri", "11112222");
    player_.fill("Mã thẻ", "000");
    player_.tap(Text::Ok);
    readNotice("Giao dịch thất bại", "card-refused");
    // The refused form keeps its entries, so the field is found by "000" and the serial stays.
    player_.fill("000", "123456789");
    player_.tap(Text::Ok);
    player_.see(Thing::mention("đang được xử lý"));
    player_.photograph("card-accepted");
    // Acceptance brings no coins yet: they come with a notice of their own.
    receive(kCardCoins);
}

std::int64_t Tour::withSale(std::int64_t listedCoins) {
    // Multiplies before it divides, as 20 / 100 alone is 0 in integers: 150,000 + 3,000,000 / 100
    // = 180,000.
    return listedCoins + listedCoins * kSalePercent / 100;
}

// Takes the listed amount and books what the sale makes of it, so callers must not add the sale
// themselves.
void Tour::receive(std::int64_t listedCoins, const std::string& picture) {
    const std::int64_t coins = withSale(listedCoins);
    coins_ += coins;
    readNotice(grouped(coins) + " coin", picture);
}

void Tour::watchVideo() {
    player_.drag({600, 600}, {100, 600});
    player_.see(say("Lotus Tiles", "Xếp Hình Hoa Sen"));
    // Waits for the real icons to replace the placeholder before the picture is taken.
    player_.seeNo(Img::OfferIcon);
    player_.photograph("free-coins");
    player_.tap(Text::WatchAd);
    coins_ += kVideoCoins;
    readNotice(grouped(kVideoCoins) + " coin", "video-reward");
    // Comes too soon after the first video, so it brings a toast and no coins, and coins_ is left
    // alone.
    player_.tap(Text::WatchAd);
    readToast(Thing::mention(say("seconds before", "giây trước khi")), "cool-down");
    checkBalance();
}

void Tour::installOffer() {
    player_.tap(Text::FreeCoin);
    player_.tap(say("Penalty Parade", "Vua Sút Phạt Đền"));
    player_.see(Text::Install);
    player_.photograph("offer");
    player_.tap(Text::Install);
    player_.await("the offer's page", [this] { return rig_.hasBrowserOpened(":7982/"); });
    // They show at the next login.
    coins_ += kOfferCoins;
}

}  // namespace tour
