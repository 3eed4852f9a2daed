// The three panels over the union match screen: the club's battle report, the club and union rankings of
// the season, and cheering for a union. Each fetches its list when it is built and goes with its own
// close button. The full-screen two borrow the shared top bar and hand it back to the match screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/modules/view/unionMatch/UnionMatchRecords.h"
#include "game/uiComponent/pageList/PageBaseItem.h"
#include "game/uiComponent/pageList/PageList.h"
#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class ButtonL;
class Image;
class ImageL;
class PageList;
class PageSelecter;
class TabBarL;
class TextField;
class UnionGradeIcon;

class ReportUnit : public PageBaseItem {
public:
    static constexpr double kWidth = 860, kHeight = 33, kRowStep = 35;
    void update(const std::any& value) override;
    // The time as month/day, two blanks, hour, one blank, minute, in local time.
    static std::string timeText(std::int64_t ms);
    // The honour change and the opponent's honour, as the own club stood in the match.
    static std::pair<int, int> sides(const UnionMatchReportData& d, int ownTeamId);
    TextField& changeText() { return *change_; }

private:
    void build();
    bool built_ = false;
    std::shared_ptr<TextField> place_, time_, match_, honour_, change_;
};

class RankUnit : public PageBaseItem {
public:
    static constexpr double kWidth = 900, kHeight = 56;
    void update(const std::any& value) override;

private:
    void build();
    bool built_ = false;
    std::shared_ptr<Image> bg_, icon_;
    std::shared_ptr<TextField> place_, name_, honour_;
    std::shared_ptr<ImageL> logo_;
    std::shared_ptr<UnionGradeIcon> badge_;
};

class CheerUnit : public PageBaseItem {
public:
    static constexpr double kWidth = 900, kHeight = 60;
    void update(const std::any& value) override;
    // Marks the row cheered.
    void markCheered();
    const UnionListData& data() const { return data_; }
    ButtonL& cheerButton() { return *cheer_; }
    Image& mark() { return *mark_; }

private:
    void build();
    void onCheer(const Value&);
    void cheerWith(int type);
    bool built_ = false;
    UnionListData data_;
    UnionMatchPageInfoData info_;
    std::shared_ptr<TextField> place_, name_, honour_;
    std::shared_ptr<UnionGradeIcon> badge_;
    std::shared_ptr<ButtonL> cheer_;
    std::shared_ptr<Image> mark_;
};

class UnionMatchReport : public Sprite {
public:
    static std::shared_ptr<UnionMatchReport> create();
    PageList& list() { return *list_; }

protected:
    void onDispose() override;

private:
    void build();
    void onLogs(const Value& reply);
    std::shared_ptr<PageList> list_;
};

class UnionMatchRank : public Sprite {
public:
    static std::shared_ptr<UnionMatchRank> create();
    void selectTab(int tab);
    PageList& list() { return *list_; }
    TextField& nameTitle() { return *nameTitle_; }
    TabBarL& tabs() { return *tabs_; }

protected:
    void onDispose() override;

private:
    void build();
    void onRanks(const Value& reply);
    void onTab(const Value& id);
    std::shared_ptr<PageList> list_;
    std::shared_ptr<PageSelecter> dots_;
    std::shared_ptr<TabBarL> tabs_;
    std::shared_ptr<TextField> nameTitle_;
    PageList::Data clubs_, unions_;
};

class UnionMatchCheer : public Sprite {
public:
    static std::shared_ptr<UnionMatchCheer> create(const UnionMatchPageInfoData& info);
    PageList& list() { return *list_; }

protected:
    void onDispose() override;

private:
    void build();
    void onRanks(const Value& reply);
    UnionMatchPageInfoData info_;
    std::shared_ptr<PageList> list_;
    std::shared_ptr<PageSelecter> dots_;
};

}  // namespace dugout
