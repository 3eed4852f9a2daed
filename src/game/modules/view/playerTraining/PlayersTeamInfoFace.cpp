/*
 * Draws the title and the two purse figures, and keeps the figures current by listening for the
 * team update event. The event's payload is ignored: each update reads both balances again from
 * the player manager's team. The two plus buttons share one click handler, which tells them apart
 * by the id given to each button. The listener is registered at the end of the build and removed
 * on disposal.
 */
#include "game/modules/view/playerTraining/PlayersTeamInfoFace.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr std::string_view kTeamEvent = "playerManager_update_team";
constexpr std::int64_t kTextTitle = 102252;
}  // namespace

std::shared_ptr<PlayersTeamInfoFace> PlayersTeamInfoFace::create() {
    auto bar = std::make_shared<PlayersTeamInfoFace>();
    bar->build();
    return bar;
}

void PlayersTeamInfoFace::build() {
    setName("training.clubBar");
    // The title keeps to the window's left edge and the purses to its right, in a window that cuts the
    // stage's sides as in one that does not.
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("trainingbg_9"));
    UiFactory::creatTextField(this, Core::leftEdge(24), 12, 300, 40, LanguageBag::getWords(kTextTitle), 32, 0xFFFFFF,
                              true);
    UiFactory::creatImage(this, Core::rightEdge(600), 10, UiFactory::texture("maingoldicon"));
    fp_ = UiFactory::creatTextField(this, Core::rightEdge(648), 16, 150, 32, "", 24, 0xFFE27A, true);
    fp_->setAutoScale(true);
    // The Value given here comes back to onPlus as its id, so each button must carry its own
    // constant.
    auto shop = UiFactory::creatButton(this, Core::rightEdge(800), 12, UiFactory::texture("mainaddBtn"),
                                       ButtonL::Click(this, &PlayersTeamInfoFace::onPlus), {}, Value(kShopButton));
    shop->setName("training.shop");
    UiFactory::creatImage(this, Core::rightEdge(860), 10, UiFactory::texture("mainmoneyicon"));
    fk_ = UiFactory::creatTextField(this, Core::rightEdge(908), 16, 150, 32, "", 24, 0xFFFFFF, true);
    fk_->setAutoScale(true);
    auto recharge =
        UiFactory::creatButton(this, Core::rightEdge(1060), 12, UiFactory::texture("mainaddBtn"),
                               ButtonL::Click(this, &PlayersTeamInfoFace::onPlus), {}, Value(kRechargeButton));
    recharge->setName("training.recharge");
    EventDrive::registerEvent(kTeamEvent, EventHandler(this, &PlayersTeamInfoFace::onTeam));
    // The event only reports later changes, so the first figures are read here.
    refresh();
}

// The team is dereferenced without a test, so the player manager must already hold one when the
// bar is built.
void PlayersTeamInfoFace::refresh() {
    const auto& team = *gm.playerManager->team;
    fp_->setText(std::to_string(team.fp));
    fk_->setText(std::to_string(team.fk));
}

void PlayersTeamInfoFace::onTeam(const EventPayload&) {
    refresh();
}

// Id 15 opens the shop on prop 192; any other id goes to the recharge. A port that has not been
// set makes the tap do nothing.
void PlayersTeamInfoFace::onPlus(const Value& id) {
    auto& ports = gm.playerManager->ports;
    if (id.asInt() == kShopButton) {
        if (ports.openShop) ports.openShop(kCoinPackProp);
    } else if (ports.recharge) {
        ports.recharge();
    }
}

void PlayersTeamInfoFace::onDispose() {
    // The handler must name the same object and method as in build to match the registration, and
    // it goes before the base class tears the bar down.
    EventDrive::removeEvent(kTeamEvent, EventHandler(this, &PlayersTeamInfoFace::onTeam));
    BaseSprint::onDispose();
}

}  // namespace dugout
