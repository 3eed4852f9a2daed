// One offer button of the iOS recharge screen: its tier's picture, what it buys and gives besides, the
// once-only mark and the price. A once-only offer the club has bought is disabled.
#pragma once

#include <functional>
#include <memory>

#include "game/modules/view/charge/IosRechargeData.h"
#include "game/uiComponent/ButtonL.h"

namespace dugout {

class IosRechargeItem : public ButtonL {
public:
    using Pick = std::function<void(IosRechargeItem&)>;

    IosRechargeItem(IosRechargeData data, std::shared_ptr<Texture> background);
    // The button for `data`, enabled by the club's property flags, calling `pick` with itself when clicked.
    static std::shared_ptr<IosRechargeItem> create(const IosRechargeData& data, int property, Pick pick);

    // The picture tier of a price: 1 up to 50, then 2, 3, 4 and 5 above 50, 80, 150 and 300, 6 above 1000.
    static int tier(int chargeCount);

    // Once-only offers follow the club's flags; ordinary ones stay as they are.
    void followProperty(int property);

    const IosRechargeData recahergeData;

private:
    void build();
    Pick pick_;
};

}  // namespace dugout
