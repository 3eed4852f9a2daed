// The club's props.
#include "Services.h"

namespace sandbox {
namespace {

const Services::Answer showMyProp("PropService.showMyProp", [](Call& call) { return call.clubList("props"); });

}  // namespace
}  // namespace sandbox
