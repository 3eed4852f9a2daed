// The icon of one item (a prop or a piece of equipment) with its count and, when asked, its level. A
// short tap on an icon that holds an item opens the item's tips.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/ItemData.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace dugout {

class BaseItem : public BaseSprint {
public:
    // The icon's side in the item's own pixels, whatever the picture's size: the count at its foot and the
    // slots that hold an item are laid out for it.
    static constexpr double ICON_SIZE = 100;

    static std::shared_ptr<BaseItem> create(bool touch = true);

    // The icon's file name for an item record.
    static std::string iconName(const ItemData& vo, int exclusivePlayerId = 0);

    virtual void setItemData(const std::optional<ItemData>& vo, int exclusivePlayerId = 0);
    const std::optional<ItemData>& itemData() const { return data_; }
    void setItemCount(int count);
    void showLevel(bool value, std::uint32_t color = 0xFFFFFF);
    void setLvTxtColor(std::uint32_t color);
    void setLevelTxtPosition(double xv, double yv);
    virtual void clear();
    void destroy();

    ImageL& icon() { return *icon_; }
    TextField& countText() { return *count_; }
    TextField* levelText() { return level_.get(); }

protected:
    void init();
    void showIcon(const std::string& name);
    void onDispose() override;
    std::shared_ptr<ImageL> icon_;
    std::shared_ptr<TextField> count_;
    std::shared_ptr<TextField> level_;
    std::shared_ptr<Quad> levelBacking_;
    std::optional<ItemData> data_;
    bool touch_ = true;

private:
    void onTouchItem(Event& event);
    void setLevel(const std::string& text);
    bool listening_ = false;
    int pressX_ = 0, pressY_ = 0;
    std::int64_t pressTime_ = 0;
    bool tap_ = false;
};

// An icon of a reward: coupons, coins, experience or fragments, with the amount.
class RewardItem : public BaseItem {
public:
    static std::shared_ptr<RewardItem> create();
    void fk(int value) { reward("item_fk", value); }
    void fp(int value) { reward("item_fp", value); }
    void exp(int value) { reward("item_exp", value); }
    void fragment(int value) { reward("item_fragment", value); }

private:
    void reward(const std::string& icon, int value);
};

}  // namespace dugout
