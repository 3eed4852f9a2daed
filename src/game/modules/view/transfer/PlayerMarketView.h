// The player market: a stadium with drifting light, the panel on show (the draw panel with its four packs,
// or one of the two copy panels), the club bar at the top and the home and back buttons at the bottom.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class GameManager;
class Image;
class DelayedCall;

// A panel of the market: the screen shows one at a time and keeps the others for later.
class BaseDrawCard : public BaseSprint {
public:
    explicit BaseDrawCard(int id) : showId(id) {}
    const int showId;
    virtual void open() {}
    // Takes the panel off the screen without disposing it.
    virtual void close() { removeFromParent(); }
};

// Light rhombi flying across the stadium on a twelve-second cycle.
class RhomebusEffect : public Sprite {
public:
    static constexpr double kCycle = 12;
    RhomebusEffect();
    void tween();
    void disposeTween();

private:
    struct Path {
        double x0, y0, x1, y1, size, delay, flight;
        bool dark;
    };
    void start(std::size_t index);
    std::vector<Path> paths_;
    std::vector<std::shared_ptr<Image>> shapes_;
    std::vector<std::shared_ptr<DelayedCall>> calls_;
};

class PlayerMarketView : public BaseView {
public:
    static constexpr int DRAW_PANEL = 10;
    static constexpr int COPY_PLAYER_PANEL = 1;
    static constexpr int COPY_CHIP_PANEL = 2;

    // Opens the market on a panel; nothing happens when the feature gate refuses.
    static void show(int type);
    // Hands the draw rules their way to the reveal screen and the club manager its toasts and prompts.
    static void connect(GameManager& gm);

    PlayerMarketView();

    int showId = DRAW_PANEL;
    int curShowId() const;
    BaseDrawCard* panel(int id) const;
    void changShow(int id);
    void backHandler(int id);
    void close() override;

protected:
    void initView() override;

private:
    void onButton(const Value& id);
    std::shared_ptr<RhomebusEffect> backdrop_;
    std::array<std::shared_ptr<BaseDrawCard>, 3> panels_;
    BaseDrawCard* curShow_ = nullptr;
};

}  // namespace dugout
