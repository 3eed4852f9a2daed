// The strip of three large feature buttons on the main face: card draws, cultivation and equipment, each
// with its lock while the club is below its level, and the tips that a free draw is ready, a training has
// ended or a player can break through.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class TipsSp;
class ViewLockIcon;

class MainFaceBtnSp : public BaseSprint {
public:
    static constexpr int kDraw = 159, kCultivate = 160, kEquip = 4001;
    static constexpr double kButtonWidth = 130, kButtonHeight = 230, kGap = 10;

    // Whether a training on the training field ended while its screen was closed; the training manager
    // installs it.
    static inline std::function<bool()> trainingCompleted;

    static std::shared_ptr<MainFaceBtnSp> create();

    // Works the lock states out again.
    void update();

    ButtonL* button(int viewId) const;
    TipsSp* drawTip() const { return kck_.get(); }
    TipsSp* trainingTip() const { return xlwcIcon1_.get(); }
    TipsSp* breakTip() const { return break_.get(); }
    const std::vector<std::shared_ptr<ViewLockIcon>>& locks() const { return clearArr_; }

protected:
    void onDispose() override;

private:
    void build();
    void onButton(const Value& id);
    void onSecond(const EventPayload&);
    void onTrainingCompleted(const EventPayload&);
    void updateDrawTip();
    bool isOpen(int viewId) const;

    std::shared_ptr<ButtonL> qyscBtn_, qyycBtn_, qyzbBtn_;
    std::map<int, ButtonL*> openStatDict_;
    std::vector<std::shared_ptr<ViewLockIcon>> clearArr_;
    std::shared_ptr<TipsSp> xlwcIcon1_, kck_, break_;
};

}  // namespace dugout
