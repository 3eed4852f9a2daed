// An equipment slot of the equipment and bag screens: the piece's icon and level, the lock states, the
// plate of a piece exclusive to one player and a red warning mask.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/Equipment.h"
#include "game/modules/view/com/BaseItem.h"
#include "platform/display/Quad.h"

namespace dugout {

class EquipGrid : public BaseSprint {
public:
    static constexpr int OPEN = 1, EMPTY = 2, LOCKED = 3;

    static std::shared_ptr<EquipGrid> create(std::shared_ptr<Texture> bg, double scale = 0.7,
                                             const std::string& lockIconStr = "lockIcon");

    void changBg(const std::shared_ptr<Texture>& t);
    void setItemData(const std::optional<Equipment>& vo);
    const std::optional<Equipment>& itemData() const { return data_; }
    int status() const { return status_; }
    void setStatus(int s);
    void showRed() { red_->setVisible(true); }
    void hideRed() { red_->setVisible(false); }
    void clear();

    int index = 0;
    BaseItem& item() { return *item_; }
    Image& lockIcon() { return *lock_; }
    TextField& plateText() { return *plateText_; }
    bool plateShown() const { return plate_->visible(); }
    bool redShown() const { return red_->visible(); }

protected:
    void onDispose() override;

private:
    void placeLock();
    void setPlate(const std::string& name);
    std::shared_ptr<Image> bg_, lock_;
    std::shared_ptr<BaseItem> item_;
    std::shared_ptr<Quad> plate_, red_;
    std::shared_ptr<TextField> plateText_;
    std::string lockName_;
    std::optional<Equipment> data_;
    double width_ = 0;
    int status_ = 0;
};

}  // namespace dugout
