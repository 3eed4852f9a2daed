// The team choice of the world cup: today's free attempts and a row of national teams, each with the
// player's titles with it, its required players and the button that enters a run. A team's top-right
// corner opens its title prizes. The items tell the screen by bubbling events.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/WCTeamInfo.h"

namespace dugout {

class ButtonL;
class DelayedCall;
class Image;
class ScrollSprint;
class TextField;
class ThreeTfs;

class WCTeamItem : public BaseSprint {
public:
    static constexpr const char* START_PK = "start_pk";
    static constexpr const char* SHOW_INFO = "show_info";
    static constexpr double WIDTH = 226, HEIGHT = 390, CORNER = 85;

    WCTeamItem();
    // No team: the hidden team, which the first title unlocks.
    void initData(const std::shared_ptr<WCTeamInfo>& team, const std::map<int, int>& winNum);

    int teamId() const { return id_; }
    int titles() const { return titles_; }
    ButtonL* button() const { return button_.get(); }
    TextField* needLine() const { return need_.get(); }
    Image* badge() const { return badge_.get(); }
    const std::string& backgroundName() const { return bgName_; }

protected:
    void onDispose() override;

private:
    void onCornerTouch(Event& event);
    std::shared_ptr<Image> bg_, badge_;
    std::shared_ptr<ButtonL> button_;
    std::shared_ptr<TextField> need_;
    std::string bgName_;
    int id_ = -1, titles_ = 0;
    bool listening_ = false;
};

class WCTeamPanel : public BaseSprint {
public:
    static constexpr double PITCH = 240;

    WCTeamPanel();
    void show(const std::vector<std::shared_ptr<WCTeamInfo>>& teams, const std::map<int, int>& winNum, int totalWin);

    const std::vector<std::shared_ptr<WCTeamItem>>& items() const { return items_; }
    int shownItems() const { return shown_; }
    ThreeTfs& counter() { return *counter_; }

protected:
    void onDispose() override;

private:
    std::shared_ptr<WCTeamItem> itemAt(std::size_t i);
    void updateArrow();
    std::shared_ptr<ThreeTfs> counter_;
    std::shared_ptr<ScrollSprint> list_;
    std::shared_ptr<DisplayObject> moreArrow_;
    std::shared_ptr<DelayedCall> arrowWatch_;
    std::vector<std::shared_ptr<WCTeamItem>> items_;
    int shown_ = 0;
};

}  // namespace dugout
