/*
 * Places two buttons and ties them to their handlers, leaving out a button whose texture is not
 * loaded.
 */
#include "game/modules/view/debug/TestView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Button.h"

namespace dugout {
namespace {

std::shared_ptr<Button> makeButton(const char* texture, const char* name) {
    auto picture = AssetManager::main().getTexture(texture);
    // Null tells initView() to skip the button, so the screen still opens without its atlas.
    if (!picture) return nullptr;
    auto button = Button::create(picture);
    button->setName(name);
    return button;
}

}  // namespace

// Its close button is the training screen's.
TestView::TestView() : BaseView(2000) {
    addAtlas("playerTraining");
    isDestroyAts = true;
}

void TestView::initView() {
    if (auto close = makeButton("closebtn2", "closeBtn")) {
        // A negative offx pulls the button left, as -40 puts it at 991; a positive one leaves it
        // at 1031.
        close->setPosition(1031 + (offx < 0 ? offx : 0), 25);
        // Goes through the override below, so a tap leaves the screen open.
        close->onTriggered.add(Callback<>::bind(this, [this] { closeBtnHandler(viewId); }));
        addChild(close);
    }
    if (auto home = makeButton("funBtn_main", "mainBtn")) {
        home->setPosition(98, 556);
        home->onTriggered.add(Callback<>(this, &TestView::onMainFace));
        addChild(home);
    }
}

void TestView::closeBtnHandler(int) {
    // This screen stays until another opens in its place.
}

void TestView::onMainFace() {
    if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
}

}  // namespace dugout
