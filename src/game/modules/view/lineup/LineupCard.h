// A footballer's portrait in the bench drawer and on the combination pages: it reports a pull (a drag that
// starts on it and moves more vertically than horizontally), which hands the card to the pitch, and a tap.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/display/Geometry.h"

namespace dugout {

class PlayerPortraitItem;
class Quad;
struct Touch;
namespace DataModules {
class TeamPlayer;
}

class LineupCard : public BaseSprint {
public:
    using CardPtr = std::shared_ptr<DataModules::TeamPlayer>;
    // Movement in design pixels before a touch counts as a pull or a swipe rather than a tap.
    static constexpr double kSlop = 20;

    static std::shared_ptr<LineupCard> create();

    void update(const CardPtr& card);
    // A veil over the portrait: black for a member the club lacks on the combinations screen, white in the drawer.
    void setVeil(std::uint32_t color, bool shown);
    const CardPtr& card() const { return card_; }
    PlayerPortraitItem& portrait() { return *portrait_; }

    Callback<const CardPtr&, const Touch&> onPull;
    Callback<const CardPtr&> onTap;

private:
    void onTouch(Event& event);
    std::shared_ptr<PlayerPortraitItem> portrait_;
    std::shared_ptr<Quad> veil_;
    CardPtr card_;
    Point down_;
    bool decided_ = false;
};

}  // namespace dugout
