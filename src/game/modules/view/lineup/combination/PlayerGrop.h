// The combinations tab of the bench drawer: one combination a page, its members at the right, the ones the
// club owns ready to be pulled onto the pitch, the others veiled.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/uiComponent/pageList/PageBaseItem.h"

namespace dugout {

class LineupCard;
class PageSprint;
class TextField;
struct PlayerGropData;
struct Touch;
namespace DataModules {
class TeamPlayer;
}

// Who of a combination's members the club owns: the first card of each in squad order.
struct GropOwnership {
    static constexpr std::size_t kShown = 4;  // the most members a page draws

    std::vector<std::shared_ptr<DataModules::TeamPlayer>> owned;  // per member, null when not owned
    int ownedCount = 0;  // over the members a page draws: a fifth member never counts, owned or not

    static GropOwnership of(const PlayerGropData& grop);
};

class PlayerGropItem : public PageBaseItem {
public:
    using CardPtr = std::shared_ptr<DataModules::TeamPlayer>;
    void update(const std::any& value) override;
    // The combination id and the owned count; empty until filled with a record.
    std::vector<int> gropIndexs;
    const std::vector<std::shared_ptr<LineupCard>>& cards() const { return cards_; }

protected:
    void onDispose() override;

private:
    std::vector<std::shared_ptr<LineupCard>> cards_;
};

class PlayerGrop : public BaseSprint {
public:
    using CardPtr = std::shared_ptr<DataModules::TeamPlayer>;
    static constexpr double kPageW = 880;
    static constexpr int kPageH = 300;

    static std::shared_ptr<PlayerGrop> create(Callback<const CardPtr&, const Touch&> drewHandler);

    // Builds and fills the tab the first time; later calls keep it as it is.
    void init();
    void clear();
    PageSprint* pager() { return pager_.get(); }
    // A card pulled up out of a page: handed to the pitch when the club owns its footballer.
    void drawItem(const CardPtr& card, const Touch& touch);

private:
    Callback<const CardPtr&, const Touch&> drewHandler_;
    std::shared_ptr<PageSprint> pager_;
};

}  // namespace dugout
