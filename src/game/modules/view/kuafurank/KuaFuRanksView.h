// The cross-server ladder: the player's band in its own art, the five clubs around him, the challenges
// left with their refill, the refresh of the offered clubs or the claim of the last settlement's award,
// the countdown to the next settlement, and the ways to the rules, the points shop, the fight log and the
// rankings.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"

namespace dugout {

class Event;
class KFRankItem;
class Scale3ButtonL;
class TextField;

class KuaFuRanksView : public BaseView {
public:
    static constexpr int ROWS = 5;
    static constexpr const char* FULL_ALREADY = "次数已是最大，不需要补充";

    KuaFuRanksView();
    void close() override;

    // The ladder settings, with their defaults.
    static int rewardHour();
    static int maxTimes();
    static int fkPerTime();
    // The settlement window: the settlement hour, minutes 0 to 30, in local time.
    static bool inSettlement(std::int64_t serverNowMs);
    static std::string settlementToast();
    // Milliseconds to the next settlement, from just above 0 to a day.
    static std::int64_t untilSettlement(std::int64_t serverNowMs);
    // The refill question, with the price of the missing challenges.
    static void refillPrompt();
    static int refillCost(int have);

    int band() const { return band_; }
    bool claiming() const { return claim_; }
    const std::array<std::shared_ptr<KFRankItem>, ROWS>& rows() const { return rows_; }
    TextField& timesText() { return *times_; }
    TextField& countdownText() { return *countdown_; }
    Scale3ButtonL& claimButton() { return *claimBtn_; }
    void onClaimButton(int = 0);
    void onRefill(int = 0);

protected:
    void initView() override;

private:
    void fillRows();
    void showTimes(const EventPayload& = {});
    void onSecond(const EventPayload& = {});
    void onClaimTouch(Event& event);
    void setRowsTouchable(bool on);
    void setClaim(bool claim);

    int band_ = 0;
    std::int64_t timeNum = 0;
    bool claim_ = false;
    bool ticked_ = false;
    std::array<std::shared_ptr<KFRankItem>, ROWS> rows_;
    std::shared_ptr<TextField> times_, countdown_;
    std::shared_ptr<Scale3ButtonL> claimBtn_;
};

}  // namespace dugout
