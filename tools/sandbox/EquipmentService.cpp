// The club's equipment, worn (with a player id) or in the bag.
#include "Services.h"

namespace sandbox {
namespace {

const Services::Answer getAllUserEquipments("EquipmentService.getAllUserEquipments",
                                            [](Call& call) { return call.clubList("equipments"); });

}  // namespace
}  // namespace sandbox
