// The prop auction house: buy and sale orders and their logs.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Buy and sale orders have the same parameter lists, so the compiler cannot tell one from the
// other if the wrong method is called. The proxy keeps no order book; lists and totals are
// separate requests.
class AuctionService : public BaseService {
public:
    using BaseService::BaseService;

    void addBuyEntryOrder(const Value& propId, const Value& price, const Value& num, Reply success = {});
    void addSaleEntryOrder(const Value& propId, const Value& price, const Value& num, Reply success = {});
    void cancelEntryOrder(const Value& orderId, Reply success = {});
    // Takes propId and num without the price that stands between them in the order methods.
    void caculateCost(const Value& propId, const Value& num, Reply success = {});
    void buyAuctionProp(Reply success = {});
    void getAuctionLogList(const Value& type, const Value& index, Reply success = {});
    void getEntryOrderList(const Value& type, const Value& index, Reply success = {});
    void getAuctionPropList(Reply success = {});
    void getEntryOrderTotal(const Value& type, Reply success = {});
    void getAuctionLogTotal(const Value& type, Reply success = {});
};

}  // namespace dugout
