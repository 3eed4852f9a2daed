// The group stage of the running world cup: eight groups of four, each team with its matches, wins, draws,
// losses, goals for and against, goal difference and points, ranked in its group. The player's row is
// highlighted and the list scrolls to his group; after a group match the rows of his group and the next one
// move from their old places to their new ones.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ScrollSprint;
class TextField;

class WCSroceboardRow : public BaseSprint {
public:
    static constexpr double WIDTH = 860, HEIGHT = 44;

    void initData(const Value& row, bool own);
    void changeData(const Value& row);

    bool own() const { return own_; }
    const Value& data() const { return data_; }
    std::vector<std::string> numbers() const;

protected:
    void onDispose() override;

private:
    Value data_;
    bool own_ = false;
};

class WCSroceboardPanel : public BaseSprint {
public:
    static constexpr double TITLE_TO_ROW = 55, ROW_PITCH = 48, GROUP_PITCH = 262;

    WCSroceboardPanel();
    void show(const Value& reply, int my) { showItem(reply, my); }
    void showItem(const Value& reply, int my);

    // The rows of one group in their rank, by the exchange rule: points, then goal difference, then goals.
    static std::vector<Value> rank(std::vector<Value> rows);
    // The rows of a reply's list by group (1 to 8), each with its goal difference, in the reply's order.
    static std::map<int, std::vector<Value>> byGroup(const Value& list);
    // The y of rank n (from 0) of group g (from 1) in the list.
    static double rowY(int group, int n) { return GROUP_PITCH * (group - 1) + TITLE_TO_ROW + ROW_PITCH * n; }

    int playerGroup() const { return group_; }
    const std::vector<std::shared_ptr<WCSroceboardRow>>& rows() const { return rows_; }
    // The rows of a group as they are displayed, in rank order.
    std::vector<std::shared_ptr<WCSroceboardRow>> groupRows(int group) const;
    ScrollSprint& list() { return *list_; }

protected:
    void onDispose() override;

private:
    void build();
    void animate(int group, std::vector<Value> target);
    std::shared_ptr<ScrollSprint> list_;
    std::vector<std::shared_ptr<WCSroceboardRow>> rows_;
    std::map<int, int> firstRowOfGroup_;
    std::map<int, int> sizeOfGroup_;
    int group_ = 0;
    bool built_ = false;
};

}  // namespace dugout
