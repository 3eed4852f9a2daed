// The score slot machine's history over its main screen: the past games with their pools, or the club's
// own past entries with whether each won. Each tab reads its list anew whenever it is chosen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class ScrollSprint;
class TextField;

// One row of the history: three columns.
class HistoryItem : public Sprite {
public:
    static constexpr double kW = 800, kH = 45, kGap = 5;
    static std::shared_ptr<HistoryItem> create(const std::string& a, const std::string& b, const std::string& c);
    std::string column(int i) const;

private:
    std::shared_ptr<TextField> cells_[3];
};

class SlotHistoryInfoView : public BaseView {
public:
    static constexpr double kW = 870, kH = 470;
    enum Tab { POOL = 1, MINE = 2 };

    // The three columns of a row of each tab.
    static std::vector<std::string> myRow(const Value& entry);
    static std::vector<std::string> poolRow(const Value& entry);

    SlotHistoryInfoView();
    void close() override;
    void select(Tab tab);
    Tab tab() const { return tab_; }
    const std::vector<std::shared_ptr<HistoryItem>>& rows() const { return rows_; }

protected:
    void initView() override;

private:
    void onList(const Value& reply);
    void onMine(const std::any&) { select(MINE); }
    void onPool(const std::any&) { select(POOL); }

    Tab tab_ = POOL;
    std::shared_ptr<ButtonL> tabs_[2];
    std::shared_ptr<TextField> titles_[3];
    std::shared_ptr<ScrollSprint> list_;
    std::vector<std::shared_ptr<HistoryItem>> rows_;
};

}  // namespace dugout
