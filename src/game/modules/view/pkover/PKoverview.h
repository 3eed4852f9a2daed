// The result of a match, over the live match screen: both clubs, the score, the two reward counters that
// count up, and the win panel (stars by goal difference and the way on) or the loss panel (the way to the
// advice on getting stronger).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/anim/Timer.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class DelayedCall;

// A reward counter: icon, label and a number that counts up.
class FinshRewardItem : public Sprite {
public:
    void build(const std::string& icon, const std::string& label);
    // The union-match form: no icon, the given label, label and number a little lower.
    void setUnionState(const std::string& label);
    std::string label() const { return label_->text(); }
    int rewardCount() const { return count_; }
    void setRewardCount(int value);
    // Counts from the shown number to `target` in `seconds`, then runs `done`.
    void countTo(int target, double seconds, std::function<void()> done = {});
    std::string shown() const { return text_->text(); }

protected:
    void onDispose() override;

private:
    std::shared_ptr<TextField> text_, label_;
    std::shared_ptr<Image> icon_;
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

    // Below grade 3: a main-line task ready to claim (`mainLine`), or any task of the lists.
    static bool taskWaits(bool mainLine);
    void onFinish();
    void onLose();

    // The union block: the message, the way to the training field (id 0) and to the next opponent (id 1).
    const std::shared_ptr<Sprite>& unionBlock() const { return unionBlock_; }
    const std::shared_ptr<Button>& unionButton(int id) const { return unionButtons_[id == 0 ? 0 : 1]; }
    void onUnionButton(int id);
    std::string searchCounter() const { return counter_ ? counter_->text() : std::string(); }
    // The tower's automatic play: the cancel button stands in for the finish button.
    const std::shared_ptr<Button>& cancelBtn() const { return cancel_; }
    void cancelAuto();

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
    void addUnionBlock();
    void searchTick();
    void sendSearch();
    void endSearch();
    void showCancelBtn();
    bool won_ = false;
    bool closed_ = false;
    int starNum_ = 0;
    int landed_ = 0;
    std::shared_ptr<Button> finish_;
    std::shared_ptr<Button> lose_;
    std::vector<std::shared_ptr<Image>> starSlots_;
    std::shared_ptr<Image> emblem_;
    std::shared_ptr<Sprite> unionBlock_;
    std::shared_ptr<Button> unionButtons_[2];
    std::shared_ptr<TextField> counter_;
    std::shared_ptr<Timer> search_;
    int searchAt_ = 0;
    std::shared_ptr<DelayedCall> retry_;
    std::shared_ptr<Button> cancel_;
};

}  // namespace dugout
