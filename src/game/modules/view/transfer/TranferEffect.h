// The reveal of a card draw, shown over the market: each drawn card or fragment stack in turn rises out of
// a draw animation, bursts into view and lands in a row; then the player takes them or draws again. A tap
// speeds up the item on show.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/manager/PlayerMarketManager.h"

namespace dugout {

class MovieClip;
class Quad;
class Scale3ButtonL;
class ScrollSprint;
class PButton;

class TranferEffect : public BaseView {
public:
    static constexpr std::string_view DRAW_CARD_EVENT = PlayerMarketManager::DRAW_CARD_EVENT;
    static constexpr double kBaseSpeed = 20;
    static constexpr double kFastSpeed = 60;
    static constexpr int kDrawFrames = 39;
    // The tutorial step of the card-draw lesson after which the reveal leads home.
    static constexpr int GUIDE_DRAW_STEP = 14;
    static inline std::function<int()> currentGuideId;
    // Opens a card's details over the reveal; installed by the player details screens.
    static inline std::function<void(std::shared_ptr<DataModules::TeamPlayer>)> showSinglePlayerDetailsView;

    TranferEffect();
    // The pack code of the draw; 1 offers only the take button.
    int showType = 0;

    void onDrawCard(const EventPayload& payload);
    void onSpeed();
    void onQuit(int id);
    void open() override;
    void close() override;

    // For tests and the tutorial pointer.
    const std::vector<std::shared_ptr<DisplayObject>>& items() const { return items_; }
    double speed() const { return speed_; }
    std::size_t index() const { return index_; }
    bool buttonsShown() const;
    Scale3ButtonL& takeButton() { return *take_; }
    Scale3ButtonL& againButton() { return *again_; }
    ScrollSprint& resultList() { return *scroll_; }

protected:
    void initView() override;

private:
    void playDrawCardEffect();
    void showBoom();
    void underSpeedLayer(const std::shared_ptr<DisplayObject>& o);
    void placeItem();
    void onBoomEnd();
    void endEffect();
    void showBtn();
    void onListTap(DisplayObject& item);
    void onSpeedTouch(Event& event);
    std::shared_ptr<DisplayObject> makeItem(const PlayerMarketManager::DrawItem& item) const;
    bool isCard(std::size_t i) const;
    void freeItems();
    void setClipSpeed(double fps);
    // Whether anything of the reveal is still on its way to the next item or to the end.
    bool moving() const;
    // Lays out what was drawn and shows the buttons at once.
    void finish();

    PlayerMarketManager::DrawResult result_;
    std::vector<std::shared_ptr<DisplayObject>> items_;
    std::size_t index_ = 0;
    double speed_ = kBaseSpeed;
    std::shared_ptr<MovieClip> draw_, light_, spin_, burst_, firework_;
    std::shared_ptr<Scale3ButtonL> take_, again_;
    std::shared_ptr<ScrollSprint> scroll_;
    std::shared_ptr<Quad> speedLayer_;
    std::shared_ptr<PButton> single_;
    std::shared_ptr<DelayedCall> pending_;
    double pressX_ = 0, pressY_ = 0;
    bool registered_ = false;
    bool drawWaiting_ = false;  // a draw came before the reveal was built
};

}  // namespace dugout
