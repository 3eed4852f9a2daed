/*
 * Sends the ticket requests under the WorkOrderService name, which differs from the name of this
 * class. Answers go to the caller's reply unchanged, and no ticket list is kept here.
 */
#include "services/CustomerServiceService.h"

namespace dugout {

void CustomerServiceService::queryWorkOrder(Reply success) {
    invoke("WorkOrderService.queryWorkOrder", Value::object(), std::move(success));
}

void CustomerServiceService::saveWorkOrder(const Value& description, Reply success) {
    invoke("WorkOrderService.saveWorkOrder", Value::object({{"description", description}}), std::move(success));
}

// Both values travel under their own names, and id selects the ticket just as it does in
// deleteOrder.
void CustomerServiceService::updateEvaluate(const Value& id, const Value& evaluate, Reply success) {
    invoke("WorkOrderService.updateEvaluate", Value::object({{"id", id}, {"evaluate", evaluate}}), std::move(success));
}

void CustomerServiceService::deleteOrder(const Value& id, Reply success) {
    invoke("WorkOrderService.deleteOrder", Value::object({{"id", id}}), std::move(success));
}

void CustomerServiceService::isCanAsk(Reply success) {
    invoke("WorkOrderService.isCanAsk", Value::object(), std::move(success));
}

}  // namespace dugout
