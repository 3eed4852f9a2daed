// The base of a carousel's cards. The carousel moves, scales, fades and orders them; a card only has to
// be tappable through its own pictures (a direct child or a grandchild) and dispose itself.
#pragma once

#include "game/core/BaseView.h"

namespace dugout {

class NBListItem : public BaseSprint {};

}  // namespace dugout
