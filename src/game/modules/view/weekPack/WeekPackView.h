// The first-week login pack offered after entering the main face: today's pack to take, and which of the
// earlier days' packs were taken or missed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

struct Reward;

class WeekPackView : public BaseView {
public:
    // False once the offer was answered, granted or refused: it is made at most once a run of the game.
    static inline bool openFlag = true;

    // The flag of each earlier day's slot (0 to 5): "weekpackflag_1" taken, "weekpackflag_0" missed; days
    // from today on have none.
    static std::vector<std::string> dayFlags(int today);
    // A day's line: the best part of its pack (coupons, coins, fragments, an item, a player, experience).
    static std::string headline(const Reward& reward);

    WeekPackView();
    const std::vector<std::string>& flags() const { return flags_; }

protected:
    void initView() override;

private:
    void onOk(const Value&);
    void answered();

    std::vector<std::string> flags_;
};

}  // namespace dugout
