// The all-star hub: one card per offered group with its name, description and drops, and the countdown
// to the end of its daily window or to its next opening. A card opens its group's stages while the
// window is open.
#pragma once

#include <map>
#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class ScrollSprint;
class TextField;

class GameStarMainView : public BaseView {
public:
    GameStarMainView();

    struct Card {
        std::shared_ptr<ButtonL> button;
        std::shared_ptr<TextField> title, countdown;
        bool open = false;
    };
    const std::map<int, Card>& cards() const { return cards_; }
    // The row the cards stand in, dragged sideways.
    ScrollSprint* row() const { return row_.get(); }
    // Places of the cards: type 4 keeps the first, the others follow in turn.
    static double placeOf(int type, int& nextPlace);

    void close() override;

protected:
    void initView() override;

private:
    static void centreShortRow(ScrollSprint& row, double rowX, const std::map<int, Card>& cards);
    void tick(const EventPayload& = {});
    void onCard(const Value& id);
    void onBottom(const Value& id);
    std::map<int, Card> cards_;
    std::shared_ptr<ScrollSprint> row_;
    bool ticking_ = false;
};

}  // namespace dugout
