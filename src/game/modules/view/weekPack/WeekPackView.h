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

class WeekPackView : public BaseView {
public:
    // False once the offer was answered, granted or refused: it is made at most once a run of the game.
    static inline bool openFlag = true;

    // The flag of each earlier day's slot (0 to 5): "weekpackflag_1" taken, "weekpackflag_0" missed; days
    // from today on have none.
    static std::vector<std::string> dayFlags(int today);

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
