#include "game/modules/view/friendly/FriendlyChallengeItem.h"

#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/utils/DateUtil.h"

namespace dugout {

namespace {
constexpr int kChallengedYou = 102561;
constexpr int kYouWon = 102567;
constexpr int kYouLost = 50000233;
constexpr int kGot = 102563;
constexpr int kAddFriend = 102565;
constexpr int kChallengeBack = 50000504;
constexpr int kStatusStranger = 2;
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
    // The nickname is the other player's own text: it is laid out as plain text, never as markup.
    line1_->setText(e["nickName"].asString() + LanguageBag::getWords(kChallengedYou));
    double x = line1_->x() + line1_->textWidth() + 4;
    auto score = pkdraw::text(extra_.get(), x, 8, 80, 32, std::to_string(mine) + ":" + std::to_string(theirs), 24,
                              0xFF5A4A, true);
    x += score->textWidth() + 4;
    pkdraw::text(extra_.get(), x, 8, 120, 32, LanguageBag::getWords(won ? kYouWon : kYouLost), 24,
                 won ? 0x5FE07F : 0xB5C7DC, true);
    line2_->setText(DateUtil::transformDateToMDHM(e["createTime"].asInt64()));
    if (won) {
        const double x2 = layout_.coinX;
        auto got =
            pkdraw::text(extra_.get(), x2, 46, 80, 30, LanguageBag::getWords(kGot), 20, 0xDCE6F5, false, HAlign::Right);
        auto coin = pkdraw::image(extra_.get(), "maingoldicon", x2 + 82, 47);
        coin->setWidth(28);
        coin->setHeight(28);
        pkdraw::text(extra_.get(), x2 + 112, 46, 90, 30, std::to_string(e["getFp"].asInt()), 20, 0xFFD34D, true);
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
