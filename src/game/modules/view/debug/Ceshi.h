// A development screen (view 10000) that only loads the "newCard" atlas and frees it when it closes,
// for trying the loading and freeing of screen atlases.
#pragma once

#include "game/core/BaseView.h"

namespace dugout {

class Ceshi : public BaseView {
public:
    Ceshi();
};

}  // namespace dugout
