// One union seen from outside: its card, its members by strength with their roles, its group number and
// announcement, and the request to join it for a club without a union.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/Union.h"
#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class ImageL;
class PageList;
class PageSelecter;
class TeamInfoFaceUnion;
class TextField;
class VipItemIcon;

class UnionDetailsItem : public PageBaseItem {
public:
    static constexpr double kWidth = 940, kHeight = 46;
    UnionDetailsItem() = default;
    void update(const std::any& value) override;
    const Value& data() const { return data_; }

private:
    // Made on the first fill: the row's callbacks need it held by its list.
    void build();
    bool built_ = false;
    Value data_;
    std::shared_ptr<TextField> rank_, name_, grade_, role_, cap_;
    std::shared_ptr<ImageL> logo_;
    std::shared_ptr<VipItemIcon> vip_;
};

class UnionDetailsView : public BaseView {
public:
    UnionDetailsView();

    // Asks for the union and opens the screen on the reply; `lastViewId` is where its back button leads.
    static void open(int unionId, int lastViewId);
    // The members by strength, the higher role first between equals, each given its place from 1.
    static std::vector<Value> ordered(const Value& members);

    static inline Union union_;
    static inline std::vector<Value> members;
    static inline int lastViewId = 136;

    ButtonL* applyButton() { return apply_.get(); }
    PageList& list() { return *list_; }
    void close() override;

protected:
    void initView() override;

private:
    void onApply(const Value&);
    void onRow(DisplayObject& row);
    void onBack(const Value&);

    std::shared_ptr<TeamInfoFaceUnion> bar_;
    std::shared_ptr<PageList> list_;
    std::shared_ptr<PageSelecter> dots_;
    std::shared_ptr<ButtonL> apply_;
};

}  // namespace dugout
