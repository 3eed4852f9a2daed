// The list of unions, twenty a page as the server pages them: place, badge, name, level, reputation and
// members, with a join button on each row for a club without a union, and the way to found one.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/Union.h"
#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class Image;
class NetPageList;
class PageSelecter;
class Scale3ButtonL;
class TextField;
class UnionGradeIcon;

class UnionListItem : public PageBaseItem {
public:
    static constexpr double kWidth = 960, kHeight = 66;  // the width on the full stage
    UnionListItem() = default;
    // The list and its rows: 88 and 960 wide on the full stage; where the window cuts the stage's sides
    // they keep clear of its edges by the panel's rim, narrowing to the room between.
    static double listX();
    static double width();
    // The x of a column given as on a row of the full width: the columns spread with the row.
    static double column(double x);
    void update(const std::any& value) override;
    // Whether a club may ask to join: no union of its own, room in the union and no pending request.
    static bool canJoin(const Union& u, bool hasUnion);
    const Union& data() const { return data_; }
    ButtonL& joinButton() { return *join_; }
    // The rank as the row shows it: a text, or the crown of the first union.
    const TextField& rankText() const { return *rank_; }
    const Image& crown() const { return *crown_; }
    const UnionGradeIcon& badge() const { return *icon_; }
    TextField& nameText() { return *name_; }

private:
    // Made on the first fill: the row's callbacks need it held by its list.
    void build();
    bool built_ = false;
    void onJoin(const Value&);
    // Enables the join button, or disables it and draws it grey.
    void setJoinable(bool value);
    Union data_;
    std::shared_ptr<Image> bg_, crown_;
    std::shared_ptr<UnionGradeIcon> icon_;
    std::shared_ptr<TextField> rank_, name_, grade_, reputation_, members_;
    std::shared_ptr<ButtonL> join_;
};

class UnionListView : public BaseView {
public:
    static constexpr int kPageSize = 20;
    UnionListView();

    // The number of pages that hold `total` unions.
    static int pageCount(int total);
    void close() override;

    NetPageList& list() { return *list_; }
    Scale3ButtonL& createButton() { return *create_; }

protected:
    void initView() override;

private:
    void onTotal(const Value& reply);
    void fetchPage();
    void onPage(const Value& reply);
    void onRow(DisplayObject& row);
    void onBack(const Value&);
    void onCreate(int);
    void markGuide();
    bool hasUnion() const;

    std::shared_ptr<NetPageList> list_;
    std::shared_ptr<PageSelecter> dots_;
    std::shared_ptr<Scale3ButtonL> create_;
};

}  // namespace dugout
