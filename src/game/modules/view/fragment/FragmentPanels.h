// The two panels of the fragments screen. The compose panel lists every footballer whose fragments can be
// collected, split into those ready to become a card and those not yet ready, filtered by quality; a tap on
// a ready row composes his card on the server. The decompose panel lists the cards that may be broken into
// wildcard fragments; a tap asks first. Both redraw from the data model's events once the server's push
// has changed the stacks or the squad.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/PlayerChip.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class CheckBoxL;
class FQualitySelect;
class FragmentPanel;
class NewPlayerCardPanel;
class PageList;
class PageSelecter;
class ScrollSprint;
class TabBarL;

// One footballer's stack in the compose lists.
class FragmentItem : public PageBaseItem {
public:
    static constexpr double kWidth = 670, kHeight = 112;
    void update(const std::any& value) override;
    const std::shared_ptr<PlayerChip>& chip() const { return chip_; }
    bool badgeShown() const { return badge_ && badge_->visible(); }
    TextField& countText() { return *count_; }
    TextField& wildcardText() { return *wildcards_; }

    // The wildcards a composition of this stack may take: at most half the need, rounded down.
    static int usableWildcards(const PlayerChip& chip, int ownedWildcards);

protected:
    void onDispose() override;

private:
    void build();
    std::shared_ptr<PlayerChip> chip_;
    std::shared_ptr<FragmentPanel> card_;
    std::shared_ptr<TextField> name_, count_, wildcards_;
    std::shared_ptr<Image> badge_;
};

class FragmentCompositionPanel : public BaseSprint {
public:
    static constexpr int kReady = 1, kNotReady = 2;
    static constexpr int kPerPage = 20, kRowPitch = 120;

    static std::shared_ptr<FragmentCompositionPanel> create();
    // Every stack of a footballer of quality 3 or more that matches the filter (-1 all) and is ready or not.
    static std::vector<std::shared_ptr<PlayerChip>> stacks(int list, int quality);

    // Chooses between the lists afresh and redraws the chosen one and the wildcard count.
    void show();
    // A row's tap: a ready stack is composed, another refused.
    void compose(const PlayerChip& chip);

    int selectedList() const { return list_; }
    int quality() const { return quality_; }
    PageList& rows() { return *rows_; }
    CheckBoxL& useWildcards() { return *useWildcards_; }
    FQualitySelect& qualitySelect() { return *select_; }
    TextField& wildcardCount() { return *owned_; }

protected:
    void onDispose() override;

private:
    void build();
    void onList(const Value& id);
    void onQuality(int quality);
    void onRow(DisplayObject& row);
    void onChips(const EventPayload&);
    void draw();

    int list_ = kReady;
    int quality_ = -1;
    std::shared_ptr<TabBarL> tabs_;
    std::shared_ptr<FQualitySelect> select_;
    std::shared_ptr<TextField> owned_;
    std::shared_ptr<CheckBoxL> useWildcards_;
    std::shared_ptr<PageList> rows_;
    std::shared_ptr<PageSelecter> dots_;
};

// One card that may be broken up, with the wildcard fragments it gives.
class DecomposeFragmentItem : public BaseSprint {
public:
    static constexpr double kWidth = 670, kHeight = 112;
    static std::shared_ptr<DecomposeFragmentItem> create(std::shared_ptr<DataModules::TeamPlayer> card);
    const std::shared_ptr<DataModules::TeamPlayer>& card() const { return card_; }
    int gain() const { return gain_; }

protected:
    void onDispose() override;

private:
    std::shared_ptr<DataModules::TeamPlayer> card_;
    std::shared_ptr<NewPlayerCardPanel> panel_;
    int gain_ = 0;
};

class DecomposeFragmentPanel : public BaseSprint {
public:
    static constexpr int kRowPitch = 120;
    static std::shared_ptr<DecomposeFragmentPanel> create();
    // The cards offered: quality 3 or more, in no lineup, not baby cards, in the squad's order.
    static std::vector<std::shared_ptr<DataModules::TeamPlayer>> cards();

    void show();
    // A row's tap: the message box, whose OK breaks the card up.
    void decompose(const DecomposeFragmentItem& row);
    const std::vector<std::shared_ptr<DecomposeFragmentItem>>& rows() const { return rows_; }

protected:
    void onDispose() override;

private:
    void onRow(DisplayObject& row);
    void onPlayers(const EventPayload&);
    std::shared_ptr<ScrollSprint> scroll_;
    std::vector<std::shared_ptr<DecomposeFragmentItem>> rows_;
};

}  // namespace dugout
