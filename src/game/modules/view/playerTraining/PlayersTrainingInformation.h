// The information panel on the left of the training screen: the main card's slot, its level and where the
// chosen cards would take it, the experience bar, the attributes with their gains, the costs, the five
// vice-card slots and the upgrade button. It shows what the screen hands it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"

namespace dugout {

class ButtonL;
class Image;
class NewPlayerCardPanel;
class PlayerPropertysInfo;
class TextField;
class TrainingBarL;
class TraningButtonAdvance;
class PlayersTrainingManager;

// One vice-card slot: its frame, and a small card on it once filled.
class TrainingViceCard : public Sprite {
public:
    static std::shared_ptr<TrainingViceCard> create();
    void show(std::shared_ptr<DataModules::TeamPlayer> card);
    void clear();
    NewPlayerCardPanel* card() const { return card_.get(); }

protected:
    void onDispose() override;

private:
    std::shared_ptr<NewPlayerCardPanel> card_;
};

class PlayersTrainingInformation : public BaseSprint {
public:
    static constexpr int kViceSlots = 5;
    // The upgrade button calls `upgrade`.
    static std::shared_ptr<PlayersTrainingInformation> create(Callback<> upgrade);

    void showNewPlayerCardPanel();
    void heiNewPlayerCardPanel();
    void showViceCard();
    void clearViceCardInfo();
    void upgradePlayerSucceed(const std::shared_ptr<DataModules::TeamPlayer>& card);
    // While the first visit's prompt says what to do, in the same words, the empty panel does not say it too.
    void setPromptShown(bool shown);

    // Where the flights of chosen cards end, in the panel's space.
    Point mainSlotPoint() const;
    Point viceSlotPoint(std::size_t index) const;

    // Parts, for tests and the pointer of the tutorial.
    ButtonL& mainSlot() { return *slot_; }
    Image& highlight() { return *highlight_; }
    TextField& currentLevel() { return *level_; }
    TextField& toLevel() { return *toLevel_; }
    Image& arrow() { return *arrow_; }
    TextField& maxLevel() { return *maxLevel_; }
    TextField& expGain() { return *gain_; }
    TextField& strength() { return *cap_; }
    TextField& coinCost() { return *fp_; }
    TextField& couponCost() { return *fk_; }
    TextField& viceCount() { return *count_; }
    TrainingBarL& bar() { return *bar_; }
    PlayerPropertysInfo& properties() { return *props_; }
    TraningButtonAdvance& upgradeButton() { return *upgrade_; }
    TrainingViceCard& viceSlot(std::size_t i) { return *vice_[i]; }
    NewPlayerCardPanel* mainCard() const { return card_.get(); }

protected:
    void onDispose() override;

private:
    void build(Callback<> upgrade);
    void onSlot(const Value&);
    void refresh();
    void showCard(const std::shared_ptr<DataModules::TeamPlayer>& card);
    void blink(const std::shared_ptr<DisplayObject>& target);
    void stopBlink(DisplayObject& target);
    void matchSteadyCopies();
    PlayersTrainingManager& training() const;

    std::shared_ptr<ButtonL> slot_;
    std::shared_ptr<NewPlayerCardPanel> card_;
    std::shared_ptr<Image> highlight_, arrow_;
    std::shared_ptr<TextField> level_, toLevel_, maxLevel_, gain_, cap_, fpLabel_, fp_, fkLabel_, fk_, count_;
    // Without a main card, in the attribute panel's place: what to do first.
    std::shared_ptr<TextField> emptyHint_;
    bool promptShown_ = false;
    // Steady darker copies under the blinking gain and reachable level.
    std::shared_ptr<TextField> gainSteady_, toLevelSteady_;
    std::shared_ptr<TrainingBarL> bar_;
    std::shared_ptr<PlayerPropertysInfo> props_;
    std::shared_ptr<TraningButtonAdvance> upgrade_;
    std::array<std::shared_ptr<TrainingViceCard>, kViceSlots> vice_;
};

}  // namespace dugout
