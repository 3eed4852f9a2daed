// The regional editions' recharge screen: three coupon packs in a row, each handing its amount and product
// to the edition's payment, and the way back to the main face.
#pragma once

#include <string>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class RechargeView : public BaseView {
public:
    RechargeView();

    // What pack n (1 to 3) pays on the running edition: {amt, goodId}.
    static Value purchaseOf(int pack);
    // The product ids of the edition's region start with this.
    static std::string productPrefix(int edition);

protected:
    void initView() override;

private:
    void onPack(const Value& id);
};

}  // namespace dugout
