// The green legend road: a die, and a road of numbered grids from the start to the finish that the club
// walks. The server throws the die and applies every grid's event; the screen plays the roll and replays
// the walk from where the ball stands to where the server puts it, stopping at each event on the way.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class DelayedCall;
class Image;
class ImageL;
class PageListSprint;
class TextField;

namespace legend {

// One entry of the board: a grid's kind, or an exchange reward (kind 6).
struct RoadGridData {
    static constexpr int FORWARD = 1, BACK = 2, AGAIN = 3, REWARD = 4, SCORE = 5, EXCHANGE = 6;
    int id = 0;
    int type = 0;
    int count = 0;
    Value reward;
    static RoadGridData from(const Value& entry);
    // The icon of the first part of the reward; empty when it has none.
    std::string rewardIcon() const;
    // How many of that first part the reward gives ("x3", "x5万"); empty when it has none.
    std::string rewardCount() const;
    // The lines of the exchange's message box.
    std::string rewardLines() const;
};

// The settings, the club's state on the road and the board.
struct GreenLegendData {
    int gridNum = 0;
    int level1 = 0, level2 = 0, level3 = 0;
    int maxFreeTimes = 0;
    int now_position = 0, point = 1, score = 0, hadPlayTimes = 0;
    std::int64_t updateTime = 0;  // 0: the club never threw
    int winPoint = 0;
    std::map<int, RoadGridData> gridMap;
    std::vector<RoadGridData> scoreRewardArr;
    bool hasState = false, hasBoard = false;

    void init(const Value& settings, int vip);
    void initBaseData(const Value& acl);
    void initBoard(const Value& entries);
    int finishIndex() const { return gridNum + 1; }
    bool today(std::int64_t now) const;
    int freeLeft(std::int64_t now) const;
    // Whether the next throw is bought, and its number among the day's bought throws.
    bool isBought(std::int64_t now) const;
    int boughtNumber() const { return hadPlayTimes - maxFreeTimes + 1; }
    int priceOf(int n) const { return n <= 10 ? level1 : n <= 20 ? level2 : level3; }
};

// One grid of the road.
class RoadGridItem : public Sprite {
public:
    RoadGridItem(int index, const RoadGridData* data, int finish);
    void showBall(bool on);
    int index() const { return index_; }
    int kind() const { return kind_; }
    // The ball resting on the grid, shown while the club stands there.
    const Image& ballMark() const { return *ballMark_; }

private:
    int index_ = 0, kind_ = 0;
    std::string idle_, ball_;
    std::shared_ptr<Image> face_, ballMark_;
    // What the grid shows of itself (its number, a reward's icon): the resting ball stands in its place,
    // and the number moves to the corner.
    std::shared_ptr<Sprite> content_;
    std::shared_ptr<TextField> corner_;
};

class ScoreExchangeItem : public PageListBaseItem {
public:
    static constexpr double kWidth = 170, kHeight = 240;
    void setData(const std::any& value) override;
    const RoadGridData* entry() const { return std::any_cast<RoadGridData>(&data()); }
    static inline Callback<const RoadGridData&> onExchange;

private:
    std::shared_ptr<TextField> price_, count_;
    std::shared_ptr<ImageL> icon_;
    void build();

public:
    const TextField& countText() const { return *count_; }
};

}  // namespace legend

class GreenLegendRoadView : public BaseView {
public:
    static constexpr int kPageSize = 14, kRollTicks = 140, kRequestTick = 80;
    struct Slot {
        double x, y;
    };
    // Where a grid stands on its page: a snake along the top row, down the right edge, back along the third
    // row and under its left end.
    static Slot slotOf(int index);
    static int pageOf(int index) { return index / kPageSize; }
    // The rules' text, fixed whatever the settings charge.
    static std::string rulesText();

    GreenLegendRoadView();
    void close() override;

    legend::GreenLegendData& data() { return data_; }
    int ballIndex() const { return ball_; }
    int shownPage() const { return page_; }
    bool diceEnabled() const { return diceEnabled_; }
    bool rolling() const { return rollTicks_ > 0; }
    bool walking() const { return walking_; }
    TextField& freeLine() { return *freeLine_; }
    TextField& timeLine() { return *timeLine_; }
    void throwDice();

protected:
    void initView() override;

private:
    void onState(const Value& reply);
    void onBoard(const Value& reply);
    void refreshFreeLine();
    void showGridItem();
    void startRoll(int price);
    void rollTick();
    void onMoved(const Value& reply);
    void onMoveRefused(const Value& reply);
    void restDice(int face);
    void jumpSoccer(int n);
    void hop();
    void walkEnded();
    void checkGrid();
    void checkNowPosionGrid();
    void showFinishBonus();
    void openBonusChest();
    void onChest(const Value&);
    void openExchange(const Value&);
    void onExchange(const legend::RoadGridData& entry);
    void onExchangeTap(DisplayObject& item);
    void releaseHold();

    legend::GreenLegendData data_;
    std::shared_ptr<TextField> timeLine_, freeLine_, scoreLine_;
    std::shared_ptr<Sprite> board_, road_, bonus_, exchange_;
    std::shared_ptr<Image> dice_, soccer_;
    std::shared_ptr<ButtonL> diceButton_;
    std::vector<std::shared_ptr<legend::RoadGridItem>> grids_;
    int ball_ = 0, page_ = -1;
    bool diceEnabled_ = false, walking_ = false, holding_ = false;
    int rollTicks_ = 0;
    double diceY_ = 0, diceRest_ = 0, diceSpeed_ = 0;
    bool bouncing_ = false;
    int price_ = 0;
    int steps_ = 0, direction_ = 1;
    std::shared_ptr<DelayedCall> rollTimer_;
};

}  // namespace dugout
