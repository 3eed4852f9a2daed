/*
 * Draws the pieces the ladder's screens have in common straight into a parent that the caller
 * passes in, and keeps nothing itself. The side frame is put together from the header and back
 * button helpers, so a change to either shows there too.
 */
#include "game/modules/view/kuafurank/KuaFuFrame.h"

#include "game/core/Core.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

void KuaFuFrame::addHeader(DisplayObjectContainer& parent) {
    UiFactory::creatImage(&parent, 88, 78, UiFactory::texture("kftheadbg"));
    UiFactory::creatImage(&parent, 100, 82, UiFactory::texture("kftsmallicon"));
    UiFactory::creatTextField(&parent, 160, 86, 400, 44, LanguageBag::getWords(TITLE), 32, 0xFFFFFF, true);
}

void KuaFuFrame::addBack(DisplayObjectContainer& parent, const Callback<const Value&>& back) {
    UiFactory::creatButton(&parent, Core::leftEdge(kBackX), 548, UiFactory::texture("funBtn_back"), back)
        ->setName("ladder_back");
}

void KuaFuFrame::addSideFrame(DisplayObjectContainer& parent, const Callback<const Value&>& back) {
    // The backdrop goes in before the rest, so that the header and button added after it lie above
    // it.
    UiFactory::creatImage(&parent, 0, 0, UiFactory::texture("viewBg19"), false, 1136, 640);
    addHeader(parent);
    addBack(parent, back);
    parent.addChild(TeamInfoFace::getInstance());
}

}  // namespace dugout
