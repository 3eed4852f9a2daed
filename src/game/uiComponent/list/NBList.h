// A horizontal carousel of large cards: one stands in the centre slot at full size and the others line up
// on both sides, smaller and fainter with distance. The player drags the row; on release it snaps so that
// a card stands in the centre, which is reported as selected. A tap on a card is reported as a click.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/uiComponent/list/NBListItem.h"
#include "platform/core/Callback.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {

class DelayedCall;

class NBList : public Sprite {
public:
    using ItemCallback = Callback<NBListItem&>;
    static constexpr double SNAP_SECONDS = 0.1;
    static constexpr double ROW_Y = 250;
    static constexpr int CLICK_SLOP = 5;  // stage pixels

    static std::shared_ptr<NBList> create(double w, int h, int gap = 100, ItemCallback clickHandler = {},
                                          double offx = -80);

    void addItem(std::shared_ptr<NBListItem> item);
    // Places card `index` in the centre slot at once; an index outside the cards is ignored.
    void setCurShowIdex(int index);
    void setCurShow(const NBListItem& item);
    int getItemIndex(const NBListItem& item) const;
    const std::vector<std::shared_ptr<NBListItem>>& getDataList() const { return items_; }
    NBListItem* getDataByIndex(int index) const;
    void removeAll();

    ItemCallback selectHandler;
    Callback<> moveHandlerFun;

    // A card's scale at a distance d from the centre slot.
    static double scaleAt(double d) { return 1 - 0.002 * d; }
    // The part of a card `width` wide (its pivot at its middle) that stays in sight where it is placed: the
    // card a gap nearer the centre is drawn over it, so beside the centre only its outer part shows, and
    // nothing shows past the carousel's ends. From and to, in the card's own units; the arguments are those
    // of `NBListItem::placed` and the card's scale.
    static std::pair<double, double> shownSpan(double width, double scale, double offset, int gap, double drawnFrom,
                                               double drawnTo);

    int gap() const { return gap_; }
    double centerX() const { return 2.0 * gap_; }
    bool dragging() const { return stage_ != nullptr; }

protected:
    void onDispose() override;

private:
    void layout(NBListItem& item);
    void sortDepths();
    void snap();
    void snapDone();
    void onTouch(Event& event);
    void onStageTouch(Event& event);
    void stopStage();

    int gap_ = 100, halfGap_ = 50;
    ItemCallback click_;
    std::vector<std::shared_ptr<NBListItem>> items_;
    std::vector<NBListItem*> depth_;
    std::shared_ptr<Quad> backdrop_;
    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    int downX_ = 0, downY_ = 0, lastX_ = 0, lastY_ = 0;
    bool moved_ = false;
    Stage* stage_ = nullptr;
    std::shared_ptr<DelayedCall> snapTimer_;
};

}  // namespace dugout
