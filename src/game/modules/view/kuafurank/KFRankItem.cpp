/*
 * Draws one ladder row and starts a challenge from it. update fills the texts, picks colours and
 * background from the rank, and decides whether the row takes taps; click then checks the ladder's
 * current state again before it starts a match. Both read the player's own rank from the shared
 * ladder manager, so a row reflects that rank as it stood at its last update.
 */
#include "game/modules/view/kuafurank/KFRankItem.h"

#include <cstdint>
#include <ctime>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/manager/KuaFuRanksManger.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/kuafurank/KuaFuRanksView.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"

namespace dugout {

KFRankItem::KFRankItem() {
    // The own row's frame is in every band's atlas.
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("kftmeitem1"), true);
    logo_ = ImageL::getInstance();
    logo_->setScale(0.5);
    logo_->setPosition(14, 13);
    addChild(logo_);
    label_ = UiFactory::creatTextField(this, 80, 8, 130, 30, "", 22, 0xFFE27A, true);
    name_ = UiFactory::creatTextField(this, 80, 38, 200, 32, "", 24, 0xFFFFFF, true);
    name_->setAutoScale(true);
    server_ = UiFactory::creatTextField(this, 290, 40, 130, 28, "", 20, 0xCFE0FF);
    cap_ = UiFactory::creatTextField(this, 420, 10, 170, 30, "", 24, 0xFFFFFF, true, "right");
    point_ = UiFactory::creatTextField(this, 420, 40, 170, 28, "", 22, 0x9FE6FF, false, "right");
}

int KFRankItem::bandOf(int rank) {
    if (rank <= 1000) return 0;
    if (rank > 5000) return 5;
    // Taking 1 off first keeps a full thousand in the band it closes: 2000 gives 1999 / 1000 = 1,
    // while 2001 gives 2.
    return (rank - 1) / 1000;
}

int KFRankItem::numberInBand(int rank) {
    const int band = bandOf(rank);
    if (band < 5) return rank - band * 1000;
    // The last band has no upper end, so its numbers start again every thousand: 5001 and 6001
    // both give 1, and 6000 gives 1000 instead of 0.
    const int n = rank % 1000;
    return n == 0 ? 1000 : n;
}

std::string KFRankItem::labelOf(int rank) {
    return std::string(kfttxtarr[bandOf(rank)]) + " " + std::to_string(numberInBand(rank));
}

void KFRankItem::update(int index, const std::shared_ptr<BattleNetTeam>& data, bool canClick) {
    // A handler set before the first update is kept; click is only the default.
    if (!clickFun) clickFun = Callback<>(this, &KFRankItem::click);
    currentData = data;
    // Without data the row keeps its old texts, but currentData is already empty, so click does
    // nothing.
    if (!data) return;
    logo_->updateTextureByUrl(CareerFrame::crestUrl(data->logoId));
    name_->setText(data->teamName);
    server_->setText(data->serverName);
    cap_->setText(std::to_string(data->cap));
    point_->setText("+" + std::to_string(data->point));
    // isCurrentServer has to be set before update, as the label is built only here.
    label_->setText(isCurrentServer ? std::string(kfttxtarr[6]) + " " + std::to_string(data->currentRanks)
                                    : labelOf(data->rank));
    auto& ladder = gm.kuaFuRanksManger;
    // With no ladder or no own team this is 0, which no positive rank is below, so such a row
    // takes no taps.
    const int own = ladder && ladder->myData.team ? ladder->myData.team->rank : 0;
    const int top = data->rank % 1000;
    // The player's own row is light: its texts are drawn dark. The medal rows shade from a light top to a
    // dark foot: their upper line is drawn dark and their lower one white.
    const bool medal = top >= 1 && top <= 3;
    // The medal look wins over the own-row look: a player ranked 1002 has top 2 and gets the medal
    // colours and background.
    const bool mine = data->rank == own && !medal;
    const std::uint32_t medalInk = top == 2 ? 0x1B2F52 : 0x4A2A00;
    name_->setColor(mine ? 0x000000 : 0xFFFFFF);
    label_->setColor(mine ? 0x8A5A12 : medal ? medalInk : 0xFFE27A);
    server_->setColor(mine ? 0x1B2F52 : medal ? 0xFFFFFF : 0xCFE0FF);
    cap_->setColor(mine ? 0x1B2F52 : medal ? medalInk : 0xFFFFFF);
    point_->setColor(mine ? 0x2F7FE0 : medal ? 0xFFFFFF : 0x9FE6FF);
    if (top >= 1 && top <= 3) {
        cap_->setText(HIDDEN_CAP);
        bgName_ = "kftitemrank" + std::to_string(top);
    } else if (data->rank == own) {
        bgName_ = "kftmeitem1";
    } else {
        bgName_ = "kftitem" + std::to_string(index);
    }
    bg_->setTexture(UiFactory::texture(bgName_));
    // Rows answer taps only while a better club heads the list: with the player first, none can be challenged.
    const bool headed = ladder && !ladder->myData.teamList.empty() && ladder->myData.teamList.front()->rank < own;
    // The scale is also the flag that takesTaps reads: below 1 means the row answers taps.
    setOpenScale(canClick && headed ? 0.9 : 1);
    setTouchable(canClick && headed);
}

void KFRankItem::click() {
    auto& ladder = gm.kuaFuRanksManger;
    if (!ladder || ladder->myData.teamList.empty() || !currentData) return;
    const int own = ladder->myData.team ? ladder->myData.team->rank : 0;
    // Lower numbers are better, so this turns away the player's own row as well as the clubs
    // behind it.
    if (currentData->rank >= own) {
        UpClew::addClew(ONLY_ABOVE);
        return;
    }
    if (KuaFuRanksView::inSettlement(Core::getServerTime())) {
        UpClew::addClew(KuaFuRanksView::settlementToast());
        return;
    }
    // Checked last, so the refill prompt comes up only for a club that could otherwise be
    // challenged now.
    if (!gm.playerManager || gm.playerManager->teamStat->battleNetChallengeCount <= 0) {
        KuaFuRanksView::refillPrompt();
        return;
    }
    ladder->startBattleNetMatch(currentData->rank, currentData->teamId, currentData->serverId);
}

void KFRankItem::onDispose() {
    currentData.reset();
    if (logo_) logo_->clear();
    BaseSprint::onDispose();
}

}  // namespace dugout
