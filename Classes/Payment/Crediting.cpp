#include "Payment/Crediting.h"

#include "App/Application.h"
#include "Base/Dialog1Action.h"
#include "Loader/DataLoader.h"
#include "Loader/Query.h"
#include "Payment/Protocol.h"
#include "Res/Res.h"
#include "Utils/GameUtil.h"

namespace {

constexpr std::int64_t kRetryMs = 5000;

}  // namespace

void Crediting::onLogin(const std::string& player) {
    userId = player;
    shownRefusals.clear();
    hasLoggedInSinceSend = true;
    // The other two states lead here by themselves.
    if (chargeState == State::Idle || chargeState == State::Ready) getIdSuccess();
}

void Crediting::onQueued() {
    if (chargeState == State::Idle) getIdSuccess();
}

void Crediting::sendSuc() {
    if (chargeState == State::Ready) {
        send();
    } else if (chargeState == State::Waiting && Util::hasElapsed(lastChargeMs, kRetryMs)) {
        getIdSuccess();
    }
}

void Crediting::getIdSuccess() {
    auto purchases = ledger.paid().records();
    std::erase_if(purchases, [&](const PaidPurchase& paid) { return paid.userId != userId; });
    const auto next = turns.next(purchases);
    chargeState = next ? State::Ready : State::Idle;
    if (next) charge = *next;
}

void Crediting::send() {
    chargeState = State::Sending;
    lastChargeMs = Util::systemCurrentMilisecond();
    hasLoggedInSinceSend = false;
    const Query query = Query::game("chargemoney")
                            .add("tranid", charge.id)
                            .add("id", charge.userId)
                            .add("money", charge.coins)
                            .language()
                            .add("type", charge.type);
    DataLoader::loadData(
        query.url(), {}, [this] { onNotCredited(); }, [this](const char* json) { onReply(json); });
    GameUtil::logEvtFb("ChargeMoney", {"UserId", userId});
}

void Crediting::onReply(const char* json) {
    const ResultCheck result = getStatussendPlusBuy(json).value_or(ResultCheck());
    if (result.status == ResultCheck::kAccepted) {
        chargeState = State::Waiting;
        lastChargeMs = 0;
        const PaidPurchase credited = ledger.paid().find(result.sessionId).value_or(charge);
        ledger.removeIdSuccess(credited.id);
        showInBalance(credited.userId, result.amount);
    } else {
        onNotCredited();
        if (!shownRefusals.insert(charge.id).second) return;
    }
    application().addDialog(Dialog1Action::create(Res::getString(Text::Notice), result.message,
                                                  Res::getString(Text::Back)));
}

void Crediting::onNotCredited() {
    chargeState = State::Waiting;
    turns.noteSetback(charge.id);
}

void Crediting::showInBalance(const std::string& payer, std::int64_t amount) const {
    // A login that followed the request has brought a balance with the coins in it.
    if (hasLoggedInSinceSend) return;
    const auto& current = application().currentAccount;
    if (current && std::to_string(current->id) == payer)
        current->money += static_cast<double>(amount);
}
