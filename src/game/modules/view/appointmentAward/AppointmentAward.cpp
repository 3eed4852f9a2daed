#include "game/modules/view/appointmentAward/AppointmentAward.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/StartViewManger.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "services/TeamService.h"

namespace dugout {

namespace {
constexpr double kBgW = 640, kBgH = 420;
constexpr double kBgX = (1136 - kBgW) / 2, kBgY = (640 - kBgH) / 2;
}  // namespace

void AppointmentAward::show() {
    auto& views = GameManager::getInstance().viewManager;
    if (views) views->openView(UIType::APPOINTMENT_AWARD_VIEW, false);
}

AppointmentAward::AppointmentAward() : BaseView(UIType::APPOINTMENT_AWARD_VIEW) {
    setName("appointmentAward");
    addAtlas("appointmentAward");
    isDestroyAts = true;
}

void AppointmentAward::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    UiFactory::creatImage(this, kBgX, kBgY, UiFactory::texture("appointmentAwardBg"));
    UiFactory::creatImage(this, kBgX + (kBgW - 480) / 2, kBgY + 18, UiFactory::texture("appointmentTitle"));
    UiFactory::creatImage(this, kBgX + (kBgW - 140) / 2, kBgY + 100, UiFactory::texture("appointmentGift"));
    UiFactory::creatTextField(this, kBgX + 40, kBgY + 244, kBgW - 80, 40, "感谢预约，这份开服好礼请收下！", 26,
                              0xFFF4B0, false, "center");
    auto take =
        UiFactory::creatButton(this, kBgX + (kBgW - 280) / 2, kBgY + 300, UiFactory::texture("appointmentAwardBtn"),
                               Callback<const Value&>(this, &AppointmentAward::onTake));
    take->setName("take");
}

void AppointmentAward::onTake(const Value&) {
    if (!NetManager::teamService) return;
    // Departs from the bare request: the award's coins and coupons are shown as they arrive, in the reward
    // layer as the week pack's are, rather than only counting up on the top bar.
    if (gm.flyManager) gm.flyManager->flyType = 2;
    NetManager::teamService->receiveOrderUserAward(ServiceManager::Reply(this, &AppointmentAward::onGranted),
                                                   ServiceManager::Reply(this, &AppointmentAward::onRefused));
}

// The server's update of the club clears the flag after a granted award.
void AppointmentAward::onGranted(const Value&) {
    leave();
}

// A refused award is silent, and not offered again this session.
void AppointmentAward::onRefused(const Value&) {
    if (gm.playerManager) gm.playerManager->team->isOldPlayer = 0;
    leave();
}

void AppointmentAward::leave() {
    if (gm.viewManager) gm.viewManager->closeView(viewId);
    if (auto& popups = gm.startViewManger) popups->open();
}

}  // namespace dugout
