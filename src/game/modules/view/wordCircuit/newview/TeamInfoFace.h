// The bar across the top of most full-screen views: the club's logo, level, name and id, its coins and
// coupons with buttons to get more, the recharge button and the experience bar. One bar serves every
// view; each view that shows it adds it, which takes it from the view before. Gained coins and experience
// fly into it, and a level-up found when the experience lands starts the level-up overlay.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/core/Callback.h"
#include "platform/data/Value.h"

namespace dugout {

class BarL;
class ButtonL;
class ImageL;
class Quad;
class TextField;
class TextfieldWithAnimation;

// What the bar shows of the club record.
struct TeamRecord {
    int teamId = 0;
    std::string teamName;
    int logoId = 0;
    int grade = 1;
    int fp = 0;
    int fk = 0;
    int exp = 0;
    int maxExp = 1;
};

// How the bar reaches the club record and the managers it hands its buttons to; the player manager and
// the managers of the shop, the payments and the tutorial fill these in.
struct TeamBarServices {
    std::function<std::optional<TeamRecord>()> team;
    std::function<void(int teamId)> lookTeamInfo;
    std::function<void()> recharge;
    std::function<void(int propId)> showShopProp;  // opens the shop on that prop
    // The reward fly-in layer shows gains first and the bar holds its rises back.
    std::function<bool()> flyDeferred;
    // A level-up waits to be celebrated; taking it clears the flag.
    std::function<bool()> takeLevelUp;
    std::function<void(const Callback<>& finish)> playLevelUp;
    Callback<> openFun;
};

class TeamInfoFace : public BaseSprint {
public:
    static inline TeamBarServices services;

    static std::shared_ptr<TeamInfoFace> getInstance();
    void initIcon();
    void stopAnimation();
    void update();

    TextField& levelText() { return *lvTxt_; }
    TextField& nameText() { return *nameTxt_; }
    TextField& idText() { return *idTf_; }
    TextfieldWithAnimation& fpText() { return *fpNum_; }
    TextfieldWithAnimation& fkText() { return *fkNum_; }
    BarL& expBar() { return *expBar_; }
    ImageL* teamIconImgL() { return logo_.get(); }

private:
    void build();
    void onTeamChanged(const EventPayload&);
    void onButton(const Value& id);
    void onLogoTouch(Event& event);
    void onExpTouch(Event& event);
    void flyCoins(const TeamRecord& team);
    void flyExp(const TeamRecord& team);
    bool attached() const;

    std::shared_ptr<ImageL> logo_;
    std::shared_ptr<TextField> lvTxt_, nameTxt_, idTf_;
    std::shared_ptr<TextfieldWithAnimation> fpNum_, fkNum_;
    std::shared_ptr<BarL> expBar_;
    std::shared_ptr<Quad> expArea_;
    int shownExp_ = -1;
    int shownGrade_ = -1;
};

}  // namespace dugout
