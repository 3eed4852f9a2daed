// A carousel of cards in a row: the card in the centre slot stands largest and on top, its neighbours
// shrink and fade with their distance. A drag slides the row and it comes to rest with a card in the
// centre; a touch that ends within 5 pixels of where it began is a tap on the card under it.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class Event;

// A card of the carousel; the carousel reads and sets only its place, scale and opacity.
class NBListItem : public Sprite {};

class NBList : public Sprite {
public:
    // A box of width x height; cards stand `gap` apart on the line `cardY`, the centre slot `centreSlot`
    // gaps from the left.
    NBList(double width, double height, double gap, double cardY, int centreSlot);
    static std::shared_ptr<NBList> create(double width, double height, double gap, double cardY, int centreSlot);

    Callback<NBListItem&> tapHandler;
    Callback<NBListItem&> selectHandler;
    Callback<> moveHandler;

    void addItem(const std::shared_ptr<NBListItem>& item);
    const std::vector<std::shared_ptr<NBListItem>>& items() const { return items_; }
    // Places the row so that card `index` stands in the centre slot, and reports it selected.
    void centreOn(int index);
    // The card in the centre slot, or -1 before any card has come to rest there.
    int centred() const { return centred_; }
    void clear();

private:
    void layout();
    void onTouch(Event& event);
    void settle();
    double width_, height_, gap_, cardY_;
    int centreSlot_;
    // The index that stands in the centre slot; fractional while dragged.
    double offset_;
    int centred_ = -1;
    double downX_ = 0, downY_ = 0, lastX_ = 0;
    bool dragging_ = false;
    std::vector<std::shared_ptr<NBListItem>> items_;
    std::shared_ptr<Sprite> row_;
};

}  // namespace dugout
