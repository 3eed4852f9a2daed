#include "game/modules/view/charge/NextVipLine.h"

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/VipCofData.h"
#include "game/manager/PlayerManager.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/StringUtil.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {

constexpr TextId kTopVip{105070};
// The game's own words ("在充值" and the 13 blanks after it) as they stand; the run of blanks keeps the place
// of the coupon icon.
constexpr TextId kNextVip{105071};
constexpr double kSize = 24, kWidth = 1136;

}  // namespace

std::string NextVipLine::text(int vip, int chargeTotal) {
    if (vip >= VipCofData::MAX_LEVEL) return LanguageBag::getWords(kTopVip);
    return StringUtil::format(LanguageBag::getWords(kNextVip),
                              {Value(VipCofData::getNextLevelMoney(vip, chargeTotal)), Value(vip + 1)});
}

void NextVipLine::add(DisplayObjectContainer& screen, double y) {
    int vip = 0, chargeTotal = 0;
    auto& gm = GameManager::getInstance();
    if (gm.playerManager && gm.playerManager->team) {
        vip = gm.playerManager->team->vip;
        chargeTotal = gm.playerManager->team->chargeTotal;
    }
    auto line =
        UiFactory::creatTextField(&screen, 0, y, kWidth, 40, text(vip, chargeTotal), kSize, 0xFFFFFF, true, "center");
    line->setName("nextVip");
    if (vip >= VipCofData::MAX_LEVEL) return;
    // The icon stands in the middle of the run of blanks after the first word, wherever the centred line
    // begins. A width is measured up to a figure set after the text, since a line's trailing blanks take no room.
    const std::string whole = LanguageBag::getWords(kNextVip);
    const std::size_t leadEnd = whole.find(' ');
    const std::size_t blanksEnd = whole.find_first_not_of(' ', leadEnd);
    auto measure = UiFactory::creatTextField(&screen, 0, 0, kWidth, 40, "0", kSize, 0xFFFFFF, true);
    const double figure = measure->textWidth();
    auto widthTo = [&](std::size_t end) {
        measure->setText(whole.substr(0, end) + "0");
        return measure->textWidth() - figure;
    };
    const double middle = (widthTo(leadEnd) + widthTo(blanksEnd)) / 2;
    measure->removeFromParent();
    const double lineLeft = (kWidth - line->textWidth()) / 2;
    UiFactory::creatImage(&screen, lineLeft + middle - 16, y + 4, UiFactory::texture("mainmoneyicon"), false, 32, 32);
}

}  // namespace dugout
