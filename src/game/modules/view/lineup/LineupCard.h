// A combination member's player card, on the combinations screen and in the bench drawer's combinations
// tab: it reports a pull (a drag that starts on it and moves more vertically than horizontally), which hands
// the card to the pitch, and a tap.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/display/Geometry.h"

namespace dugout {

class NewPlayerCardPanel;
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

    // The card drawn at `scale` of its full size.
    static std::shared_ptr<LineupCard> create(double scale);

    void update(const CardPtr& card);
    // A veil over the card: black for a member the club lacks on the combinations screen, white in the drawer.
    void setVeil(std::uint32_t color, bool shown);
    bool veiled() const;
    const CardPtr& card() const { return card_; }
    NewPlayerCardPanel& face() { return *face_; }
    // The card's size as drawn.
    double cardWidth() const;
    double cardHeight() const;

    Callback<const CardPtr&, const Touch&> onPull;
    Callback<const CardPtr&> onTap;

protected:
    void onDispose() override;

private:
    void onTouch(Event& event);
    std::shared_ptr<NewPlayerCardPanel> face_;
    std::shared_ptr<Quad> veil_;
    CardPtr card_;
    Point down_;
    bool decided_ = false;
};

}  // namespace dugout
