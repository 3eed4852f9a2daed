// The pop-up of friends just overtaken in strength: for each friend in turn the club's row and the
// friend's swap places while the arrows show the new ranks; then confirm goes on, and "tell" has the
// server share the news with that friend on the messaging service.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/Friend.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class CapRankChangeItem;
class Image;
class TextField;

class CapRankChangeView : public BaseView {
public:
    static constexpr int kShareOvertaken = 3;
    static constexpr double kSwapSeconds = 1;
    // The friends to show, the weaker first: `friendB` (when given) and then `friendA`.
    static void show(const Friend* friendA, const Friend* friendB);
    static const std::vector<Friend>& pending() { return pending_; }

    CapRankChangeView();
    int current() const { return current_; }
    ButtonL* confirmButton() const { return confirm_.get(); }
    ButtonL* tellButton() const { return tell_.get(); }
    CapRankChangeItem* ownRow() const { return own_.get(); }
    CapRankChangeItem* friendRow() const { return friend_.get(); }
    TextField* upNumber() const { return upNumber_.get(); }
    TextField* downNumber() const { return downNumber_.get(); }
    void close() override;

protected:
    void initView() override;

private:
    void play();
    void onArrived();
    void next();
    void onConfirm(const Value&);
    void onTell(const Value&);
    void setButtons(bool on);

    static inline std::vector<Friend> pending_;
    int current_ = 0;
    std::shared_ptr<CapRankChangeItem> own_, friend_;
    std::shared_ptr<Image> upArrow_, downArrow_;
    std::shared_ptr<TextField> upNumber_, downNumber_;
    std::shared_ptr<ButtonL> confirm_, tell_;
};

}  // namespace dugout
