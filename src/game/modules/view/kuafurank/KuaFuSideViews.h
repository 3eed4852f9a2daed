// The screens that hang off the ladder: its rules, the fight log, the all-server and own-server rankings
// paged by five, and the points shop.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/BattleNet.h"

namespace dugout {

class KFRankItem;
class ScrollSprint;
class TextField;

class KuafuRuleView : public BaseView {
public:
    KuafuRuleView();

protected:
    void initView() override;
};

// One line of the fight log: when, who, and how it ended for the player's rank.
class KFFightInfoItem : public Sprite {
public:
    static constexpr double PITCH = 63;
    static constexpr const char* LOST_TEXT = "战胜了你，你的名次下滑";
    static constexpr const char* HELD_TEXT = "向你发送起了挑战失败了，没有撼动你的名次";

    KFFightInfoItem();
    void update(const BattleNetTeamLog& data);
    // The hour without a leading zero and the minutes with one, in local time ("9:05").
    static std::string timeOf(double createTimeMs);
    TextField& outcome() { return *outcome_; }

private:
    std::shared_ptr<TextField> time_, server_, team_, outcome_;
};

class KuaFuFightInfoView : public BaseView {
public:
    static constexpr int MIN_PLACES = 5;
    KuaFuFightInfoView();
    void close() override;
    int rowCount() const { return rows_; }
    int barCount() const { return bars_; }
    // Fills the list from the manager's log.
    void showLog();

protected:
    void initView() override;

private:
    std::shared_ptr<ScrollSprint> list_;
    int rows_ = 0, bars_ = 0;
};

// The two ladder rankings: five rows a page, display only.
class KuaFuRankPages : public BaseView {
public:
    static constexpr int PER_PAGE = 5;
    explicit KuaFuRankPages(int id);
    void close() override;
    // Shows page p when it exists; the page stays otherwise.
    void showPage(int p);
    int page() const { return page_; }
    int pageCount() const;
    const std::vector<std::shared_ptr<BattleNetTeam>>& list() const { return list_; }
    const std::vector<std::shared_ptr<KFRankItem>>& rows() const { return rows_; }

    // The list has come: page 0 shows.
    void listArrived(std::vector<std::shared_ptr<BattleNetTeam>> list);

protected:
    void initView() override;
    virtual int headingText() const = 0;
    virtual int otherView() const = 0;
    virtual const char* otherButton() const = 0;
    virtual bool ownServer() const = 0;
    virtual void askList() = 0;

private:
    std::vector<std::shared_ptr<BattleNetTeam>> list_;
    std::vector<std::shared_ptr<KFRankItem>> rows_;
    int page_ = 0;
    bool arrived_ = false;
};

class KuaFuAllRanksView : public KuaFuRankPages {
public:
    KuaFuAllRanksView();

protected:
    int headingText() const override { return 80000032; }
    int otherView() const override;
    const char* otherButton() const override { return "kftbtn1"; }
    bool ownServer() const override { return false; }
    void askList() override;
};

class CurrentFuRanksView : public KuaFuRankPages {
public:
    CurrentFuRanksView();

protected:
    int headingText() const override { return 80000055; }
    int otherView() const override;
    const char* otherButton() const override { return "kftbtn6"; }
    bool ownServer() const override { return true; }
    void askList() override;
};

// A good of the points shop: a player's fragment or an equipment item, with its two prices.
class KuaFuMarketItem : public Sprite {
public:
    static constexpr double PITCH = 135, LINE_PITCH = 240;
    KuaFuMarketItem();
    void update(const BattleNetMarket& data);
    // The good's name as the prompts say it.
    static std::string nameOf(const BattleNetMarket& data);
    // The picture of an equipment good; empty when the catalogue has none.
    static std::string iconOf(const BattleNetMarket& data);
    const BattleNetMarket& data() const { return data_; }
    void payWithPoints();
    void payWithCoupons();

private:
    BattleNetMarket data_;
};

class KuaFuJifenMarketView : public BaseView {
public:
    static constexpr const char* SHORT_OF_POINTS = "跨服天梯赛积分不足无法兑换";
    KuaFuJifenMarketView();
    void close() override;
    // The goods shown on each line: fragments first, then equipment, seven at most each.
    static std::vector<std::vector<BattleNetMarket>> linesOf(const std::vector<BattleNetMarket>& goods);
    const std::vector<std::shared_ptr<KuaFuMarketItem>>& items() const { return items_; }
    TextField& pointsText() { return *points_; }
    // Lays out the manager's goods.
    void showGoods();

protected:
    void initView() override;

private:
    void showPoints(const EventPayload& = {});
    std::shared_ptr<ScrollSprint> area_;
    std::shared_ptr<TextField> points_;
    std::vector<std::shared_ptr<KuaFuMarketItem>> items_;
};

}  // namespace dugout
