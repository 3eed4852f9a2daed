// The result of a match, over the live match screen: both clubs, the score, the two reward counters that
// count up, and the win panel (stars by goal difference and the way on) or the loss panel (the way to the
// advice on getting stronger).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class DelayedCall;

// A reward counter: icon, label and a number that counts up.
class FinshRewardItem : public Sprite {
public:
    void build(const std::string& icon, const std::string& label);
    int rewardCount() const { return count_; }
    void setRewardCount(int value);
    // Counts from the shown number to `target` in `seconds`, then runs `done`.
    void countTo(int target, double seconds, std::function<void()> done = {});
    std::string shown() const { return text_->text(); }

protected:
    void onDispose() override;

private:
    std::shared_ptr<TextField> text_;
    int count_ = 0;
};

class PKoverview : public BaseView {
public:
    PKoverview();
    void close() override;

    bool won() const { return won_; }
    int stars() const { return starNum_; }
    int starsLanded() const { return landed_; }
    const std::shared_ptr<Button>& finshBtn() const { return finish_; }
    const std::shared_ptr<Button>& loseBtn() const { return lose_; }
    std::shared_ptr<FinshRewardItem> reward1;
    std::shared_ptr<FinshRewardItem> reward2;

    void onFinish();
    void onLose();

protected:
    void loadResourceOver() override;
    void initView() override;

private:
    void onImages(double ratio);
    void buildClubs();
    void buildWin();
    void buildLose();
    void playStars();
    void landStar(int index);
    void enableFinish();
    bool won_ = false;
    bool closed_ = false;
    int starNum_ = 0;
    int landed_ = 0;
    std::shared_ptr<Button> finish_;
    std::shared_ptr<Button> lose_;
    std::vector<std::shared_ptr<Image>> starSlots_;
};

}  // namespace dugout
