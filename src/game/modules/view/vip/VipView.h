// The VIP screen: one page for each of the five levels, marked once the club has reached it, opened on the
// club's own level, and a line saying how much more must be charged for the next level. It follows the
// club's record while it is open, so a recharge that raises the level turns the pages to the new one.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/uiComponent/pageList/PageBaseItem.h"

namespace dugout {

class Image;
class PageSprint;
class TextField;
class VipItemIcon;

// One level's page: its picture and whether the club has reached it.
class VipItem : public PageBaseItem {
public:
    void update(const std::any& value) override;
    int level() const { return level_; }
    bool reached() const { return reached_; }

private:
    int level_ = 0;
    bool reached_ = false;
};

class VipView : public BaseView {
public:
    static constexpr int kLevels = 5;
    static constexpr double kPageW = 760, kPageH = 340;

    VipView();
    void close() override;

    PageSprint& pages() { return *pages_; }
    VipItemIcon& badge() { return *badge_; }
    TextField& leadText() { return *lead_; }
    TextField& amountText() { return *amount_; }
    TextField& levelText() { return *level_; }
    // Whether the charge still needed and the level it reaches are on show.
    bool nextLevelShown() const;

protected:
    void initView() override;

private:
    void refresh(const EventPayload& = {});
    void layOutLine();

    std::shared_ptr<PageSprint> pages_;
    std::shared_ptr<VipItemIcon> badge_;
    std::shared_ptr<Image> icon_;
    std::shared_ptr<TextField> lead_, amount_, unit_, level_, tail_;
    bool listening_ = false;
};

}  // namespace dugout
