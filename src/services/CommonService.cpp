/*
 * Forwards three queries without arguments to the server, each with the caller's reply.
 */
#include "services/CommonService.h"

namespace dugout {

void CommonService::getServerMessages(Reply success) {
    invoke("CommonService.getServerMessages", Value::object(), std::move(success));
}

// Sent under the TeamService name, not the CommonService name of its neighbours.
void CommonService::getLoginGift(Reply success) {
    invoke("TeamService.getLoginGift", Value::object(), std::move(success));
}

void CommonService::getChargeConfigs(Reply success) {
    invoke("CommonService.getChargeConfigs", Value::object(), std::move(success));
}

}  // namespace dugout
