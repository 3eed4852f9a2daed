// One package of the gift centre: its icon, name and description, lit with a finished stamp when it can be
// claimed, and marked not yet otherwise.
#pragma once

#include <memory>

#include "game/modules/DataModules/PackageCenter.h"
#include "game/uiComponent/list/ListPoolItem.h"

namespace dugout {

class Image;
class ImageL;
class TextField;

class GiftItem : public ListPoolItem {
public:
    static constexpr double kWidth = 730, kHeight = 112;

    GiftItem();
    void update(const std::any& value) override;
    void clear() override;

    const std::shared_ptr<PackageCenter>& data() const { return data_; }
    TextField& nameText() { return *name_; }
    const std::string& markName() const { return mark_; }

private:
    std::shared_ptr<PackageCenter> data_;
    std::shared_ptr<Image> bg_, corner_;
    std::shared_ptr<ImageL> icon_;
    std::shared_ptr<TextField> name_, description_;
    std::string mark_;
};

}  // namespace dugout
