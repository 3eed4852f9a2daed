// The equipment player list: the club's cards, strongest first, six a page, each with its strength and
// the four places it wears. A card opens its wear screen; the buttons lead to the handbook and to making.
#pragma once

#include <array>
#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/uiComponent/pageList/PageBaseItem.h"

namespace dugout {

class EquipGrid;
class ImageL;
class PageListSprint;
class PageSelecter;
class PosIcon;
class TextField;

namespace equipListView {

// The four places one card wears, drawn as the wear screen draws them; it answers where it stands.
class EquipRegion : public BaseSprint {
public:
    static constexpr double PITCH = 150;
    static std::shared_ptr<EquipRegion> create();
    const std::shared_ptr<DataModules::TeamPlayer>& teamPlayer() const { return card_; }
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);
    EquipGrid& place(int i) { return *places_[static_cast<std::size_t>(i)]; }

protected:
    void onDispose() override;

private:
    void redraw();
    void onUpdate(const EventPayload&);
    void onQuery(const EventPayload& payload);
    std::array<std::shared_ptr<EquipGrid>, 4> places_;
    std::shared_ptr<DataModules::TeamPlayer> card_;
    bool listening_ = false;
};

}  // namespace equipListView

class EquipListItem : public PageListBaseItem {
public:
    static constexpr double WIDTH = 490, HEIGHT = 144;  // the width on the full stage
    // The list of two columns stands from 70 to 1070 on the full stage; where the window cuts the stage's
    // sides it moves in from both edges and each column narrows by half of what the list loses.
    static double listX();
    static double listWidth();
    static double width() { return WIDTH - (1000 - listWidth()) / 2; }
    EquipListItem();
    void setData(const std::any& value) override;
    void clear() override;
    const std::shared_ptr<DataModules::TeamPlayer>& teamPlayer() const { return card_; }
    TextField& strengthText() { return *strength_; }
    TextField& bonusText() { return *bonus_; }
    equipListView::EquipRegion& region() { return *region_; }

private:
    std::shared_ptr<DataModules::TeamPlayer> card_;
    std::shared_ptr<ImageL> portrait_;
    std::shared_ptr<TextField> name_, strength_, bonus_;
    std::shared_ptr<PosIcon> pos_;
    std::shared_ptr<equipListView::EquipRegion> region_;
};

class EquipListView : public BaseView {
public:
    static constexpr int PAGE_COUNT = 6;
    using Card = std::shared_ptr<DataModules::TeamPlayer>;

    // Opens the list on the page of a card (the first page for none).
    static void show(Card teamPlayer = nullptr);
    static inline int rememberedCardId = 0;

    // The cards listed, strongest base first, and the page that holds a card (1 when not listed).
    static std::vector<Card> sortedCards();
    static int pageOf(const std::vector<Card>& cards, int cardId);

    EquipListView();
    void close() override;
    PageListSprint& list() { return *list_; }
    const std::shared_ptr<PageSelecter>& dots() const { return dots_; }

protected:
    void initView() override;

private:
    void onCard(DisplayObject& cell);
    void onPage();
    std::shared_ptr<PageListSprint> list_;
    std::shared_ptr<PageSelecter> dots_;
};

}  // namespace dugout
