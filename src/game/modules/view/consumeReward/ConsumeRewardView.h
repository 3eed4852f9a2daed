// The spend reward: every coupon spent earns a point, a hundred points flip one of nine cards for a prize
// the server draws, and the five clubs that used the most points share the ranking prizes at the end.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class ConsumeAlert;
class ImageL;
class TextField;

// One club's spending in the activity.
struct ConsumeData {
    int teamId = 0;
    std::string teamName;
    int costMoney = 0;
    int points = 0;      // left to spend
    int costPoints = 0;  // used so far, the ranking's value
    std::int64_t createTime = 0, updateTime = 0;
    void init(const Value& obj);
};

namespace consume {

// One card of the board: its back is the only part that takes a tap.
class ConsumeRewardItem : public Sprite {
public:
    void init();
    void openClip(int flag, const Value& entries);
    void closeClip();
    bool isOpen() const;
    TextField& nameText() { return *name_; }
    Callback<ConsumeRewardItem&> onFlip;

private:
    std::shared_ptr<ImageL> icon_;
    std::shared_ptr<TextField> name_;
    std::shared_ptr<ButtonL> back_;
};

// One line of the ranking.
class ConsumeRankItem : public Sprite {
public:
    static std::uint32_t colourOf(int place);
    void setTitle();
    void setData(int place, const ConsumeData& data);
};

}  // namespace consume

class ConsumeRewardView : public BaseView {
public:
    static constexpr int kFlipPoints = 100;

    // Days, hours and minutes of a span of milliseconds, each part cut toward zero.
    static std::string timeLeft(std::int64_t ms);
    // The card prizes' reward texts, each followed by "，"; the ranking prizes' lines by place.
    static std::string cardPrizeText(const Value& entries);

    ConsumeRewardView();
    void close() override;

    int points() const { return mine_.points; }
    TextField& pointsText() { return *points_; }
    const std::vector<std::shared_ptr<consume::ConsumeRewardItem>>& cards() const { return cards_; }
    std::size_t rankLines() const { return rankLines_.size(); }

protected:
    void initView() override;

private:
    void onMine(const Value& reply);
    void onFive(const Value& reply);
    void onFlip(consume::ConsumeRewardItem& card);
    void onFlipped(const Value& reply);
    void onFlyFinished(const EventPayload&);
    void showRules(const Value&);
    void showPrizes(const Value&);

    Value entries_;
    ConsumeData mine_;
    std::string prizeText_;
    std::shared_ptr<TextField> points_;
    std::vector<std::shared_ptr<consume::ConsumeRewardItem>> cards_;
    std::vector<std::shared_ptr<consume::ConsumeRankItem>> rankLines_;
    std::shared_ptr<consume::ConsumeRewardItem> flipping_;
    std::shared_ptr<ConsumeAlert> alert_;
    bool disposed_ = false;
};

}  // namespace dugout
