// The break-through screen: pick a card at its level cap, give up duplicates of the same footballer, see
// the strength and level cap before and after, and advance. The rules are the break-through manager's; the
// server's push of the changed cards resets the screen.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class Image;
class NewPlayerCardPanel;
class PlayerUpgradeEffect;
class Quad;
class ScrollSprint;
class TextField;

using BreakCard = std::shared_ptr<DataModules::TeamPlayer>;

// The top bar: the club's coins and coupons with their "+" buttons.
class TitleTop : public BaseSprint {
public:
    static std::shared_ptr<TitleTop> create();
    void refresh();

protected:
    void onDispose() override;

private:
    void onTeam(const EventPayload&);
    void onPlus(const Value& id);
    std::shared_ptr<TextField> fp_, fk_;
};

// The bottom bar: the blinking hint and the way to the player market.
class TitleBottom : public BaseSprint {
public:
    static std::shared_ptr<TitleBottom> create();

protected:
    void onDispose() override;

private:
    void onMarket(const Value&);
    std::shared_ptr<TextField> hint_;
};

// The advance button with its turning square.
class ButtonAdvance : public BaseSprint {
public:
    static std::shared_ptr<ButtonAdvance> create(Callback<> press);
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    ButtonL& face() { return *face_; }

protected:
    void onDispose() override;

private:
    void onPress(const Value&);
    Callback<> press_;
    std::shared_ptr<Image> block_;
    std::shared_ptr<ButtonL> face_;
    bool enabled_ = false;
};

// The main panel: the main card, the preview before and after, the cost line and the advance button.
class PanelMainCard : public BaseSprint {
public:
    static constexpr double kWidth = 236, kSlotX = 40, kSlotY = 14;
    static std::shared_ptr<PanelMainCard> create(Callback<> tapCard, Callback<> advance);
    void setMainCard(const BreakCard& card);
    const BreakCard& mainCard() const { return card_; }
    ButtonAdvance& advance() { return *advance_; }
    NewPlayerCardPanel& card() { return *cardPanel_; }

protected:
    void onDispose() override;

private:
    void onCardTap(const Value&);
    void pulse(bool on);
    Callback<> tapCard_;
    BreakCard card_;
    std::shared_ptr<Image> shine_;
    std::shared_ptr<NewPlayerCardPanel> cardPanel_;
    std::shared_ptr<ButtonL> cardButton_;
    std::shared_ptr<Sprite> preview_;
    std::shared_ptr<TextField> capNow_, levelNow_, capNext_, levelNext_, cost_;
    std::shared_ptr<ButtonAdvance> advance_;
};

// One slot of the material panel: a dimmed card of the footballer that is needed.
class BreakCardItem : public BaseSprint {
public:
    static std::shared_ptr<BreakCardItem> create(Callback<int> tap, int index);
    void showFootballer(const BreakCard& card);
    void hideCard();
    bool showing() const { return card_ != nullptr; }

protected:
    void onDispose() override;

private:
    void onTap(const Value&);
    Callback<int> tap_;
    int index_ = 0;
    BreakCard card_;
    std::shared_ptr<NewPlayerCardPanel> panel_;
    std::shared_ptr<ButtonL> catcher_;
};

// The material panel: heading, counter, two slots and the chosen material cards laid over them.
class PanelAdditionalCard : public BaseSprint {
public:
    static constexpr int maxCardCount = 2;
    static constexpr double kSlotGap = 258, kCardScale = 0.5;
    static std::shared_ptr<PanelAdditionalCard> create(Callback<const BreakCard&> removeCard);
    void setUp(const BreakCard& main, int count);
    void empty();
    // Lays an invisible card at the next free place and gives its point in the panel.
    Point prepare(const BreakCard& card);
    void reveal(const BreakCard& card);
    void remove(const BreakCard& card, Callback<> done);
    int chosenCount() const { return static_cast<int>(cards_.size()); }
    const std::vector<std::shared_ptr<NewPlayerCardPanel>>& cards() const { return cards_; }
    TextField& heading() { return *heading_; }
    TextField& counter() { return *counter_; }
    BreakCardItem& slot(int i) { return *slots_[static_cast<std::size_t>(i)]; }

protected:
    void onDispose() override;

private:
    void onSlot(int index);
    void onCardTap(const Value& id);
    void scrollTo(int k);
    void writeCounter();
    Callback<const BreakCard&> removeCard_;
    BreakCard main_;
    std::shared_ptr<TextField> heading_, counter_;
    std::shared_ptr<ScrollSprint> column_;
    std::array<std::shared_ptr<BreakCardItem>, maxCardCount> slots_;
    std::vector<std::shared_ptr<NewPlayerCardPanel>> cards_;
    std::vector<std::shared_ptr<ButtonL>> catchers_;
};

class TeamPlayerBreakView : public BaseView {
public:
    static constexpr double kListX = 522, kListY = 64, kListW = 470, kListH = 514;

    TeamPlayerBreakView();
    // Opens the screen with card placed as the main card (while the club still owns it and it may break).
    static void openView(const BreakCard& card = nullptr);
    // The preset card's id; 0 for none. Forgotten at logout.
    static inline int presetCardId = 0;
    static BreakCard presetCard();

    void close() override;

    const std::vector<BreakCard>& shownList() const { return shown_; }
    const std::vector<BreakCard>& chosen() const { return chosen_; }
    const BreakCard& mainCard() const { return main_; }
    PanelMainCard& mainPanel() { return *mainPanel_; }
    PanelAdditionalCard& materialPanel() { return *materialPanel_; }
    PlayerUpgradeEffect* effect() const { return effect_.get(); }
    bool listFilled() const { return filled_; }

    void onListTap(DisplayObject& cell);
    void onAdvance();
    void onClose(const Value& = {});

protected:
    void initView() override;

private:
    void entryMotion();
    void onLanded();
    void fillList(bool tips);
    void rebuildList(double delay);
    void releaseList();
    void placeMain(const BreakCard& card);
    void removeMain();
    void flyToMain(DisplayObject& cell, const BreakCard& card);
    void addMaterial(DisplayObject& cell, const BreakCard& card);
    void removeMaterial(const BreakCard& card);
    void refreshAdvance();
    void prompt(std::int64_t text);
    void closeMask();
    void lockList(bool locked);
    void onPlayers(const EventPayload&);
    void onBroken(const BreakCard& before, const Value& rsp);
    std::shared_ptr<NewPlayerCardPanel> flyingCopy(DisplayObject& cell);
    DisplayObject* cellOf(int cardId) const;

    std::shared_ptr<Sprite> group_;
    std::shared_ptr<Quad> listBack_;
    std::shared_ptr<ScrollSprint> list_;
    std::shared_ptr<TitleTop> top_;
    std::shared_ptr<TitleBottom> bottom_;
    std::shared_ptr<PanelMainCard> mainPanel_;
    std::shared_ptr<PanelAdditionalCard> materialPanel_;
    std::shared_ptr<Image> arrow_;
    std::shared_ptr<PlayerUpgradeEffect> effect_;
    std::vector<std::shared_ptr<NewPlayerCardPanel>> cells_;
    std::vector<BreakCard> shown_, chosen_;
    BreakCard main_;
    int flights_ = 0;
    bool filled_ = false;
    bool leaving_ = false;
    bool registered_ = false;
};

}  // namespace dugout
