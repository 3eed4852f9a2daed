/*
 * Builds the panel for one player card and decides, once while building, which of two tips it
 * carries. `create` sets up the clip and the tap area, then `init` adds pictures and texts in
 * drawing order, so a later one lies over an earlier one. With a null card `init` stops after the
 * background and the plate, and the stored pointers all stay null. Whoever reads the name,
 * strength, badge or tips must therefore allow for null.
 */
#include "game/modules/view/mainface/BestPlayerSP.h"

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/EquipManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"

namespace dugout {
namespace {
// The same id as `MainFaceBtnSp::kEquip`, so the equipment tip and the lock on the strip's
// equipment tile follow one gate.
constexpr int kEquipView = 4001;
constexpr int kChipTipText = 80000054;
// The bust is enlarged so that his face fills the panel's middle, with his chin just above the first tip
// and his shoulders running down to the plate: the tips sit on his shirt, clear of his face.
constexpr double kPortraitScale = 1.5, kPortraitShift = 31, kPortraitY = 16;
constexpr double kPlateY = 327;
// Where a portrait's chin falls, as a share of its height (the art draws every face alike).
constexpr double kChinShare = 158.0 / 200.0;
// Height of the portrait before scaling; `chinY` relies on it, so it has to match the art.
constexpr double kPortraitH = 200;
}  // namespace

std::shared_ptr<BestPlayerSP> BestPlayerSP::create(std::shared_ptr<DataModules::TeamPlayer> card) {
    auto panel = std::make_shared<BestPlayerSP>();
    panel->setName("bestPlayer");
    panel->setClipRect(Rectangle{0, 0, kWidth, kHeight});
    // A tap anywhere on the panel counts, also where nothing is drawn.
    UiFactory::creatQuad(panel.get(), 0, 0, kWidth + 1, kHeight, 0.0001, 0x000000, true);
    // `MainfaceView::openStatue` sets this again with the gate: 1 while the squad is locked, 0.98
    // once it is open.
    panel->setOpenScale(0.98);
    panel->init(card);
    return panel;
}

void BestPlayerSP::init(const std::shared_ptr<DataModules::TeamPlayer>& card) {
    teamplayer_ = card;
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("mainBestBg"));
    if (!card) {
        UiFactory::creatImage(this, 0, kPlateY, UiFactory::texture("mainBestPlate"));
        return;
    }
    portrait_ = ImageL::getInstance(Config::getPortraitResourceUrl("portrait" + std::to_string(card->logoId)));
    portrait_->setScale(kPortraitScale);
    portrait_->setPosition(-kPortraitShift, kPortraitY);
    portrait_->setTouchable(false);
    addChild(portrait_);
    // The shade starts at 327 - 50 = 277 and so overlaps the foot of the portrait, which ends at
    // 16 + 200 * 1.5 = 316, just above the plate.
    UiFactory::creatImage(this, 0, kPlateY - 50, UiFactory::texture("mainBestShade"));
    UiFactory::creatImage(this, 0, kPlateY, UiFactory::texture("mainBestPlate"));
    name_ = UiFactory::creatTextField(this, 4, kPlateY + 22, 200, 44, card->name(), 36, 0xFFFFFF, true, "center");
    name_->setAutoScale(true);
    name_->setWordWrap(false);
    name_->setAlpha(0.6);

    badge_ =
        UiFactory::creatImage(this, 40, kPlateY + 78, UiFactory::texture("pkinfoq_" + std::to_string(card->color())));
    badge_->setScale(1.4);
    pos_ = UiFactory::creatTextField(this, 40, kPlateY + 80, 46, 36, LanguageBag::getPostionStr(card->position), 26,
                                     0xFFFFFF, true, "center");
    cap_ = UiFactory::creatTextField(this, 96, kPlateY + 74, 110, 44, std::to_string(card->displayCapValue()), 38,
                                     0xFFD34D, true);
    cap_->setWordWrap(false);

    auto& gm = GameManager::getInstance();
    // Without a function manager the gate counts as open, but without the equipment or player
    // manager the tip concerned is left out. Each tip has its own fixed y, so the fragment tip
    // stands at 288 even when it is alone.
    bool equipOpen = !gm.funManager || !gm.funManager->getNotOpenReason(kEquipView);
    if (equipOpen && gm.equipManager && !gm.equipManager->getBagEquip().empty()) equipTip_ = addTip(253, "可添加装备");
    if (gm.playerManager && gm.playerManager->isHaveCanCompositionChip()) {
        chipTip_ = addTip(288, LanguageBag::getWords(kChipTipText));
    }
}

// The tip ignores touches, so that a tap on it still counts for the panel. The returned pointer is
// what `showsEquipTip` and `showsChipTip` test.
std::shared_ptr<Sprite> BestPlayerSP::addTip(double y, const std::string& text) {
    auto tip = std::make_shared<Sprite>();
    tip->setTouchable(false);
    UiFactory::creatImage(tip.get(), 0, 0, UiFactory::texture("mainTipBg"), false, 150);
    auto label = UiFactory::creatTextField(tip.get(), 0, 1, 150, 28, text, 22, 0x000000, false, "center");
    label->setAutoScale(true);
    tip->setPosition(4, y);
    addChild(tip);
    return tip;
}

// Gives 16 + 200 * 0.79 * 1.5 = 253, which is also the y of the equipment tip in `init`. That y is
// a literal there, so a change to the portrait's place or scale has to be carried over by hand.
double BestPlayerSP::chinY() {
    return kPortraitY + kPortraitH * kChinShare * kPortraitScale;
}

bool BestPlayerSP::showsEquipTip() const {
    return equipTip_ != nullptr;
}

bool BestPlayerSP::showsChipTip() const {
    return chipTip_ != nullptr;
}

// The portrait is null on an empty panel.
void BestPlayerSP::onDispose() {
    if (portrait_) portrait_->clear();
    BaseSprint::onDispose();
}

}  // namespace dugout
