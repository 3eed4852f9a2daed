// The result of a match, over the live match screen: both clubs, the score, the two reward counters that
// count up, the row of dropped rewards, and the win panel (stars by goal difference and the way on) or
// the loss panel (the way to the advice on getting stronger).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/DropReward.h"
#include "game/modules/DataModules/pk/PKResult.h"
#include "platform/anim/Timer.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace dugout {

class DelayedCall;
class TextField;

// A reward counter: icon, label, a number that counts up, and, while the VIP bonus activity runs, the
// bonus the club's membership added.
class FinshRewardItem : public Sprite {
public:
    // The activity whose open window shows the membership bonus.
    static constexpr int VIP_TIP_ACTIVITY = 132;

    // `vipAdd`: the membership's part of the reward, shown in the tip.
    void build(const std::string& icon, const std::string& label, int vipAdd = 0);
    // The union-match form: no icon and no tip, the given label in the icon's place.
    void setUnionState(const std::string& label);
    std::string label() const { return label_->text(); }
    const TextField* labelField() const { return label_.get(); }
    const TextField* counterField() const { return text_.get(); }
    int rewardCount() const { return count_; }
    void setRewardCount(int value);
    // Counts from the shown number to `target` in `seconds`, then runs `done`.
    void countTo(int target, double seconds, std::function<void()> done = {});
    std::string shown() const { return text_->text(); }
    TextField* vipTip() const { return tip_.get(); }

protected:
    void onDispose() override;

private:
    std::shared_ptr<TextField> text_, label_, tip_;
    std::shared_ptr<Image> icon_;
    int count_ = 0;
};

// What both panels share: the centre image and, after a union match, the server's message with the ways
// to the training field (id 0) and to the next opponent (id 1).
class ResultPanel : public Sprite {
public:
    void setUnionCount(const PKResult& result);
    // The panel's headline: won, lost or drawn.
    const std::shared_ptr<Image>& headline() const { return centre_; }
    const std::shared_ptr<Sprite>& unionBlock() const { return unionBlock_; }
    const std::shared_ptr<Button>& unionButton(int id) const { return unionButtons_[id == 0 ? 0 : 1]; }
    void onUnionButton(int id);
    std::string searchCounter() const { return counter_ ? counter_->text() : std::string(); }
    // The card of the player the union message is about, when it shows one.
    const std::shared_ptr<DisplayObject>& unionCard() const { return unionCard_; }

protected:
    void onDispose() override;
    // The buttons of the panel's own way on, moved below the union block.
    virtual void makeRoomForUnion() {}
    std::shared_ptr<Image> centre_;

private:
    void searchTick();
    void sendSearch();
    void endSearch();
    std::shared_ptr<Sprite> unionBlock_;
    std::shared_ptr<Button> unionButtons_[2];
    std::shared_ptr<DisplayObject> unionCard_;
    std::shared_ptr<TextField> counter_;
    std::shared_ptr<Timer> search_;
    int searchAt_ = 0;
    std::shared_ptr<DelayedCall> retry_;
};

// The win panel: the stars flying in one after another, and the finish, share and cancel buttons.
class WinV : public ResultPanel {
public:
    explicit WinV(int num) : num_(num) {}
    int starNum = 0;
    std::shared_ptr<Button> finshBtn, shareBtn, cancelBtn;

    // Builds the panel the first time; each call hides the stars and opens the panel again.
    void init();
    // Plays `stars` stars; `done` runs when the last has settled (at once for none).
    void update(int stars, std::function<void()> done);
    void setBtnGoBack();
    // The tower's automatic play: the cancel button stands in for the finish button.
    void showCancelBtn();
    void cancelAuto();
    void clear();
    bool closed() const { return closed_; }
    int landed() const { return landed_; }
    // Whether the share button is shown with three stars: not for a guest.
    bool shareShown() const { return shareShown_; }
    // The three slots the stars land in.
    const std::vector<std::shared_ptr<Image>>& slots() const { return slots_; }

protected:
    void makeRoomForUnion() override;

private:
    void startStar(int index);
    void landStar(int index);
    void onFinish();
    int num_;
    bool built_ = false, closed_ = false, shareShown_ = false;
    int landed_ = 0;
    std::vector<std::shared_ptr<Image>> slots_, stars_, rings_;
    std::vector<std::shared_ptr<MovieClip>> bursts_;
    std::function<void()> done_;
};

// The loss panel, which a draw shows too: one wide button to the advice on getting stronger.
class LostV : public ResultPanel {
public:
    std::shared_ptr<Button> button;
    void update(bool drawn = false);

protected:
    void makeRoomForUnion() override;

private:
    bool built_ = false;
};

// The row of dropped rewards: props, equipment, players and fragments, at most five, sliding in from
// the left, the right-most first.
class RewardPlayer : public Sprite {
public:
    static constexpr int MAX_CARDS = 5;
    static constexpr double ROW_W = 750, CARD_STEP = 150;

    void update(const DropReward& reward);
    std::shared_ptr<Sprite> rewardPlayer(const std::shared_ptr<DataModules::TeamPlayer>& player);
    std::shared_ptr<Sprite> rewardChip(const PlayerChip& chip);
    std::shared_ptr<Sprite> rewardEquip(const ItemData& item);
    std::shared_ptr<Sprite> rewardProp(const ItemData& item);
    const std::vector<std::shared_ptr<Sprite>>& cards() const { return cards_; }
    // Where card i of n comes to rest within the row.
    static double restX(int i, int n);
    // The dynamic images the cards of a reward show.
    static std::vector<std::string> images(const DropReward& reward);
    // The picture of a dropped piece; empty when the catalogue has none.
    static std::string equipIcon(const ItemData& item);

protected:
    void onDispose() override;

private:
    std::vector<std::shared_ptr<Sprite>> cards_;
};

class PKoverview : public BaseView {
public:
    PKoverview();
    void close() override;

    bool won() const { return won_; }
    int stars() const { return winV_ ? winV_->starNum : 0; }
    int starsLanded() const { return winV_ ? winV_->landed() : 0; }
    const std::shared_ptr<WinV>& winV() const { return winV_; }
    const std::shared_ptr<LostV>& lostV() const { return lostV_; }
    const std::shared_ptr<RewardPlayer>& rewardRow() const { return rewardPlayer_; }
    const std::shared_ptr<TextField>& scoreText() const { return score_; }
    const std::shared_ptr<Button>& finshBtn() const;
    const std::shared_ptr<Button>& loseBtn() const;
    std::shared_ptr<FinshRewardItem> reward1;
    std::shared_ptr<FinshRewardItem> reward2;

    // Below grade 3: a main-line task ready to claim (`mainLine`), or any task of the lists.
    static bool taskWaits(bool mainLine);
    void onFinish();
    void onLose();
    void onShare();

    // The union block of the panel that shows.
    const std::shared_ptr<Sprite>& unionBlock() const { return panel().unionBlock(); }
    const std::shared_ptr<Button>& unionButton(int id) const { return panel().unionButton(id); }
    void onUnionButton(int id) { panel().onUnionButton(id); }
    std::string searchCounter() const { return panel().searchCounter(); }
    const std::shared_ptr<DisplayObject>& unionCard() const { return panel().unionCard(); }
    const std::shared_ptr<Button>& cancelBtn() const;
    void cancelAuto();

protected:
    void loadResourceOver() override;
    void initView() override;

private:
    ResultPanel& panel() const;
    void onImages(double ratio);
    void buildClubs();
    void fill();
    void afterStars();
    bool won_ = false;
    bool closed_ = false;
    std::shared_ptr<Image> emblem_;
    std::shared_ptr<TextField> score_;
    std::shared_ptr<WinV> winV_;
    std::shared_ptr<LostV> lostV_;
    std::shared_ptr<RewardPlayer> rewardPlayer_;
};

}  // namespace dugout
