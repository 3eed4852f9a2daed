/*
 * Sends the auction house's requests: placing and cancelling orders, asking for a cost, and
 * reading lists and totals. Each method packs its arguments under fixed keys and lets the answer
 * go straight to the caller's Reply. No order or price is remembered here, so a cancel needs the
 * orderId from the caller.
 */
#include "services/AuctionService.h"

namespace dugout {

// Sends the same keys as addSaleEntryOrder, so the operation name alone decides between buying and
// selling. Price and num are not checked: (5, 100, 2) goes out as propId 5, price 100, num 2.
void AuctionService::addBuyEntryOrder(const Value& propId, const Value& price, const Value& num, Reply success) {
    invoke("AuctionService.addBuyEntryOrder", Value::object({{"propId", propId}, {"price", price}, {"num", num}}),
           std::move(success));
}

void AuctionService::addSaleEntryOrder(const Value& propId, const Value& price, const Value& num, Reply success) {
    invoke("AuctionService.addSaleEntryOrder", Value::object({{"propId", propId}, {"price", price}, {"num", num}}),
           std::move(success));
}

void AuctionService::cancelEntryOrder(const Value& orderId, Reply success) {
    invoke("AuctionService.cancelEntryOrder", Value::object({{"orderId", orderId}}), std::move(success));
}

// Sends no price, only the prop and the number, and the cost comes back in the reply.
void AuctionService::caculateCost(const Value& propId, const Value& num, Reply success) {
    invoke("AuctionService.caculateCost", Value::object({{"propId", propId}, {"num", num}}), std::move(success));
}

void AuctionService::buyAuctionProp(Reply success) {
    invoke("AuctionService.buyAuctionProp", Value::object(), std::move(success));
}

// The index is passed on unchanged and no page size goes with it. getAuctionLogTotal takes the
// same type key.
void AuctionService::getAuctionLogList(const Value& type, const Value& index, Reply success) {
    invoke("AuctionService.getAuctionLogList", Value::object({{"type", type}, {"index", index}}), std::move(success));
}

void AuctionService::getEntryOrderList(const Value& type, const Value& index, Reply success) {
    invoke("AuctionService.getEntryOrderList", Value::object({{"type", type}, {"index", index}}), std::move(success));
}

void AuctionService::getAuctionPropList(Reply success) {
    invoke("AuctionService.getAuctionPropList", Value::object(), std::move(success));
}

void AuctionService::getEntryOrderTotal(const Value& type, Reply success) {
    invoke("AuctionService.getEntryOrderTotal", Value::object({{"type", type}}), std::move(success));
}

void AuctionService::getAuctionLogTotal(const Value& type, Reply success) {
    invoke("AuctionService.getAuctionLogTotal", Value::object({{"type", type}}), std::move(success));
}

}  // namespace dugout
