// The prop bag: the club's props in two tabs, the club's own props with the gift packs, and the coach
// props. A tap on a row opens a gift pack or uses a prop that can be used directly.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/UserProp.h"
#include "game/uiComponent/list/ListPoolItem.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class Image;
class ImageL;
class ListPool;
class TextField;

class BagItemUI : public ListPoolItem {
public:
    static constexpr double kWidth = 710, kHeight = 115;
    BagItemUI();
    void update(const std::any& value) override;
    std::shared_ptr<UserProp> data;
    bool useLabelShown() const;
    TextField& countText() { return *count_; }

private:
    std::shared_ptr<Image> bg_, empty_;
    std::shared_ptr<ImageL> icon_;
    std::shared_ptr<TextField> count_, name_, summary_, use_;
};

class BagView : public BaseView {
public:
    static constexpr int TAB_TEAM = 1, TAB_COACH = 4;
    static constexpr int MIN_ROWS = 4;

    // The stacks a tab lists, padded with empty rows to four; tab 1 puts the star packs first.
    static std::vector<std::shared_ptr<UserProp>> rowsOf(int type,
                                                         const std::vector<std::shared_ptr<UserProp>>& stacks);
    // The sum of the counts of a tab's stacks.
    static int countOf(int type, const std::vector<std::shared_ptr<UserProp>>& stacks);

    BagView();
    void updateByType(int type, bool resetP = true);
    void setTaskTxt();
    void selectTab(int type);
    void close() override;

    int currentTab = TAB_TEAM;
    ListPool& list() { return *list_; }
    void onRow(ListPoolItem& row);
    TextField& countText(int type) { return *counts_[type == TAB_TEAM ? 0 : 1]; }

protected:
    void initView() override;

private:
    void onTab(const Value& id);
    void onProps(const EventPayload&);
    std::shared_ptr<ListPool> list_;
    std::array<std::shared_ptr<ButtonL>, 2> tabs_;
    std::array<std::shared_ptr<TextField>, 2> labels_, counts_;
    std::shared_ptr<Image> marker_;
};

}  // namespace dugout
