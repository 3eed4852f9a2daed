/*
 * Builds a dimmed screen around a single advice id, fixed once in the constructor, so the atlas,
 * the picture, the button label and the destination all agree. Both buttons report to one handler,
 * which either quits the match or opens the advised screen, then destroys the match manager's
 * state.
 */
#include "game/modules/view/pkwipeout/PkFailHandlerView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"

namespace dugout {

namespace {
// Lies outside the advice ids 1 to 8, so one handler can tell the two buttons apart.
constexpr int kLeave = -1;

PKManager* manager() {
    return GameManager::getInstance().pkManager.get();
}

// Without a match manager the advice falls back to 1.
int pickAdvice() {
    auto* m = manager();
    return m ? m->getUpCapBest() : 1;
}
}  // namespace

// Ids count from 1: advice 1 gives 159 and 8 gives 116, while 0 or 9 falls back to the main
// screen.
int PkFailHandlerView::targetOf(int adviceId) {
    static constexpr int kTargets[] = {159, 604, 1021, 120, 605, 158, 114, 116};
    return adviceId >= 1 && adviceId <= 8 ? kTargets[adviceId - 1] : UIType::MAIN_FACE;
}

// The advice is drawn before the art loads, so that only its own picture is loaded.
PkFailHandlerView::PkFailHandlerView() : BaseView(UIType::PK_FAIL_HANDLER_VIEW), showBestId(pickAdvice()) {
    addAtlas("gamepkfail" + std::to_string(showBestId));
    isDestroyAts = true;
}

void PkFailHandlerView::initView() {
    auto shade = std::make_shared<Quad>(1136, 640, 0x000000);
    shade->setAlpha(0.5);
    shade->setTouchable(false);
    addChild(shade);
    pkdraw::image(this, "gamepkfailshow" + std::to_string(showBestId), 358, 120);
    pkdraw::text(this, 0, 50, 1136, 56, LanguageBag::getWords(21600045), 34, 0xFFFFFF, true, HAlign::Center);
    auto button = [&](const char* texture, int id, const std::string& label, std::uint32_t color, double x) {
        auto b = pkdraw::deepButton(this, texture, label, x, 470, 330, 72, 28, color);
        b->onTriggered.add(Callback<>::bind(this, [this, id] { onButton(id); }));
    };
    button("buttonImg1", kLeave, LanguageBag::getWords(100355), 0x1b2f52, 218);
    // Indexed by the id itself, not id - 1 as in targetOf. An id past the table's end, or a
    // negative one, which the cast makes huge, takes its words from 50002100 + id: 9 would read
    // 50002109.
    std::string advice = static_cast<std::size_t>(showBestId) < LanguageBag::PKFAILBTNTXT.size()
                             ? LanguageBag::PKFAILBTNTXT[static_cast<std::size_t>(showBestId)]
                             : LanguageBag::getWords(50002100 + showBestId);
    button("buttonImg2", showBestId, advice, 0xFFFFFF, 588);
}

// With no manager the advice button still navigates, but leaving does nothing.
void PkFailHandlerView::onButton(int id) {
    auto* m = manager();
    if (id == kLeave) {
        if (m) m->quitPK();
    } else {
        PKLinks::get().openView(targetOf(id), true);
    }
    // Every way out ends the match's session.
    if (m) m->destroy();
}

}  // namespace dugout
