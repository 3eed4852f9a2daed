/*
 * Draws the formation in use as dots on a small pitch and redraws them when the lineup changes.
 * `build` writes the texts once, places the dots and registers for `UPDATE_LINEUP`; the event then
 * runs `placeDots` again through `update`. Formations and slots count from 1 throughout, while the
 * position table counts from 0, and `dotPosition` converts between them. The dot images are kept
 * by slot and reused, so repeated events add no further children for a slot that has had one.
 */
#include "game/modules/view/mainface/LineupSp.h"

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {
namespace {
constexpr int kFormationText = 107690;
// In formation order, read with the formation less 1.
constexpr int kFormationNames[3] = {101300, 101301, 101302};
}  // namespace

const std::array<std::array<LineupSp::Point, 11>, 3> LineupSp::linePostion = {{
    {{{124, 78},
      {83, 61},
      {108, 61},
      {140, 61},
      {163, 61},
      {124, 49},
      {98, 38},
      {150, 38},
      {124, 26},
      {105, 14},
      {141, 15}}},
    {{{124, 78},
      {89, 61},
      {108, 61},
      {138, 61},
      {158, 61},
      {91, 36},
      {111, 36},
      {138, 36},
      {155, 36},
      {114, 15},
      {134, 15}}},
    {{{124, 78},
      {80, 61},
      {106, 61},
      {144, 61},
      {167, 61},
      {125, 53},
      {91, 32},
      {111, 32},
      {138, 32},
      {156, 32},
      {123, 15}}},
}};

// An unknown formation falls back to 1, and a slot outside 1 to 11 gives the origin. For example,
// formation 2 and slot 6 read row 1, entry 5, which is {91, 36}.
LineupSp::Point LineupSp::dotPosition(int formation, int slot) {
    if (formation < 1 || formation > 3) formation = 1;
    if (slot < 1 || slot > 11) return {0, 0};
    return linePostion[formation - 1][slot - 1];
}

std::shared_ptr<LineupSp> LineupSp::create() {
    auto pitch = std::make_shared<LineupSp>();
    pitch->build();
    return pitch;
}

void LineupSp::build() {
    setName("lineupPitch");
    setTouchable(false);
    auto& gm = GameManager::getInstance();
    int formation = gm.playerManager ? gm.playerManager->team->currLineup : 1;
    // Keeps the index inside the table with the same fallback as `dotPosition`: a formation of 0
    // or 4 takes the first name.
    int nameIndex = formation >= 1 && formation <= 3 ? formation - 1 : 0;
    // The title stands in two lines beside the pitch; the formation and its level run along the foot.
    titleTxt_ = UiFactory::creatTextField(this, 5, 6, 64, 90, "球队阵容", 30, 0xFFFFFF, true, "center");
    titleTxt_->setWordWrap(true);
    lineupTxt_ = UiFactory::creatTextField(
        this, 8, 95, 124, 24,
        LanguageBag::getWords(kFormationText, {LanguageBag::getWords(kFormationNames[nameIndex])}), 20, 0xFFFFFF,
        false);
    lineupTxt_->setAlpha(0.7);
    lineupTxt_->setWordWrap(false);
    int grade = gm.lineupManager ? gm.lineupManager->getLineGrade(formation) : 1;
    gradeTxt_ =
        UiFactory::creatTextField(this, 128, 95, 56, 24, LanguageBag::levelText(grade), 20, 0xFFD34D, true, "right");
    placeDots();
    EventDrive::registerEvent(LineUpManager::UPDATE_LINEUP, EventHandler(this, &LineupSp::update));
}

// Hides all dots first and then shows those of the filled slots, so a slot whose player has left
// needs no separate check. Without a player manager it returns before that and the dots stay as
// they are.
void LineupSp::placeDots() {
    auto& pm = GameManager::getInstance().playerManager;
    if (!pm) return;
    int formation = pm->team->currLineup;
    // The dots follow the filled places: one emptied since the last look hides, one filled gets a dot.
    for (auto& dot : imgList_) {
        if (dot) dot->setVisible(false);
    }
    for (const auto& card : pm->teamPlayerList) {
        int slot = card->currPosition;
        // Cards outside the eleven places get no dot; the check also keeps the index within
        // `imgList_`, whose entry 0 stays unused.
        if (slot < 1 || slot > 11) continue;
        auto texture = UiFactory::texture("small_pkinfoq_" + std::to_string(card->color()));
        // A reference, so that a newly created image is stored in `imgList_` and found again at
        // the next event. If the new quality has no texture, an existing dot keeps its old one.
        auto& dot = imgList_[slot];
        if (!dot)
            dot = UiFactory::creatImage(this, 0, 0, texture);
        else if (texture)
            dot->setTexture(texture);
        auto p = dotPosition(formation, slot);
        dot->setPosition(p.x, p.y);
        dot->setVisible(true);
    }
}

void LineupSp::update(const EventPayload&) {
    placeDots();
}

// A slot that was filled once and then emptied still returns its image, hidden, so callers who
// want to know whether a dot shows must also look at its visibility.
Image* LineupSp::dot(int slot) const {
    return slot >= 1 && slot <= 11 ? imgList_[slot].get() : nullptr;
}

void LineupSp::onDispose() {
    // Has to name the same event and method as the registration in `build`.
    EventDrive::removeEvent(LineUpManager::UPDATE_LINEUP, EventHandler(this, &LineupSp::update));
    BaseSprint::onDispose();
}

}  // namespace dugout
