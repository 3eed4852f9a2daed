// The publisher's iOS edition's recharge screen: the server's coupon offers, the once-only ones first,
// three a row; a tapped offer is bought through the store, and a once-only one waits disabled until the
// purchase fails or the club's record shows it bought. With the way to the VIP screen and back to the
// main face, and how far the next VIP level is.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class IosRechargeItem;

class IOSRechargeView : public BaseView {
public:
    IOSRechargeView();

    const std::vector<std::shared_ptr<IosRechargeItem>>& items() const { return items_; }

    void close() override;

protected:
    void initView() override;

private:
    void onChargeConfigs(const Value& reply);
    void onPick(IosRechargeItem& item);
    void onRechargeOver(const EventPayload& payload);
    void onTeam(const EventPayload& payload);
    int property() const;

    std::shared_ptr<Sprite> list_;
    std::vector<std::shared_ptr<IosRechargeItem>> items_;
    std::weak_ptr<IosRechargeItem> current_;
    bool listening_ = false;
};

}  // namespace dugout
