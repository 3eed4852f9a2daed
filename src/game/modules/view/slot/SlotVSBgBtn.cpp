/*
 * Builds the panel with placeholder texts and empty crests, fills it from a schedule, and clears
 * the crests on closing. create has to come first, since enter and close use the children it makes
 * without checking them. The bet button needs nothing from the panel: it asks SlotManager for the
 * club's entries, and the machine screen opens when they arrive.
 */
#include "game/modules/view/slot/SlotVSBgBtn.h"

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/slot/SlotManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/utils/DateUtil.h"

namespace dugout {

std::shared_ptr<SlotVSBgBtn> SlotVSBgBtn::create() {
    auto panel = std::make_shared<SlotVSBgBtn>();
    auto* p = panel.get();
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("slotVSBg"), false, kW, kH);
    UiFactory::creatImage(p, (kW - 90) / 2, 60, UiFactory::texture("slotVS"), false, 90, 72);
    auto logo = [p](double x) {
        auto img = ImageL::getInstance();
        img->setShownSize(110, 110);
        img->setPosition(x, 34);
        p->addChild(img);
        return img;
    };
    // Crests at 40 and 330 are centred on 95 and 385, as are the 170 wide names at 10 and 300.
    panel->home_ = logo(40);
    panel->away_ = logo(kW - 150);
    panel->homeName_ = UiFactory::creatTextField(p, 10, 150, 170, 32, LanguageBag::getWords(TextId{105501}), 22,
                                                 0xFFFFFF, true, "center");
    panel->awayName_ = UiFactory::creatTextField(p, kW - 180, 150, 170, 32, LanguageBag::getWords(TextId{105501}), 22,
                                                 0xFFFFFF, true, "center");
    panel->homeName_->setAutoScale(true);
    panel->awayName_->setAutoScale(true);
    panel->time_ = UiFactory::creatTextField(p, (kW - 200) / 2, 150, 200, 32, LanguageBag::getWords(TextId{105500}), 20,
                                             0xFFD34D, false, "center");
    panel->time_->setName("beginTime");
    UiFactory::creatButton(p, (kW - 200) / 2, 204, UiFactory::texture("betBtn"),
                           ButtonL::Click::bind(p,
                                                [] {
                                                    // The manager is looked up at the click, not when
                                                    // the panel is built; without one the button does
                                                    // nothing.
                                                    if (auto& slot = GameManager::getInstance().slotManager)
                                                        slot->getMyBetInfo();
                                                }))
        ->setName("bet");
    return panel;
}

void SlotVSBgBtn::enter(const Value& schedule) {
    // Without a schedule the panel keeps what it already shows.
    if (!schedule.isObject()) return;
    home_->updateTextureByUrl(Config::getLoadResourceUrl("t_" + schedule["homeTeamId"].asString()));
    away_->updateTextureByUrl(Config::getLoadResourceUrl("t_" + schedule["awayTeamId"].asString()));
    homeName_->setText(schedule["homeTeamName"].asString());
    awayName_->setText(schedule["awayTeamName"].asString());
    // quizStartTime is in seconds, so it goes through startMs, which also keeps an extreme value
    // from overflowing.
    time_->setText(DateUtil::transformDateToMDHM(SlotManager::startMs(schedule)));
}

// Only the crests are cleared; the names and the time keep their last texts until enter writes new
// ones.
void SlotVSBgBtn::close() {
    home_->clear();
    away_->clear();
}

}  // namespace dugout
