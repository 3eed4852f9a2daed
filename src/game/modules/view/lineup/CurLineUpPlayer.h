// The pitch of the lineup editor: eleven slots in the places of the formation in use, cards dragged between
// them or in from the bench drawer, each drop judged against the salary cap and a footballer standing twice,
// and the rings and beams of the combinations that the eleven complete.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/display/Geometry.h"

namespace dugout {

class PlayerPortraitItem;
class TextField;
struct Touch;
namespace DataModules {
class TeamPlayer;
}

using LineupCardPtr = std::shared_ptr<DataModules::TeamPlayer>;

// One slot of the pitch, or (slot 0) the card that follows the finger during a drag.
class CurLineUpPlayerItem : public BaseSprint {
public:
    // The portrait plate is drawn at 0.88 of its own 116 x 126: the slot points of the tighter formations
    // (5-4-1's flank backs stand 115 apart) would otherwise put plates over one another. A slot's rectangle,
    // which takes the drops, is the plate as drawn.
    static constexpr double kCardScale = 0.88;
    static constexpr double kWidth = 116 * kCardScale;
    static constexpr double kHeight = 126 * kCardScale;

    static std::shared_ptr<CurLineUpPlayerItem> create(int postion);

    int postion = 0;
    LineupCardPtr player;
    bool lock = false;  // a drop here would break the salary cap

    void update(const LineupCardPtr& card);
    void clear();
    PlayerPortraitItem& portrait() { return *portrait_; }

private:
    std::shared_ptr<PlayerPortraitItem> portrait_;
};

class CurLineUpPlayer : public BaseSprint {
public:
    // Where item 0 (at rest) and slots 1 to 11 stand, per formation type, before the x stretch of 1.1.
    static constexpr double linePostion[3][12][2] = {{{380, 580},
                                                      {325, 390},
                                                      {94, 335},
                                                      {214, 365},
                                                      {446, 352},
                                                      {559, 335},
                                                      {302, 254},
                                                      {174, 216},
                                                      {433, 212},
                                                      {302, 112},
                                                      {189, 64},
                                                      {415, 64}},
                                                     {{380, 580},
                                                      {345, 382},
                                                      {94, 312},
                                                      {234, 340},
                                                      {458, 328},
                                                      {569, 314},
                                                      {119, 170},
                                                      {239, 202},
                                                      {370, 202},
                                                      {494, 179},
                                                      {237, 62},
                                                      {368, 62}},
                                                     {{380, 580},
                                                      {342, 385},
                                                      {94, 319},
                                                      {210, 330},
                                                      {455, 313},
                                                      {559, 314},
                                                      {307, 255},
                                                      {115, 150},
                                                      {228, 155},
                                                      {383, 155},
                                                      {496, 150},
                                                      {305, 55}}};
    // Where the touch point lies from the moving card's top-left corner.
    static constexpr double kDragOffX = 100;
    static constexpr double kDragOffY = 150;

    // The top-left corner of item `index` in formation `type`.
    static Point itemPoint(int type, int index);
    // By how much placing a card of `draggedSalary` over a card of `targetSalary` breaks the cap, where
    // `salary` is the formation's salary without the dragged card; 0 or less fits.
    static int overCap(int salary, int targetSalary, int draggedSalary, int cap);

    static std::shared_ptr<CurLineUpPlayer> create();

    void init();
    void update();
    void clear();
    // Draws the marks of the combinations that formation `type` (0: the one in use) completes.
    void setGropShow(int type = 0);
    // Starts a drag of `card` from slot `slot` (0: from the drawer) under the finger of `touch`.
    void addCurMoveItem(const LineupCardPtr& card, const Touch& touch, int slot);

    bool dragging() const { return dragging_; }
    // The slot (1 to 11) a card dropped at `at`, in the coordinates of the screen that holds the pitch, would
    // take; 0 for none.
    int slotUnder(Point at);
    CurLineUpPlayerItem& item(int index) { return *items_[static_cast<std::size_t>(index)]; }
    int shownType() const { return type_; }
    int markCount() const { return static_cast<int>(gropEffects.size()); }
    // The combination rings and beams on show; the markers of a drag in progress.
    std::vector<std::shared_ptr<DisplayObject>> gropEffects;
    std::vector<std::shared_ptr<DisplayObject>> statusInfos;

protected:
    void onDispose() override;

private:
    void place(int type);
    void onPanelTouch(Event& event);
    void onStageTouch(Event& event);
    void markSlots(const LineupCardPtr& card);
    void unmarkSlots();
    void drop(Point at);
    void slideBack();
    void onCurLineup(const EventPayload& type);
    void onPlayers(const EventPayload&);
    void drawGrop(const std::vector<int>& cardIds, int style);
    void addLine(Point from, Point to, int style);
    void listenStage(bool on);
    void restoreOrder();
    CurLineUpPlayerItem* itemAt(Point p);

    std::array<std::shared_ptr<CurLineUpPlayerItem>, 12> items_;
    std::shared_ptr<Sprite> lineLayer_ = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> markLayer_ = std::make_shared<Sprite>();
    Stage* stageListened_ = nullptr;
    int type_ = 1;
    int restoreIndex_ = -1;
    bool built_ = false;
    bool dragging_ = false;
    bool listening_ = false;
};

}  // namespace dugout
