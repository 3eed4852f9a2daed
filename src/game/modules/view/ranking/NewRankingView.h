// The rankings screen: three club rankings (strength, money, world) in tabs, five clubs a page, with the
// player's own place and score above. A list is fetched once a server day and kept; a club's row opens
// its team card.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/NewTeamRankInfo.h"
#include "game/uiComponent/pageList/PageBaseItem.h"

namespace dugout {

class ButtonL;
class Image;
class ImageL;
class PageListSprint;
class PageSelecter;
class TextField;

// The rankings' own place badge; the friends list has a badge of the same name, hence its namespace.
namespace ranking {

// A row's place badge: the number and its suffix on the medal of the first three or a plain plate.
class RankingsIcon : public Sprite {
public:
    RankingsIcon();
    void setRank(int rank);
    static const char* badgeOf(int rank);
    static const char* suffixOf(int rank);
    static std::uint32_t textColorOf(int rank);
    TextField& text() { return *text_; }

private:
    std::shared_ptr<Image> badge_;
    std::shared_ptr<TextField> text_;
};

}  // namespace ranking

class NewRankIngItem : public PageListBaseItem {
public:
    static constexpr double WIDTH = 720, PITCH = 75;

    NewRankIngItem();
    void setData(const std::any& value) override;
    void clear() override;
    int teamId = 0;
    ranking::RankingsIcon& badge() { return *icon_; }
    TextField& scoreText() { return *score_; }
    TextField& levelText() { return *level_; }
    bool coinShown() const;
    bool isOwn() const { return own_; }

protected:
    void onDispose() override;

private:
    std::shared_ptr<Image> bg_, coin_;
    std::shared_ptr<ranking::RankingsIcon> icon_;
    std::shared_ptr<ImageL> logo_;
    std::shared_ptr<TextField> name_, score_, level_;
    bool own_ = false;
};

class NewRankingView : public BaseView {
public:
    NewRankingView();
    void close() override;

    void selectTab(int tab);
    int tabInView() const { return tab_; }
    PageListSprint& list() { return *list_; }
    TextField& placeText() { return *place_; }
    TextField& scoreLine() { return *scoreLine_; }
    TextField& scoreHeading() { return *scoreHead_; }
    TextField& levelHeading() { return *levelHead_; }

    // The cached list of a tab, or null.
    static const std::vector<NewRankInfo>* listOf(int tab);
    static int ownPlaceOf(int tab);

protected:
    void initView() override;

private:
    void onRanking(const EventPayload&);
    void showList();
    void writePlace();
    void onRow(DisplayObject& row);
    void onPage();

    std::shared_ptr<PageListSprint> list_;
    std::shared_ptr<PageSelecter> dots_;
    std::array<std::shared_ptr<ButtonL>, 3> tabs_;
    std::shared_ptr<TextField> heading_, place_, scoreLine_, scoreHead_, levelHead_;
    int tab_ = 0;
};

}  // namespace dugout
