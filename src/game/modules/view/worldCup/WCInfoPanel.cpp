/*
 * Keeps what is the same for every team apart from what changes. The constructor draws the
 * background, the headings, four slots and their stamps once; show() empties one layer, items_,
 * and refills it with the given team's prizes, then switches the stamps. It can therefore be
 * called again for another team without rebuilding the frame.
 */
#include "game/modules/view/worldCup/WCInfoPanel.h"

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/WorldCupManager.h"
#include "game/modules/view/worldCup/WCAward.h"
#include "game/modules/view/worldCup/WCCommon.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr TextId kHeading{50000105}, kSubHeading{50000106}, kPrizeOf{50000107}, kNeeded{50000108};
constexpr TextId kSlotLabels[] = {{50000101}, {50000102}, {50000103}, {50000104}};
// The slots start at x 158, 366, 574 and 782; each takes 190 of its 208 px, which leaves 18 px
// between them.
constexpr double kX = 118, kY = 80, kSlotX = kX + 40, kSlotY = kY + 190, kSlotPitch = 208, kSlotW = 190;
constexpr double kBadge = 110;
}  // namespace

WCInfoPanel::WCInfoPanel() {
    UiFactory::creatImage(this, kX, kY, UiFactory::texture("wc_info_bg"));
    // The screen closes the panel by a tap anywhere on its overlay; the button only shows how.
    UiFactory::creatImage(this, kX + 900 - 70, kY + 8, UiFactory::texture("containerclosebtn"));
    UiFactory::creatTextField(this, kX + 250, kY + 20, 400, 40, LanguageBag::getWords(kHeading), 30, 0xFFE27A, true,
                              "center");
    UiFactory::creatTextField(this, kX + 250, kY + 60, 400, 28, LanguageBag::getWords(kSubHeading), 20, 0x9FB4D6, false,
                              "center");
    for (int k = 0; k < 4; ++k) {
        const double x = kSlotX + k * kSlotPitch;
        UiFactory::creatImage(this, x, kSlotY, UiFactory::texture("wc_info_award_bg"));
        UiFactory::creatTextField(this, x, kSlotY + 8, kSlotW, 28, LanguageBag::getWords(kSlotLabels[k]), 20, 0xFFFFFF,
                                  true, "center");
        UiFactory::creatImage(this, x + (kSlotW - kBadge) / 2, kSlotY + 40, UiFactory::texture("wc_award_badge"), false,
                              kBadge, kBadge);
    }
    // The order of adding is the drawing order: the prizes lie over the badges made above and
    // under the stamps made below.
    items_ = std::make_shared<Sprite>();
    addChild(items_);
    for (int k = 0; k < 4; ++k) {
        auto stamp = UiFactory::creatImage(this, kSlotX + k * kSlotPitch + kSlotW - 86, kSlotY + 62,
                                           UiFactory::texture("wc_info_get"));
        stamp->setVisible(false);
        stamp->setName("wc_info_got" + std::to_string(k + 1));
        stamps_.push_back(stamp);
    }
}

void WCInfoPanel::show(const WCTeamInfo& c, int max) {
    items_->removeChildren(0, -1, true);
    auto* layer = items_.get();
    // With no awards an empty string is converted instead of reading award[0]. A logo id of 5
    // gives the picture "wc_5_2".
    const int logo = WCAward::getLogoId(Value(c.award.empty() ? std::string() : c.award[0]).asInt());
    worldcup::namedImage(layer, "wc_" + std::to_string(logo) + "_2", kX + 40, kY + 24, 140, 140);
    UiFactory::creatTextField(layer, kX + 200, kY + 100, 500, 36, c.name + LanguageBag::getWords(kPrizeOf), 26,
                              0xFFFFFF, true, "center")
        ->setName("wc_info_team");
    // The text takes two names, so a team with fewer than two required players gets no such line.
    if (c.needPIds.size() >= 2) {
        auto names =
            WorldCupManager::getPlayerName(gm.playerManager ? gm.playerManager->playerBaseData : nullptr, c.needPIds);
        UiFactory::creatTextField(layer, kX + 200, kY + 140, 500, 28,
                                  LanguageBag::getWords(kNeeded, {Value(names[0]), Value(names[1])}), 20, 0xFFE27A,
                                  true, "center")
            ->setName("wc_info_need");
    }
    for (int k = 1; k <= 3; ++k) {
        const double x = kSlotX + (k - 1) * kSlotPitch;
        // k is the number of the title; one without a prize leaves its slot with just the label
        // and the badge.
        auto prize = WCAward::getChampionAward(c, k);
        if (!prize) continue;
        if (!prize->picture.empty()) {
            // Centred on the 110 px badge: at scale 1 the picture is 86 px and starts 12 px inside
            // the edge, at scale 0.5 it is 43 px and starts 33.5 px inside.
            const double size = 86 * prize->scale;
            worldcup::namedImage(layer, prize->picture, x + (kSlotW - size) / 2, kSlotY + 40 + (kBadge - size) / 2,
                                 size, size);
        }
        if (!prize->line1.empty())
            UiFactory::creatTextField(layer, x + 4, kSlotY + 156, kSlotW - 8, 26, prize->line1, 18, 0x9FE6FF, true,
                                      "center")
                ->setAutoScale(true);
        if (!prize->line2.empty())
            UiFactory::creatTextField(layer, x + 4, kSlotY + 184, kSlotW - 8, 26, prize->line2, 18, 0xFFE27A, true,
                                      "center")
                ->setAutoScale(true);
    }
    // The fourth and later titles: fragments, shown only for a player of the catalogue.
    WCAward::addFragmentCard(*layer, WCAward::fragments(c), kSlotX + 3 * kSlotPitch + kSlotW / 2, kSlotY + 44);
    // Sets each stamp either way, so those of the team shown before go out too: max 0 shows none,
    // 2 the first two, 6 all four.
    for (int k = 1; k <= 4; ++k) stamps_[static_cast<std::size_t>(k - 1)]->setVisible(k <= max);
}

}  // namespace dugout
