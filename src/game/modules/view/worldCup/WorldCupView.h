// The world-cup challenge's one screen. With no run in progress it offers the national teams; during a run
// it shows the fixtures, the time left, the cheer, the group scoreboard or the knockout tree and the start of
// the next match, and at the end of a run the prize that closing collects. The panels never call the
// screen: they raise bubbling events that the screen handles on itself.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class Quad;
class WCAwardPanel;
class WCCalendarPanel;
class WCInfoPanel;
class WCPlayAnimation;
class WCPromptInfoPanel;
class WCSroceboardPanel;
class WCStartPK;
class WCTeamPanel;
class WCTreePanel;
struct WCTeamInfo;

class WorldCupView : public BaseView {
public:
    WorldCupView();
    void close() override;

    // Replies, as the server's answers arrive.
    void onOpen(const Value& rsp);
    void onPkInfo(const Value& rsp);

    void addPk(int tid);
    void alertTeamInof(int tid);
    void encourage();
    void seeScore();
    void konckoutMatch();
    void matchTimeout();
    void enterPk();
    void pk();
    void showAward(int id, int cj = -1);

    // Puts a panel on the overlay unless one is there; `addTouch`: a tap anywhere closes it.
    void alterPanel(const std::shared_ptr<DisplayObject>& panel, bool addTouch = true);
    void closeAlter();
    bool overlayShown() const;
    DisplayObject* overlayPanel() const;

    int totalWin = 0;
    std::map<int, int> teamWinNum;
    int challengeId = 0;
    int winNum = 0;

    WCTeamPanel* teamPanel() const { return teamPanel_.get(); }
    WCCalendarPanel* calendarPanel() const { return calendarPanel_.get(); }
    WCStartPK* startPanel() const { return startPk_.get(); }
    WCAwardPanel* awardPanel() const { return award_.get(); }
    WCSroceboardPanel* scoreboard() const { return scoreboard_.get(); }
    WCTreePanel* tree() const { return tree_.get(); }
    WCPlayAnimation* drawAnimation() const { return anim_.get(); }
    WCPromptInfoPanel* prompt() const { return prompt_.get(); }
    bool drawing() const { return drawing_; }

protected:
    void initView() override;

private:
    void listenPanels();
    void onPanelEvent(Event& event);
    void showTeamItem();
    void showLevelChangePanel();
    void pkSchedule();
    void playAnimation();
    void money(int tid);
    void add(int type, int tid);
    void getData();
    void goFormation(int id = 0);
    void goTakeOut(int id = 0);
    void showContent(const std::shared_ptr<DisplayObject>& panel);
    std::shared_ptr<WCPromptInfoPanel> freshPrompt();
    void lockStage(bool locked);
    void onOverlayTouch(Event& event);

    std::shared_ptr<Sprite> content_, overlay_;
    std::shared_ptr<Quad> dim_;
    std::shared_ptr<WCTeamPanel> teamPanel_;
    std::shared_ptr<WCCalendarPanel> calendarPanel_;
    std::shared_ptr<WCSroceboardPanel> scoreboard_;
    std::shared_ptr<WCTreePanel> tree_;
    std::shared_ptr<WCAwardPanel> award_;
    std::shared_ptr<WCInfoPanel> info_;
    std::shared_ptr<WCStartPK> startPk_;
    std::shared_ptr<WCPlayAnimation> anim_;
    std::shared_ptr<WCPromptInfoPanel> prompt_;
    bool tapToClose_ = false, drawing_ = false;
};

}  // namespace dugout
