// The squad list: every card the club owns, five to a page, in three tabs (player cards, babies and
// fragments), filtered by quality and position. From here the player opens a card's details, sells cards,
// decomposes them into wildcard fragments, buys more places and, on the fragments tab, composes players.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"

namespace dugout {

class ButtonL;
class ChipPanle;
class NewPlayerCardPanel;
class PageShowSp;
class PlayerListSprint;
class PostionSelect;
class QualitySelect;
class Quad;
class Scale3ButtonL;
class TabBarL;
class TextField;

class TeamplayerListView : public BaseView {
public:
    static constexpr int TAB_PLAYERS = 1, TAB_BABIES = 2, TAB_CHIPS = 3;
    enum Button { SELL = 1, CANCEL = 2, SELL_OK = 3, ADD_PLACES = 4, WILDCARD = 5, DECOMPOSE = 10, END_DECOMPOSE = 11 };
    static constexpr int PAGE_CARDS = 5;
    static constexpr int PLACES_A_PURCHASE = 5;

    // Set by the bench-full dialog to open on the babies tab; read once as the screen builds.
    static inline bool isBabyTip = false;
    // Set by a screen that opens the list in a mode (the game guide's sell and decompose entries): the
    // button pressed once the next list is built, read once as it builds; 0 none.
    static inline int nextHandlerId = 0;

    TeamplayerListView();

    int curentTag = TAB_PLAYERS;
    // A button to press once the screen is built; 0 none.
    int handlerId = 0;

    void onButton(int id);
    void showTab(int tag);
    void setQualityFilter(int displayQuality);
    void setPositionFilter(int position);

    bool sellMode() const { return deleteFlag_; }
    bool decomposeMode() const { return decompositionFlag_; }
    const std::map<int, std::shared_ptr<DataModules::TeamPlayer>>& picks() const { return deletDic_; }
    const std::vector<std::shared_ptr<DataModules::TeamPlayer>>& currentList() const { return currentArr_; }
    PlayerListSprint* cardList() const { return list_.get(); }
    PageShowSp* pageDots() const { return dots_.get(); }
    QualitySelect* qualitySelect() const { return quality_.get(); }
    PostionSelect* positionSelect() const { return position_.get(); }
    ChipPanle* chipPanel() const { return chips_.get(); }
    TextField& countLine() { return *count_; }
    TabBarL* tabBar() const { return tabs_.get(); }
    int backTarget() const { return backTarget_; }

    // The list of a tab after filtering and ordering, padded with empty places to whole pages.
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> buildList(int tag) const;
    // The key that orders cards by slot and strength: the digits of the slot followed by those of cap.
    static long long slotStrengthKey(const DataModules::TeamPlayer& card);

protected:
    void initView() override;
    void onDispose() override;

private:
    void addCountLine();
    void addButtons();
    void addSelectors();
    void splitSquad();
    void writeCount();
    void onPage();
    void onCardTap(NewPlayerCardPanel& card);
    void onPlayers(const EventPayload&);
    void onTeam(const EventPayload&);
    void onTab(const Value& id);
    void onSelectorToggle();
    void leaveSell();
    void leaveDecompose();
    void showModeButtons();
    void decompose(const std::shared_ptr<DataModules::TeamPlayer>& card);

    int postionTag_ = -1;
    int qualityTag_ = -1;
    bool deleteFlag_ = false;
    bool decompositionFlag_ = false;
    int backTarget_ = 100;
    std::map<int, std::shared_ptr<DataModules::TeamPlayer>> deletDic_;
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> playerArr_, babayArr_, currentArr_;

    std::shared_ptr<TabBarL> tabs_;
    std::shared_ptr<QualitySelect> quality_;
    std::shared_ptr<PostionSelect> position_;
    std::shared_ptr<Quad> shade_;
    std::shared_ptr<PlayerListSprint> list_;
    std::shared_ptr<PageShowSp> dots_;
    std::shared_ptr<ChipPanle> chips_;
    std::shared_ptr<TextField> countLabel_, count_, hint_;
    std::shared_ptr<ButtonL> decomposeBtn_, endDecomposeBtn_, marketBtn_, addBtn_, wildcardBtn_, backBtn_;
    std::shared_ptr<Scale3ButtonL> sellBtn_, cancelBtn_, okBtn_;
};

}  // namespace dugout
