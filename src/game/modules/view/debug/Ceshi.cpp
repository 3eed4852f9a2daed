/*
 * The constructor does all the work; there is no initView() here.
 */
#include "game/modules/view/debug/Ceshi.h"

namespace dugout {

Ceshi::Ceshi() : BaseView(10000) {
    addAtlas("newCard");
    isDestroyAts = true;
}

}  // namespace dugout
