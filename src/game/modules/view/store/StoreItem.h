// The shop's cards: a prop on sale with its picture, name, summary and price (the list price struck
// through beside the discounted one), and the empty card that fills the strip up to four places.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/Prop.h"

namespace dugout {

class TextField;

class StoreItem : public BaseSprint {
public:
    static constexpr double kWidth = 300, kHeight = 460;

    static std::shared_ptr<StoreItem> create();
    void update(const std::shared_ptr<Prop>& prop);
    const std::shared_ptr<Prop>& prop() const { return prop_; }
    TextField* priceText() const { return price_.get(); }
    TextField* listPriceText() const { return listPrice_.get(); }

private:
    std::shared_ptr<Prop> prop_;
    std::shared_ptr<TextField> name_, summary_, price_, listPrice_;
};

class NullItem : public Sprite {
public:
    static std::shared_ptr<NullItem> create();
};

}  // namespace dugout
