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
// The run of blanks after the first word keeps the place of the coupon icon.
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
    // The icon stands in the blanks after the first word, wherever the centred line begins.
    // The first word is the line's text up to its first blank.
    const std::string whole = LanguageBag::getWords(kNextVip);
    auto lead =
        UiFactory::creatTextField(&screen, 0, 0, 200, 40, whole.substr(0, whole.find(' ')), kSize, 0xFFFFFF, true);
    double leadWidth = lead->textWidth();
    lead->removeFromParent();
    double lineLeft = (kWidth - line->textWidth()) / 2;
    UiFactory::creatImage(&screen, lineLeft + leadWidth + 8, y + 4, UiFactory::texture("mainmoneyicon"), false, 32, 32);
}

}  // namespace dugout
