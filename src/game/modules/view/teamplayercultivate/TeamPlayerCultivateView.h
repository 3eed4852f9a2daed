// The cultivation hub: four large buttons to training, break-through, the training field and player
// replacement, with a lock badge on each feature the club has not opened yet and a blinking badge on the
// training field when a training period there has ended.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class Image;
class ScrollSprint;
class TextField;
class ViewLockIcon;

// The training field's completion badge.
class TimeOut : public Sprite {
public:
    static std::shared_ptr<TimeOut> create();

protected:
    void onDispose() override;
};

class TeamPlayerCultivateView : public BaseView {
public:
    static constexpr int kBackButton = 4;
    static constexpr int kFeatures = 4;
    // Whether a period on the training field has ended since the field was last open; installed by the
    // training field.
    static inline std::function<bool()> isShowTrainingCompleted;
    // Marks a tutorial step group as completed; installed by the tutorial.
    static inline std::function<void(int group)> cultivateGuideStep;

    TeamPlayerCultivateView();
    void close() override;
    ButtonL& feature(int index) { return *buttons_[static_cast<std::size_t>(index)]; }
    ScrollSprint& strip() { return *strip_; }
    bool hasLockBadge(int index) const;
    TimeOut& completionBadge() { return *badge_; }
    void onButton(const Value& id);

protected:
    void initView() override;

private:
    void onTrainingCompleted(const EventPayload&);
    void slideOut();
    std::shared_ptr<ScrollSprint> strip_;
    std::array<std::shared_ptr<ButtonL>, kFeatures> buttons_;
    std::array<std::shared_ptr<ViewLockIcon>, kFeatures> locks_;
    std::shared_ptr<TimeOut> badge_;
    bool leaving_ = false;
};

}  // namespace dugout
