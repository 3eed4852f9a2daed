#include "game/modules/view/share/ShareSelectView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {

constexpr double kPanelY = 380;
constexpr double kSlots[] = {261, 403, 545, 687};
constexpr double kButtonY = 470;
constexpr double kTargetGap = 24;

const char* pictureOf(int type) {
    switch (type) {
        case ShareSelectView::kBrioFriend: return "gamebrioicom";
        case ShareSelectView::kBrioSpace: return "gamefenwoldicom";
        case ShareSelectView::kTalloFriend: return "gametallofriend";
        default: return "gametallofeed";
    }
}

// The target's name under its picture, so that each choice says where the picture goes.
const char* labelOf(int type) {
    switch (type) {
        case ShareSelectView::kBrioFriend: return "Brio好友";
        case ShareSelectView::kBrioSpace: return "Brio空间";
        case ShareSelectView::kTalloFriend: return "Tallo好友";
        default: return "Tallo动态";
    }
}

}  // namespace

ShareSelectView::ShareSelectView() : BaseView(UIType::BRIO_SHARE_SELECT) {
    setName("shareSelect");
}

std::vector<int> ShareSelectView::targets(bool notGuest, bool talloLogin, bool android) {
    std::vector<int> shown;
    if (!notGuest) return shown;
    if (!talloLogin) {
        shown.push_back(kBrioFriend);
        shown.push_back(kBrioSpace);
    }
    if (android) shown.push_back(kTalloFriend);
    shown.push_back(kTalloFeed);
    return shown;
}

void ShareSelectView::initView() {
    if (gm.sdkManger) isShowModle = gm.sdkManger->shareSelectShowModle;
    // Above the panel the screen beneath is dimmed, and a touch that ends there closes the picker; the panel
    // itself keeps its touches.
    auto outside = UiFactory::creatQuad(this, 0, 0, 1136, kPanelY, 0.5, 0x000000, true);
    outside->setName("outside");
    auto* layer = outside.get();
    outside->addEventListener(Event::kTouch, EventListener::bind(this, [this, layer](Event& e) {
                                  auto* touch = e.as<TouchEvent>();
                                  if (!touch || !touch->getTouch(*layer, TouchPhase::Ended)) return;
                                  if (gm.viewManager) gm.viewManager->closeView(viewId);
                              }));
    // A solid night-blue sheet that keeps its touches, with a light edge along its top: nothing of the screen
    // beneath shows between its targets or under their names.
    UiFactory::creatQuad(this, 0, kPanelY, 1136, 640 - kPanelY, 1, 0x0B1730, true)->setName("shareSelect.sheet");
    UiFactory::creatQuad(this, 0, kPanelY, 1136, 2, 1, 0x3E6AA8);
    // The game's name keeps to the window's left edge and the club's to its right, where a narrower window
    // cuts the stage at both sides.
    UiFactory::creatImage(this, Core::leftEdge(30), kPanelY + 20, UiFactory::texture("gameicon"))
        ->setName("shareSelect.icon");
    // The panel names the app under its store name, as shared posts carry it.
    UiFactory::creatTextField(this, Core::leftEdge(130), kPanelY + 30, 160, 40, "Verdalo", 28, 0xFFFFFF, true);
    auto shareTo = UiFactory::creatTextField(this, Core::leftEdge(130), kPanelY + 70, 160, 40, "分享到:", 26, 0xCFE0FF);
    shareTo->setName("shareSelect.to");
    // The targets stand right of "分享到:": where the window's cut brings the words in, the row moves with them.
    const double shift = std::max(0.0, shareTo->x() + shareTo->textWidth() + kTargetGap - kSlots[0]);
    std::string nick;
    if (gm.playerManager && gm.playerManager->team) nick = gm.playerManager->team->nickName;
    auto name =
        UiFactory::creatTextField(this, Core::rightEdge(846), kPanelY + 30, 260, 40, nick, 26, 0xFFD34D, true, "right");
    name->setAutoScale(true);

    bool notGuest = !gm.sdkManger || gm.sdkManger->notGuestState(false);
    bool talloLogin = gm.sdkManger && gm.sdkManger->isTalloLogin();
    auto shown = targets(notGuest, talloLogin, Core::systemType == Core::SYSTEMTYPE_ANDROID);
    for (std::size_t i = 0; i < shown.size() && i < std::size(kSlots); ++i) {
        int type = shown[i];
        auto target = UiFactory::creatButton(this, kSlots[i] + shift, kButtonY, UiFactory::texture(pictureOf(type)),
                                             ButtonL::Click::bind(this, [this, type](const Value&) { pick(type); }));
        target->setName("target" + std::to_string(type));
        const double mid = kSlots[i] + shift + target->width() / 2;
        auto label = UiFactory::creatTextField(this, mid - 70, kButtonY + target->height() + 6, 140, 34, labelOf(type),
                                               24, 0xCFE0FF, true, "center");
        label->setName("label" + std::to_string(type));
        label->setTouchable(false);
    }
}

void ShareSelectView::pick(int type) {
    // The picker leaves before the screenshot, so that it is not in the picture.
    auto keep = sharedFrom(this);
    setVisible(false);
    bool frame = isShowModle;
    if (gm.viewManager) gm.viewManager->closeView(viewId);
    if (gm.sdkManger) gm.sdkManger->share(false, type, frame);
}

}  // namespace dugout
