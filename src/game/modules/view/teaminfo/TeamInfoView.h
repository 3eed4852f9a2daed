// A club's info card, the player's own or another's: logo, name, level, strength and its rank, the lineup
// in use, VIP level, coach, the main players and how many cards of each quality. The own club's card offers
// a logo change and a recharge; another club's adds it as a friend or removes it.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/data/Value.h"

namespace dugout {

class ImageL;
class NewPlayerCardPanel;
class Scale3ButtonL;
class TextField;

class TeamInfoView : public BaseView {
public:
    static constexpr int BTN_FRIEND = 5, BTN_RECHARGE = -5, BTN_LOGO = 134;

    TeamInfoView();
    // Stores a club card reply; the next refresh shows it.
    void update(const EventPayload& payload);
    void updateShow();
    void open() override;
    void closeBtnHandler(int id) override;
    void close() override;
    void btnTouchHandler(int id);

    const std::shared_ptr<DataModules::Team>& team() const { return team_; }
    int playerCount() const { return playerCount_; }
    bool isOwnClub() const;
    bool friendNoted() const { return isFriend_; }
    Scale3ButtonL* friendButton() const { return friendBtn_.get(); }
    Scale3ButtonL* logoButton() const { return logoBtn_.get(); }
    Scale3ButtonL* rechargeButton() const { return rechargeBtn_.get(); }
    TextField* coachName() const { return coachName_.get(); }
    TextField* vipText() const { return vip_.get(); }
    const std::vector<std::shared_ptr<NewPlayerCardPanel>>& mainPlayers() const { return cards_; }
    // The six columns' counts: 7; 5 and 6; 4; 3; 2; 0 and 1.
    std::vector<int> qualityColumns() const;

protected:
    void initView() override;

private:
    void onTeam(const EventPayload&);
    void onReply(const EventPayload& payload);
    void andDelFriendHandler(const Value&);

    std::shared_ptr<DataModules::Team> team_;
    int capRank_ = 0, lineupType_ = 0, lineupGrade_ = 0;
    std::shared_ptr<coach::Coach> coach_;
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> players_;
    Value qualityStatics_;
    int playerCount_ = 0;
    bool isFriend_ = false;
    bool hasReply_ = false;

    std::shared_ptr<ImageL> logo_, coachHead_;
    std::shared_ptr<TextField> name_, level_, cap_, rank_, lineup_, coachName_, coachLevel_, vip_, count_;
    std::shared_ptr<Scale3ButtonL> logoBtn_, rechargeBtn_, friendBtn_;
    std::vector<std::shared_ptr<NewPlayerCardPanel>> cards_;
    std::vector<std::shared_ptr<TextField>> columns_;
};

}  // namespace dugout
