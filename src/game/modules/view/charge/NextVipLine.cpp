#include "game/modules/view/charge/NextVipLine.h"

#include "game/core/GameManager.h"
#include "game/gameConfigData/VipCofData.h"
#include "game/manager/PlayerManager.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/StringUtil.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {

constexpr const char* kTopVip = "你已达到贵族5级";
// The run of blanks after the first word keeps the place of the coupon icon.
constexpr const char* kLead = "在充值";
constexpr const char* kNextVip = "在充值             {0} 可获得 贵族{1} 特权";
constexpr double kSize = 24, kWidth = 1136;

}  // namespace

std::string NextVipLine::text(int vip, int chargeTotal) {
    if (vip >= VipCofData::MAX_LEVEL) return kTopVip;
    return StringUtil::format(kNextVip, {Value(VipCofData::getNextLevelMoney(vip, chargeTotal)), Value(vip + 1)});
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
    auto lead = UiFactory::creatTextField(&screen, 0, 0, 200, 40, kLead, kSize, 0xFFFFFF, true);
    double leadWidth = lead->textWidth();
    lead->removeFromParent();
    double lineLeft = (kWidth - line->textWidth()) / 2;
    UiFactory::creatImage(&screen, lineLeft + leadWidth + 8, y + 4, UiFactory::texture("mainmoneyicon"), false, 32, 32);
}

}  // namespace dugout
