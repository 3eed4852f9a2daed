#include "game/modules/view/pkwipeout/PKWipeOutView.h"

#include "game/core/UIType.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"

namespace dugout {

void PKWipeOutView::open(std::function<void()> fn, int kind) {
    callback = std::move(fn);
    type = kind;
    PKLinks::get().openView(UIType::PK_WIPE_OUT, false);
}

PKWipeOutView::PKWipeOutView() : BaseView(UIType::PK_WIPE_OUT) {
    addAtlas("pkWipeOut1");
    addAtlas("pkWipeOut2");
    addAtlas("viewBg11Resource");
    isDestroyAts = true;
}

void PKWipeOutView::initView() {
    auto bg = pkdraw::image(this, "viewBg11");
    bg->setTouchable(true);  // the sweep takes every touch while it plays
    auto clip = pkdraw::clip(this, "saodang_", 12);
    if (!clip) {
        onClipEnd();
        return;
    }
    clip->setScaleX(2.22);
    clip->setScaleY(2);
    clip->setLoop(false);
    clip->onComplete.add(Callback<>(this, &PKWipeOutView::onClipEnd));
    clip->play();
}

void PKWipeOutView::onClipEnd() {
    auto& links = PKLinks::get();
    if (type == 1) {
        if (auto fn = callback) fn();
    } else {
        // A result still open from an earlier match would stay in place of this one, showing that match's
        // score: it gives way to this one.
        if (links.isOpenView && links.isOpenView(UIType::PK_RESULT) && links.closeView)
            links.closeView(UIType::PK_RESULT);
        links.openView(UIType::PK_RESULT, false);
    }
    links.closeView(UIType::PK_WIPE_OUT);
}

void PKWipeOutView::close() {
    callback = nullptr;
    type = 0;
    BaseView::close();
}

}  // namespace dugout
