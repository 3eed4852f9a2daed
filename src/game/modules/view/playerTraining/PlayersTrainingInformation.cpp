/*
 * Lays out the panel once and from then on redraws it from the training manager's state. The
 * public notifications all lead to refresh, which reads the main card, the vice cards and the
 * expected result and rewrites every part, so their order does not matter. After an upgrade the
 * panel is filled from the card handed in instead, with nothing planned. The card pictures are
 * made on first use, then hidden and shown again, and are disposed with their owner. The blinks
 * run on the main juggler, so they have to be removed by hand.
 */
#include "game/modules/view/playerTraining/PlayersTrainingInformation.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayersTrainingManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/playerTraining/PlayerPropertysInfo.h"
#include "game/modules/view/playerTraining/TrainingBarL.h"
#include "game/modules/view/playerTraining/TraningButtonAdvance.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

namespace {
constexpr std::int64_t kTextLevel = 102355;
constexpr std::int64_t kTextMaxLevel = 104950;
constexpr std::int64_t kTextExpGain = 104951;
constexpr std::int64_t kTextStrength = 104952;
constexpr std::int64_t kTextViceCount = 104954;
constexpr std::int64_t kTextCoins = 106850;
constexpr std::int64_t kTextCoupons = 106852;
constexpr std::int64_t kTextChooseMain = 104984;
constexpr std::uint32_t kGreen = 0x4CE87A;
constexpr std::uint32_t kSteadyGreen = 0x2FA65A;
constexpr std::uint32_t kGold = 0xFFD34D;
constexpr double kSlotX = 40, kSlotY = 72;
constexpr double kViceX = 18, kViceY = 402, kViceGap = 44;
// The upgrade dial, 150 units across, centred under the vice slots and ending a gap above the panel's foot.
constexpr double kDialScale = 0.8, kDialX = 130 - 75 * kDialScale, kDialY = 466;
constexpr double kRightX = 250;

std::string words(std::int64_t id) {
    return LanguageBag::getWords(id);
}
}  // namespace

// ---- vice slot ----

std::shared_ptr<TrainingViceCard> TrainingViceCard::create() {
    auto slot = std::make_shared<TrainingViceCard>();
    UiFactory::creatImage(slot.get(), 0, 0, UiFactory::texture("trainingbg_7"));
    return slot;
}

// The small card is borrowed the first time the slot is filled; later calls only give it new data
// and make it visible again.
void TrainingViceCard::show(std::shared_ptr<DataModules::TeamPlayer> card) {
    if (!card_) {
        card_ = NewPlayerCardPanel::borrow();
        card_->setScale(0.125);
        // viceSlotPoint adds the same offset of 1, so a flight ends exactly where this card
        // stands; change the two together.
        card_->setPosition(1, 1);
        card_->setTouchable(false);
        addChild(card_);
    }
    card_->setTeamPlayer(std::move(card), true, NewPlayerCardPanel::TYPE_EXP);
    card_->showMiddleExp();
    card_->setVisible(true);
}

// Only hides the card, which stays a child of the slot for the next show. A slot that was never
// filled has nothing to hide.
void TrainingViceCard::clear() {
    if (card_) card_->setVisible(false);
}

void TrainingViceCard::onDispose() {
    if (card_) card_->dispose();
    Sprite::onDispose();
}

// ---- panel ----

std::shared_ptr<PlayersTrainingInformation> PlayersTrainingInformation::create(Callback<> upgrade) {
    auto panel = std::make_shared<PlayersTrainingInformation>();
    panel->build(std::move(upgrade));
    return panel;
}

// Requires the manager to exist. onDispose tests the pointer itself instead of calling this.
PlayersTrainingManager& PlayersTrainingInformation::training() const {
    return *GameManager::getInstance().playersTrainingManager;
}

// Children added later are drawn above earlier ones, so the order of creation matters: the
// highlight lies over the slot, and each steady copy is made before the bright text that covers
// it.
void PlayersTrainingInformation::build(Callback<> upgrade) {
    setName("training.info");
    UiFactory::creatImage(this, 0, 62, UiFactory::texture("trainingPanel"))->setName("training.infoPanel");
    slot_ = UiFactory::creatButton(this, kSlotX, kSlotY, UiFactory::texture("trainingbg_18"),
                                   ButtonL::Click(this, &PlayersTrainingInformation::onSlot));
    slot_->setName("training.mainSlot");
    highlight_ = UiFactory::creatImage(this, kSlotX - 6, kSlotY - 6, UiFactory::texture("trainingbg_20"));
    highlight_->setVisible(false);

    level_ = UiFactory::creatTextField(this, kRightX, 72, 110, 34, "", 28, 0xFFFFFF, true);
    arrow_ = UiFactory::creatImage(this, kRightX + 110, 78, UiFactory::texture("trainingbg_5"));
    // The gain and the reachable level blink to nothing and back; a steady darker copy beneath each keeps the
    // figure readable at the faint end, so that the blink reads as a glow of the bright green over it.
    toLevelSteady_ = UiFactory::creatTextField(this, kRightX + 150, 72, 100, 34, "", 28, kSteadyGreen, true);
    toLevel_ = UiFactory::creatTextField(this, kRightX + 150, 72, 100, 34, "", 28, kGreen, true);
    bar_ = TrainingBarL::create("trainingbg_16", "trainingbg_15", "trainingbg_17", 202, 2, 3);
    bar_->setPosition(kRightX, 110);
    addChild(bar_);
    // Adds a label and returns the empty value field 110 units to its right; only the value is
    // kept, as the label never changes.
    auto labelled = [this](double y, std::int64_t label, std::uint32_t color) {
        UiFactory::creatTextField(this, kRightX, y, 110, 24, words(label), 18, 0xB8C6E0);
        return UiFactory::creatTextField(this, kRightX + 110, y, 150, 24, "", 18, color, true);
    };
    maxLevel_ = labelled(134, kTextMaxLevel, 0xFFFFFF);
    // Must share position and size with the value field that labelled makes on the next line, or
    // the two texts show as a double image.
    gainSteady_ = UiFactory::creatTextField(this, kRightX + 110, 158, 150, 24, "", 18, kSteadyGreen, true);
    gain_ = labelled(158, kTextExpGain, kGreen);
    cap_ = labelled(182, kTextStrength, kGold);
    props_ = PlayerPropertysInfo::create();
    props_->setPosition(kRightX, 214);
    addChild(props_);

    UiFactory::creatTextField(this, 18, 314, 220, 22, "需要消耗", 18, 0xFFE27A, true);
    fpLabel_ = UiFactory::creatTextField(this, 18, 336, 90, 22, words(kTextCoins), 18, 0xB8C6E0);
    fp_ = UiFactory::creatTextField(this, 108, 336, 130, 22, "", 18, kGold, true);
    fkLabel_ = UiFactory::creatTextField(this, 18, 358, 90, 22, words(kTextCoupons), 18, 0xB8C6E0);
    fk_ = UiFactory::creatTextField(this, 108, 358, 130, 22, "", 18, kGold, true);
    UiFactory::creatTextField(this, 18, 380, 120, 22, words(kTextViceCount), 18, 0xB8C6E0);
    count_ = UiFactory::creatTextField(this, 138, 380, 100, 22, "", 18, 0xFFFFFF, true);
    for (std::size_t i = 0; i < kViceSlots; ++i) {
        vice_[i] = TrainingViceCard::create();
        vice_[i]->setPosition(kViceX + kViceGap * static_cast<double>(i), kViceY);
        addChild(vice_[i]);
    }
    // The dial stands under the vice slots, inside the panel's rim: drawn at four fifths of its size in a holder,
    // since a press scales the dial itself.
    auto dial = std::make_shared<Sprite>();
    dial->setPosition(kDialX, kDialY);
    dial->setScale(kDialScale);
    addChild(dial);
    upgrade_ = TraningButtonAdvance::create(std::move(upgrade));
    dial->addChild(upgrade_);
    // refresh enables it once at least one vice card is chosen.
    upgrade_->setEnabled(false);
    // The built state: titles with placeholders, nothing chosen yet.
    props_->setTeamPlayer(nullptr);
    // Has to follow setTeamPlayer(nullptr), which writes the real titles into the rows and would
    // replace these placeholders.
    for (int i = 0; i < PlayerPropertysInfo::kRows; ++i) {
        props_->row(i).reflesh(words(104913) + ":", "");
    }
    // Departs from the placeholder rows on show until a main card is chosen: twelve bare "属性:" read as a
    // panel that failed to load. The panel says instead what the player does first, in the overlay's words.
    std::string hint = words(kTextChooseMain);
    // The text marks its line breaks with '|', which the field needs as newlines.
    std::replace(hint.begin(), hint.end(), '|', '\n');
    emptyHint_ = UiFactory::creatTextField(this, kRightX, 230, 260, 100, hint, 22, 0xDFE8F5, true, "center");
    emptyHint_->setName("training.emptyHint");
    props_->setVisible(false);
    for (auto* t : {fpLabel_.get(), fp_.get(), fkLabel_.get(), fk_.get()}) t->setVisible(false);
    arrow_->setVisible(false);
    toLevel_->setVisible(false);
    bar_->update(0, 0);
}

// Slot origin plus the card's offset inside it, (4, 1) in showCard: 40 + 4 and 72 + 1 give (44,
// 73).
Point PlayersTrainingInformation::mainSlotPoint() const {
    return {kSlotX + 4, kSlotY + 1};
}

// Index 2 gives x = 18 + 44 * 2 + 1 = 107 and y = 403.
Point PlayersTrainingInformation::viceSlotPoint(std::size_t index) const {
    return {kViceX + kViceGap * static_cast<double>(index) + 1, kViceY + 1};
}

// The panel picks no card itself; it raises the event and leaves the answer to whoever listens.
void PlayersTrainingInformation::onSlot(const Value&) {
    EventDrive::doEvent(PlayersTrainingManager::SHOW_TRAINING_DETAIL);
}

// Any earlier tween is dropped first, since refresh calls this again on the same targets: tweens
// would otherwise pile up, and a new one would start from a half-faded alpha.
void PlayersTrainingInformation::blink(const std::shared_ptr<DisplayObject>& target) {
    stopBlink(*target);
    target->setAlpha(1);
    auto t = Juggler::main().tween(target, 0.6);
    t->fadeTo(0);
    t->setReverse(true);
    t->setRepeatCount(0);
}

// Alpha goes back to 1 because a tween removed midway leaves its target at whatever faintness it
// had reached.
void PlayersTrainingInformation::stopBlink(DisplayObject& target) {
    Juggler::main().removeTweens(&target);
    target.setAlpha(1);
}

// Call this after the last change to either bright text, or the old figure shows through from
// beneath. The gain needs no visibility copied, as it is hidden by an empty text, while the
// reachable level is hidden by its flag and may keep an old number.
void PlayersTrainingInformation::matchSteadyCopies() {
    gainSteady_->setText(gain_->text());
    toLevelSteady_->setText(toLevel_->text());
    toLevelSteady_->setVisible(toLevel_->visible());
}

void PlayersTrainingInformation::showCard(const std::shared_ptr<DataModules::TeamPlayer>& card) {
    if (!card_) {
        card_ = NewPlayerCardPanel::borrow();
        card_->setScale(0.5);
        card_->setPosition(4, 1);
        // Touches must reach the slot button under the card, so that a filled slot can still be
        // tapped.
        card_->setTouchable(false);
        slot_->contents().addChild(card_);
    }
    card_->setTeamPlayer(card);
    card_->setVisible(true);
}

void PlayersTrainingInformation::showNewPlayerCardPanel() {
    refresh();
}

void PlayersTrainingInformation::heiNewPlayerCardPanel() {
    refresh();
}

void PlayersTrainingInformation::showViceCard() {
    refresh();
}

void PlayersTrainingInformation::clearViceCardInfo() {
    refresh();
}

// Works from the card passed in and asks the manager for nothing.
void PlayersTrainingInformation::upgradePlayerSucceed(const std::shared_ptr<DataModules::TeamPlayer>& card) {
    // The trained card, at rest: no gain, no costs, no vice cards until new ones are chosen.
    showCard(card);
    level_->setText(words(kTextLevel) + std::to_string(card->grade));
    cap_->setText(std::to_string(card->displayCapValue()));
    maxLevel_->setText(words(kTextLevel) + std::to_string(card->maxLevel));
    // A maxExp of 0 means there is no further experience to fill, so 1 of 1 draws a full bar and a
    // zero scale is avoided.
    bar_->update(card->maxExp == 0 ? 1 : card->exp, card->maxExp == 0 ? 1 : card->maxExp);
    stopBlink(*gain_);
    stopBlink(*toLevel_);
    gain_->setText("");
    arrow_->setVisible(false);
    toLevel_->setVisible(false);
    for (auto& v : vice_) v->clear();
    count_->setText("0/5");
    for (auto* t : {fpLabel_.get(), fp_.get(), fkLabel_.get(), fk_.get()}) t->setVisible(false);
    props_->setTeamPlayer(card);
    // The empty braces make an array of twelve zeros, which hides every gain.
    props_->refleshAddValue({});
    upgrade_->setEnabled(false);
    matchSteadyCopies();
}

void PlayersTrainingInformation::setPromptShown(bool shown) {
    // Kept as a field because refresh decides the hint's visibility again on each call and must
    // respect an open prompt.
    promptShown_ = shown;
    emptyHint_->setVisible(!training().teamPlayer() && !promptShown_);
}

void PlayersTrainingInformation::refresh() {
    auto& t = training();
    const auto& card = t.teamPlayer();
    props_->setVisible(card != nullptr);
    emptyHint_->setVisible(card == nullptr && !promptShown_);
    // Without a main card everything that depends on one is blanked, the slot's highlight blinks
    // to invite a choice, and the method returns before any line that reads the card.
    if (!card) {
        if (card_) card_->setVisible(false);
        highlight_->setVisible(true);
        blink(highlight_);
        level_->setText(words(kTextLevel));
        for (auto* f : {maxLevel_.get(), gain_.get(), cap_.get(), count_.get()}) f->setText("");
        for (auto* f : {fpLabel_.get(), fp_.get(), fkLabel_.get(), fk_.get()}) f->setVisible(false);
        bar_->update(0, 0);
        arrow_->setVisible(false);
        toLevel_->setVisible(false);
        props_->setTeamPlayer(nullptr);
        props_->refleshAddValue({});
        for (auto& v : vice_) v->clear();
        upgrade_->setEnabled(false);
        matchSteadyCopies();
        return;
    }
    showCard(card);
    stopBlink(*highlight_);
    highlight_->setVisible(false);
    level_->setText(words(kTextLevel) + std::to_string(card->grade));
    maxLevel_->setText(words(kTextLevel) + std::to_string(card->maxLevel));
    cap_->setText(std::to_string(card->displayCapValue()));
    const auto& vice = t.viceCardArr();
    // Runs over all five slots, not just the chosen cards, so that slots given up since the last
    // refresh are cleared.
    for (std::size_t i = 0; i < kViceSlots; ++i) {
        if (i < vice.size()) {
            vice_[i]->show(vice[i]);
        } else {
            vice_[i]->clear();
        }
    }
    count_->setText(std::to_string(vice.size()) + "/5");
    upgrade_->setEnabled(!vice.empty());

    const int reach = t.gradeExps();
    const int added = t.expendExe();
    if (card->maxExp == 0) {
        bar_->update(1, 1);
    } else if (added == 0) {
        bar_->update(card->exp, card->maxExp);
    } else {
        // Below the top level the bar is scaled by the level after the one reached; at the top
        // there is none, so the reached level itself is used. With maxLevel 30, a reach of 12 asks
        // for 13 and a reach of 30 asks for 30.
        const int scale = t.getGradeExp(reach >= card->maxLevel ? reach : reach + 1);
        bar_->update(card->exp, scale, added);
    }
    gain_->setText(added > 0 ? "+" + std::to_string(added) : "");
    const int fp = t.expendFp();
    const int fk = t.expendFk();
    fpLabel_->setVisible(fp > 0);
    fp_->setVisible(fp > 0);
    fp_->setText(std::to_string(fp));
    // The second cost appears only beside the first: when fp is 0, both rows stay hidden whatever
    // fk is.
    fkLabel_->setVisible(fk > 0 && fp > 0);
    fk_->setVisible(fk > 0 && fp > 0);
    fk_->setText(std::to_string(fk));

    // Experience alone is no preview. From grade 10 with a reach of 10, the added experience and
    // the bar still show, but no arrow or attribute gains; a reach of 12 brings up the arrow, "12"
    // and the gains.
    const bool preview = !vice.empty() && reach > card->grade;
    // Comes before the gains, which are placed by the width of the values written here.
    props_->setTeamPlayer(card);
    if (preview) {
        props_->refleshAddValue(t.getAddPropertyByOrder());
    } else {
        props_->refleshAddValue({});
    }
    arrow_->setVisible(preview);
    toLevel_->setVisible(preview);
    toLevel_->setText(std::to_string(reach));
    // Both blinks restart together, so the two figures fade in step.
    blink(gain_);
    blink(toLevel_);
    // Last, once both texts and the level's visibility are settled.
    matchSteadyCopies();
}

void PlayersTrainingInformation::onDispose() {
    // A coupon confirmation left open must not start an upgrade once the panel has gone.
    if (auto& t = GameManager::getInstance().playersTrainingManager)
        Alert::clearFunc(Callback<>(t, &PlayersTrainingManager::upgradePlayer));
    // The main juggler is shared and not owned by the panel, so tweens left on it would go on
    // working on parts of a closed panel.
    Juggler::main().removeTweens(highlight_.get());
    Juggler::main().removeTweens(gain_.get());
    Juggler::main().removeTweens(toLevel_.get());
    if (card_) card_->dispose();
    BaseSprint::onDispose();
}

}  // namespace dugout
