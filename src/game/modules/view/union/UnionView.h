// The union's home screen: the union's card, the club's strip with its contribution and purses, the
// group number and announcement, and four panels (members, join requests, contribution, store) behind
// a tab bar; below them the leader's management and settings, leaving, the union list, the recharge event
// and the union match.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ApplyJoinList;
class ButtonL;
class ImageL;
class Scale3ButtonL;
class TabBarL;
class TeamContribution;
class TeamInfoFaceUnion;
class TextField;
class TextfieldWithAnimation;
class UnionContributionPanel;
class UnionSetPanel;
class UnionStorePanel;

// The club's strip under the union's card.
class teamInfoView : public Sprite {
public:
    static std::shared_ptr<teamInfoView> create();
    void refresh(const EventPayload& = {});
    TextField& contribution() { return *contribution_; }

protected:
    void onDispose() override;

private:
    void build();
    std::shared_ptr<TextField> grade_, contribution_;
    std::shared_ptr<TextfieldWithAnimation> fp_, fk_;
};

class UnionView : public BaseView {
public:
    static constexpr int PANEL_MEMBERS = 2, PANEL_APPLY = 3, PANEL_CONTRIBUTION = 4, PANEL_STORE = 5;
    static constexpr int BTN_MANAGE = 1, BTN_DISMISS = 3, BTN_QUIT = 4, BTN_LIST = 5, BTN_TASKS = 7, BTN_RECHARGE = 8,
                         BTN_SETTINGS = 10, BTN_MATCH = 6004;
    UnionView();

    void update(const EventPayload& = {});
    void selectPanel(int id);
    int shownPanel() const { return panel_; }
    void close() override;

    // Whether the union recharge event runs at `now` (server time).
    static bool rechargeOpen(std::int64_t now);
    Scale3ButtonL& bottomButton(int id);
    TextField& groupText() { return *group_; }
    TextField& noticeText() { return *notice_; }
    Scale3ButtonL* matchButton() { return match_.get(); }
    Scale3ButtonL* rechargeButton() { return recharge_.get(); }
    TeamInfoFaceUnion& unionBar() { return *bar_; }
    teamInfoView& clubStrip() { return *strip_; }
    UnionContributionPanel& contributionPanel() { return *contributionPanel_; }
    UnionStorePanel& storePanel() { return *store_; }
    UnionSetPanel& setPanel() { return *set_; }

protected:
    void initView() override;

private:
    void onTab(const Value& id);
    void onButton(int id);
    void onProp(const EventPayload&);
    void onIsOpen(const Value& reply);
    void showSettings(bool on);

    std::shared_ptr<TeamInfoFaceUnion> bar_;
    std::shared_ptr<teamInfoView> strip_;
    std::shared_ptr<TextField> group_, notice_, taskCount_;
    std::shared_ptr<Sprite> content_, frame_, board_;
    std::shared_ptr<TabBarL> tabs_;
    std::shared_ptr<TeamContribution> members_;
    std::shared_ptr<ApplyJoinList> apply_;
    std::shared_ptr<UnionContributionPanel> contributionPanel_;
    std::shared_ptr<UnionStorePanel> store_;
    std::shared_ptr<UnionSetPanel> set_;
    std::shared_ptr<Scale3ButtonL> manage_, settings_, leave_, list_, recharge_, match_;
    int panel_ = 0;
    bool renaming_ = false;
};

}  // namespace dugout
