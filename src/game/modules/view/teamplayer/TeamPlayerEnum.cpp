/*
 * Fills the two text tables from the language table, clearing them first so that another call does
 * not append duplicates.
 */
#include "game/modules/view/teamplayer/TeamPlayerEnum.h"

#include "game/gameConfigData/LanguageBag.h"

namespace dugout {

void TeamPlayerEnum::inits() {
    QUALITY_TXT_ARR.clear();
    // The repeated id gives indices 0 and 1 the same text.
    for (int id : {106006, 106006, 106005, 106004, 106003, 106002, 106001})
        QUALITY_TXT_ARR.push_back(LanguageBag::getWords(id));
    POSITION_TXT_ARR.clear();
    for (int id : {105954, 105955, 105952, 105956}) POSITION_TXT_ARR.push_back(LanguageBag::getWords(id));
}

}  // namespace dugout
