/*
 * Reads one card-flip gift and derives its caption from the kind and value, so the caption must be
 * built after both are read.
 */
#include "game/modules/DataModules/pk/HalfPassConfig.h"

#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PropCofObj.h"

namespace dugout {

HalfPassConfig HalfPassConfig::getData(const Value& obj) {
    HalfPassConfig g;
    reset(g, obj);
    return g;
}

void HalfPassConfig::reset(HalfPassConfig& g, const Value& obj) {
    g.id = obj["id"].asInt();
    g.giftType = obj["giftType"].asInt();
    g.giftValue = obj["giftValue"].asInt();
    g.acquireRate = obj["acquireRate"].asInt();
    // For the worded kinds giftValue is an amount put into the text; for GIFT_TYPE_PROP the same
    // field is a prop id.
    switch (g.giftType) {
        case GIFT_TYPE_FP: g.giftInfo = LanguageBag::getWords(101100, {Value(g.giftValue)}); break;
        case GIFT_TYPE_FK: g.giftInfo = LanguageBag::getWords(101101, {Value(g.giftValue)}); break;
        case GIFT_TYPE_fragment: g.giftInfo = LanguageBag::getWords(101102, {Value(g.giftValue)}); break;
        case GIFT_TYPE_PROP: {
            // The prop table as loaded at this moment; a prop it does not know is captioned by its id.
            auto it = PropCofObj::dataHash.find(g.giftValue);
            // An entry with a null pointer is treated like an unknown id: value 152 without a
            // usable prop gives the caption "152".
            g.giftInfo =
                it != PropCofObj::dataHash.end() && it->second ? it->second->name : std::to_string(g.giftValue);
            break;
        }
        // Kinds 1, 4 and 5 end here too. Clearing keeps a reused object from showing its previous
        // gift's caption.
        default: g.giftInfo.clear(); break;
    }
}

}  // namespace dugout
