// The arena screen: the rivals in a carousel, the top list, the club's rank, points, daily reward and the
// time until it is paid, the challenges left with their refill, and the buttons for a new set of rivals
// and for double points. It asks for the state each time it opens, so a finished match shows the
// server's new standings.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/AthleticsInfo.h"

namespace dugout {

class ArenaItem;
class ArenaRankItem;
class ButtonL;
class NBList;
class NBListItem;
class ScrollSprint;
class Scale3ButtonL;
class TextField;

class ArenaView : public BaseView {
public:
    ArenaView();
    void close() override;

    // The card the carousel centres: the first rival not beaten, else the first.
    static int focusIndex(const std::vector<Rival>& rivals);
    static bool allBeaten(const std::vector<Rival>& rivals);
    // The reward time line for a span in milliseconds: days, else hours, else minutes.
    static std::string rewardTimeText(std::int64_t leftMs);

    const std::optional<AthleticsInfo>& data() const { return data_; }
    NBList& carousel() { return *carousel_; }
    const std::vector<std::shared_ptr<ArenaRankItem>>& topRows() const { return rows_; }
    TextField& pointsText() { return *points_; }
    TextField& timesText() { return *times_; }
    TextField& winsText() { return *wins_; }
    TextField& rankText() { return *rank_; }
    TextField& rewardText() { return *reward_; }
    TextField& rewardTimeField() { return *rewardTime_; }
    TextField& tipText() { return *tip_; }
    Scale3ButtonL& doubleButton() { return *double_; }

protected:
    void initView() override;

private:
    void showStandings(const EventPayload& payload);
    void showTimes(const EventPayload& = {});
    void onSecond(const EventPayload& = {});
    void refreshDouble(bool start);
    void onCard(NBListItem& card);
    void onButton(int id);
    void askWinStreak();

    std::optional<AthleticsInfo> data_;
    std::shared_ptr<NBList> carousel_;
    std::shared_ptr<ScrollSprint> top_;
    std::vector<std::shared_ptr<ArenaRankItem>> rows_;
    std::shared_ptr<TextField> cap_, times_, wins_, points_, rank_, reward_, rewardTime_, tip_;
    std::shared_ptr<Scale3ButtonL> double_;
    bool ticking_ = false;
};

class ArenaRewardView : public BaseView {
public:
    ArenaRewardView();

protected:
    void initView() override;
};

}  // namespace dugout
