#include "game/modules/view/friendly/FriendlyChallengeItem.h"

#include <algorithm>

#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/utils/DateUtil.h"

namespace dugout {

namespace {
constexpr int kChallengedYou = 102561;
constexpr int kYouWon = 102567;
constexpr int kYouLost = 50000233;
// A level score is told as a draw, not as a loss.
constexpr int kDrawn = 102568;
constexpr int kGot = 102563;
constexpr int kAddFriend = 102565;
constexpr int kChallengeBack = 50000504;
constexpr int kStatusStranger = 2;
constexpr double kLineSize = 24, kSmallestSize = 18;
}  // namespace

void FriendlyChallengeItem::update(const std::any& value) {
    const auto* entry = std::any_cast<Value>(&value);
    if (!entry) return;
    // The parts are made on the first entry: the list makes rows before they are shared.
    if (!bg_) build("friendMatch_btn_usual", LanguageBag::getWords(kChallengeBack));
    const Value& e = *entry;
    setEntry(e, e["logoId"].asInt(), e["figureurl"].asString());
    int mine = e["myScore"].asInt();
    int theirs = e["friendScore"].asInt();
    bool won = mine > theirs;
    // The nickname is the other player's own text: it is laid out as plain text, never as markup. The line
    // ends short of the right-hand slot: where the row is narrow, its three parts take a smaller size.
    line1_->setFontSize(kLineSize);
    line1_->setText(e["nickName"].asString() + LanguageBag::getWords(kChallengedYou));
    auto score = pkdraw::text(extra_.get(), 0, 8, 80, 32, std::to_string(mine) + ":" + std::to_string(theirs),
                              kLineSize, 0xFF5A4A, true);
    verdict_ = LanguageBag::getWords(won ? kYouWon : mine == theirs ? kDrawn : kYouLost);
    auto result = pkdraw::text(extra_.get(), 0, 8, 120, 32, verdict_, kLineSize, won ? 0x5FE07F : 0xB5C7DC, true);
    const double room = layout_.slotX - 6 - line1_->x();
    auto needed = [&] { return line1_->textWidth() + score->textWidth() + result->textWidth() + 8; };
    for (double size = kLineSize - 1; needed() > room && size >= kSmallestSize; --size)
        for (auto* part : {line1_.get(), score.get(), result.get()}) part->setFontSize(static_cast<float>(size));
    score->setX(line1_->x() + line1_->textWidth() + 4);
    result->setX(score->x() + score->textWidth() + 4);
    line2_->setText(DateUtil::transformDateToMDHM(e["createTime"].asInt64()));
    if (won) {
        // The coin line ends where it ends on a full row, or follows the date where the row is too narrow.
        auto got =
            pkdraw::text(extra_.get(), 0, 46, 80, 30, LanguageBag::getWords(kGot), 20, 0xDCE6F5, false, HAlign::Right);
        const double gotRight = std::max(layout_.coinX + 80, line2_->x() + line2_->textWidth() + 8 + got->textWidth());
        got->setX(gotRight - 80);
        auto coin = pkdraw::image(extra_.get(), "maingoldicon", gotRight + 2, 47);
        coin->setWidth(28);
        coin->setHeight(28);
        pkdraw::text(extra_.get(), gotRight + 32, 46, 90, 30, std::to_string(e["getFp"].asInt()), 20, 0xFFD34D, true);
    }
    if (e["status"].asInt() == kStatusStranger) {
        showButtonOnly("friendMatch__addFriend_btn", LanguageBag::getWords(kAddFriend));
    } else if (mine != 0 || theirs != 0) {
        showChallengeOrWait(e["beginPkTime"].asInt64(), e["online"].asBool());
    } else {
        showScore(mine, theirs);
    }
}

void FriendlyChallengeItem::onRowTap() {
    FriendlyMatchView::lookTeam(data()["teamId"].asInt());
}

void FriendlyChallengeItem::onHeadTap() {
    FriendlyMatchView::lookTeam(data()["teamId"].asInt());
}

void FriendlyChallengeItem::onButton() {
    int teamId = data()["teamId"].asInt();
    if (data()["status"].asInt() == kStatusStranger) {
        FriendlyMatchView::befriend(teamId);
    } else {
        FriendlyMatchView::challenge(teamId);
    }
}

}  // namespace dugout
