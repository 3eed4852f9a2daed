// The dialog that says the day's free questions are used: another question for 10 coupons, or leave for
// the main face.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/BaseView.h"

namespace dugout {

class GessPicWarmTipsView : public BaseView {
public:
    static constexpr double kW = 710, kH = 485;
    GessPicWarmTipsView();

    // Text 102640 with the first {0}, {1} and {2} replaced by the free questions of the day, the answers
    // left and the free questions left.
    static std::string summary(const std::string& pattern, std::int64_t freeCount, std::int64_t answersLeft,
                               std::int64_t freeLeft);

protected:
    void initView() override;

private:
    void onContinue();
};

}  // namespace dugout
