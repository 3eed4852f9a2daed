/*
 * Fills an opponents row from one server entry and picks what stands in its right-hand slot.
 * update stores the entry through setEntry, and the taps later read their club ids back from it,
 * so they act on whichever entry the row holds at that moment.
 */
#include "game/modules/view/friendly/FriendlyMatchItem.h"

#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"

namespace dugout {

namespace {
constexpr int kChallenge = 101425;
}  // namespace

void FriendlyMatchItem::update(const std::any& value) {
    const auto* entry = std::any_cast<Value>(&value);
    if (!entry) return;
    // The parts are made on the first entry: the list makes rows before they are shared.
    if (!bg_) build("friendMatch_btn_usual", LanguageBag::getWords(kChallenge));
    const Value& e = *entry;
    setEntry(e, e["logoId"].asInt(), e["figureurl"].asString());
    line1_->setText(LanguageBag::levelText(e["grade"].asInt()) + " " + e["frdTlName"].asString());
    line2_->setText(e["frdName"].asString());
    right2_->setText(std::to_string(e["cap"].asInt()));
    int mine = e["myScore"].asInt();
    int theirs = e["frdScore"].asInt();
    // 0:0 is taken as a pair with no result yet, so it leads to the challenge or the wait; 1:0
    // shows as a score.
    if (mine == 0 && theirs == 0) {
        showChallengeOrWait(e["beginPkTime"].asInt64(), e["online"].asBool());
    } else {
        showScore(mine, theirs);
    }
}

void FriendlyMatchItem::onRowTap() {
    FriendlyMatchView::lookTeam(data()["teamId"].asInt());
}

void FriendlyMatchItem::onHeadTap() {
    FriendlyMatchView::lookTeam(data()["frdId"].asInt());
}

void FriendlyMatchItem::onButton() {
    FriendlyMatchView::challenge(data()["frdId"].asInt());
}

}  // namespace dugout
