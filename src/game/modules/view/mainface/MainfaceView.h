// The main face, the hub screen the player returns to: the club's strength, salary and stamina, the best
// player, the lineup in use and the coach, and one control for each feature. Feature controls check the
// feature gate, slide the panels out and only then open their screen; the direct controls act at once.
//
// Each build also asks for the unread mails, reports the version gift once for each server, club and game
// version, asks for the login notices, starts the after-login pop-ups and shows the online-time gift while
// one runs. The face draws only on the main atlas and lists no resources of its own.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

namespace DataModules {
class TeamPlayer;
}
class BestPlayerSP;
class ButtonL;
class DelayedCall;
class DisplayObject;
class Image;
class ImageL;
class LineupSp;
class MainFaceBtnSp;
class Scale3BarL;
class TextField;
class TipsSp;
class ViewLockIcon;

// The online-time gift as the activity manager holds it.
struct OnlineGift {
    bool activity = false;      // a gift is running
    bool maxCount = false;      // every gift of the day is taken
    bool canGetReward = false;  // the count has reached 0
    int secondsLeft = 0;
    int fp = 0;  // the coins of the next gift
};

// What the face asks of the managers built beside it: the activities, gift centre, sign-in, after-login
// pop-ups, ladder, union, tutorial and publisher's platform. Each installs its part; one not installed yet
// is skipped or takes the plain rule given with it.
struct MainfaceServices {
    std::function<std::optional<OnlineGift>()> onlineGift;
    // The claim reply's next gift object, which replaces the record and restarts its countdown.
    std::function<void(const Value& countDown)> replaceOnlineGift;
    // The gift packages that can be claimed now.
    std::function<int()> claimablePackages;
    // The sign-in reply's gift list, turned into the sign-in days.
    std::function<void(const Value& gifts)> storeSignGifts;
    // Asks the server for the ladder and opens it; calls `failed` when the request is refused. Without it
    // the ladder screen opens at once.
    std::function<void(std::function<void()> failed)> enterLadder;
    // Without it the union screen opens when the club has a union, else the union list.
    std::function<void()> openUnion;
    // Whether a tutorial step is current; marking a tutorial group complete.
    std::function<bool()> guideStepCurrent;
    std::function<void(int group)> completeGuideGroup;
    // The tutorial's blinking hint arrow with a hint picture and a direction.
    std::function<std::shared_ptr<DisplayObject>(int hint, int direction)> hintArrow;
    // The guest notice of the publisher's edition, shown once after each login.
    std::function<void()> guestNotice;
};

class MainfaceView : public BaseView {
public:
    // Controls without a screen of their own.
    static constexpr int kBuySalary = -10, kBuyPower = -11, kDirect = 1;
    // Feature views the face opens.
    static constexpr int kCoach = 116, kCompetitions = 161, kActivities = 139, kLineup = 604, kSquad = 703,
                         kUnion = 606, kLadder = 1054, kSignIn = 140, kNotices = 1061, kTasks = 117, kTaskDetail = 177,
                         kShop = 128, kGiftCentre = 1705, kCombinations = 625, kFriends = 603, kRankings = 132,
                         kSettings = 168, kGameGuide = 1045, kMessages = 900, kMembership = 1049, kPlayerDetail = 1023;
    static constexpr double kSlideSeconds = 0.4, kLeaveSeconds = 0.8, kOpenDelay = 0.1, kHintDelay = 10;

    static inline MainfaceServices services;

    MainfaceView();
    void close() override;

    // For the tutorial and the feature announcement; every control keeps its resting place, so nothing moves.
    void gotoThirdthById(int viewId);
    // The action of a control, after the closing slide.
    void btnHandler(int id);
    // The screen a control's tap leads to, 0 when the tap is handled without one.
    int screenOf(int id) const;
    // Checks the gate, slides the panels out and then runs btnHandler(id).
    void playCloseEffect(int id);

    // The club's strength for the formation in use, as the lineup, club and equipment managers hold it; it
    // is stored as the club's cap too.
    static int computeTeamCap();

    // What the face shows, for the tests.
    int teamCap = 0;
    const std::shared_ptr<DataModules::TeamPlayer>& bestplayer() const { return bestplayer_; }
    BestPlayerSP* bestPlayerSp() const { return bestPlayerSp_.get(); }
    MainFaceBtnSp* btnSp() const { return btnSp_.get(); }
    LineupSp* lineupSp() const { return lineupSp_.get(); }
    TextField& capText() { return *capTxt_; }
    TextField& salaryText() { return *salaryTxt_; }
    TextField& powerText() { return *powerTxt_; }
    Scale3BarL& powerBar() { return *powerBar_; }
    ButtonL* buySalaryButton() const { return buyxinjinBtn_.get(); }
    ButtonL* control(int id) const;
    ButtonL* mainTaskButton() const { return maintaskbtn_.get(); }
    // The lock icon on the control of that view, or null when it is open.
    ViewLockIcon* lockOf(int viewId) const;
    bool giftDotShown() const;
    bool mailDotShown() const;
    bool noticeDotShown() const;
    TextField* dayTaskText() const { return dayTaskTxt_.get(); }
    TextField* mainTaskCount() const;
    const std::string& mainTaskPicture() const { return mainTaskPic_; }
    TipsSp* coachTip() const { return coachTip_.get(); }
    TextField& coachTitle() { return *coachTitle_; }
    Sprite* timeGiftButton() const { return timeGiftBtn_.get(); }
    TextField* timeGiftText() const { return timeGiftTxt_.get(); }
    ButtonL* membershipButton() const { return brioVip_.get(); }
    DisplayObject* hintArrow() const { return guideArrow_.get(); }
    // The face's words as they stand once its panels rest: its texts and the names drawn into its tiles.
    std::vector<Rectangle> labelAreas() override;
    // Where the face shows controls (its tiles, with the icons drawn on them, its buttons and the featured
    // player's card) as they rest, in its own coordinates.
    std::vector<Rectangle> controlAreas();
    // The lock badges of the features still closed, as they rest: each stands over its tile's picture.
    std::vector<Rectangle> lockAreas();
    // Where each control's picture stands as it rests (a tile's icon, a bottom-bar glyph, the main task's
    // emblem, the coach's head, the mini pitch), in the face's coordinates: the icons are drawn into the
    // tiles' art, at the places their art recipes give them.
    std::vector<Rectangle> pictureAreas();
    // Whether the panels stand at rest (true) or off-screen; false while one moves.
    bool panelsAtRest() const;
    bool panelsAway() const;

protected:
    void initView() override;

private:
    struct Slide {
        std::shared_ptr<DisplayObject> target;
        double restX, offX;
        double openDelay, closeDelay;
    };

    void addDecoration();
    void addClubBlock();
    void addBestPlayer();
    void addLineupAndCoach();
    void addRightColumn();
    void addBottomBar();
    void addMembership();
    void addTimeGift();
    std::shared_ptr<ButtonL> addButton(DisplayObjectContainer* parent, double x, double y, int id,
                                       const std::string& texture, const std::string& name);
    std::shared_ptr<Image> addDot(ButtonL& button);

    void onControl(const Value& id);
    void showBestPlayerDetasil();
    void onMainTask(const Value&);
    void onLadder();
    void onSignIn();

    void openStatue();
    void giftDot();
    void taskUpdate(const EventPayload& = {});
    void update(const EventPayload& = {});
    void updateSalary();
    void updatePower(const EventPayload& = {});
    void updateGuide();
    bool coveredByPopUp() const;
    void showHintWhenClear();
    void speActive();
    void changeTime(const EventPayload& = {});
    void showTimeLeft(int seconds);
    void getReward(const Value&);
    void afterClaim(const Value& countDown);

    void playOpenEffect();
    void startLights();
    void playBeams();
    void stopTweens();
    double restShift(const DisplayObject* panel) const;

    std::shared_ptr<DataModules::TeamPlayer> bestplayer_;
    std::vector<Slide> slides_;
    std::map<int, std::shared_ptr<DisplayObject>> openStatDict_;
    std::vector<std::shared_ptr<ViewLockIcon>> clearArr_;
    std::map<int, ViewLockIcon*> locks_;
    std::vector<std::shared_ptr<DisplayObject>> clearTweenArr_;
    std::shared_ptr<DelayedCall> waitGuideTime_, hintWatch_, openTimer_, leaveTimer_, beamCycle_;

    std::shared_ptr<Image> bg_;
    std::array<std::shared_ptr<Image>, 2> beams_;
    std::shared_ptr<DisplayObject> columnBg_;
    std::shared_ptr<Sprite> clubBlock_, rightColumn_, bottomBar_;
    std::shared_ptr<TextField> capTxt_, salaryTxt_, powerTxt_;
    std::shared_ptr<ButtonL> buyxinjinBtn_;
    std::shared_ptr<Scale3BarL> powerBar_;
    // The stamina the bar was last given, current and maximum: the bar runs only when it changes.
    std::optional<std::pair<int, int>> shownPower_;
    std::shared_ptr<BestPlayerSP> bestPlayerSp_;
    std::shared_ptr<MainFaceBtnSp> btnSp_;
    std::shared_ptr<ButtonL> lineBtn_, coachBtn_;
    std::shared_ptr<LineupSp> lineupSp_;
    std::shared_ptr<ImageL> coachHead_;
    std::shared_ptr<Image> coachHeadBg_;  // the frame of the coach's head, where a lock badge stands
    std::shared_ptr<TextField> coachTitle_;
    std::shared_ptr<TipsSp> coachTip_;
    std::map<int, std::shared_ptr<ButtonL>> controls_;
    std::shared_ptr<ButtonL> maintaskbtn_, dayTaskbtn_;
    std::shared_ptr<ImageL> mainTaskImg_;
    std::string mainTaskPic_;
    std::shared_ptr<Sprite> mainTaskBadge_;
    std::shared_ptr<TextField> mainTaskNum_, dayTaskTxt_;
    std::shared_ptr<Image> giftDot_, mailDot_, noticeDot_;
    std::shared_ptr<ButtonL> brioVip_;
    std::shared_ptr<Sprite> timeGiftBtn_;
    std::shared_ptr<TextField> timeGiftTxt_;
    std::shared_ptr<DisplayObject> guideArrow_;
    bool closed_ = false;
};

}  // namespace dugout
