#include "game/modules/view/alert/ConnectWaitView.h"

#include "game/manager/TimerManager.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {
constexpr double kCentreX = 568;
constexpr double kCentreY = 300;
}  // namespace

std::shared_ptr<ConnectWaitView> ConnectWaitView::install(Game& root) {
    auto view = std::make_shared<ConnectWaitView>();
    view->setVisible(false);
    view->setName("waitContainer");
    // Above the screens and the interface layer, below whatever the root gets later.
    root.addChildAt(view, root.childIndex(root.uiContainer.get()) + 1);
    Game::waitContainer = view;
    return view;
}

bool ConnectWaitView::texturesReady() {
    auto& a = AssetManager::main();
    return a.findTexture("waitImg1") && a.findTexture("waitImg2") && a.findTexture("waitInfoBg");
}

void ConnectWaitView::build() {
    built_ = true;
    catcher_ = UiFactory::creatQuad(this, 0, 0, 1136, 640, 0, 0x000000, true);
    // A fully transparent quad is skipped by hit tests, so it keeps the least alpha that still catches.
    catcher_->setAlpha(0.001);
    addEventListener(Event::kTouch, EventListener(this, &ConnectWaitView::onTouch));
    auto& a = AssetManager::main();
    frame_ = UiFactory::creatImage(this, 0, 0, a.findTexture("waitImg1"));
    frame_->setPosition(kCentreX - frame_->width() / 2, kCentreY - frame_->height() / 2);
    auto spin = a.findTexture("waitImg2");
    spinner_ = UiFactory::creatImage(this, kCentreX, kCentreY, spin ? spin : Texture::fromColor(32, 84, 0));
    spinner_->setPivot(16, 42);
    auto bgTex = a.findTexture("waitInfoBg");
    captionBg_ =
        UiFactory::creatScale3Image(bgTex ? bgTex : Texture::fromColor(60, 40, 0), 30, bgTex ? bgTex->width() - 60 : 1);
    captionBg_->setSize(200, captionBg_->texture()->height());
    addChild(captionBg_);
    caption_ = UiFactory::creatTextField(this, 0, 0, 200, 40, "", 24, 0xFFFFFF, false, "center", "微软雅黑");
    caption_->setWordWrap(false);
}

void ConnectWaitView::show(const std::string& info) {
    hideAfterLoad_ = false;
    if (!built_) {
        if (!AssetManager::main().findTexture("waitImg1")) return;
        build();
    }
    bool hasInfo = !info.empty();
    caption_->setVisible(hasInfo);
    captionBg_->setVisible(hasInfo);
    if (hasInfo) {
        caption_->setText(info);
        double w = caption_->textWidth() + 80;
        double x = static_cast<int>((1136 - w) / 2);
        double y = kCentreY + frame_->height() / 2 + 12;
        caption_->setSize(w, captionBg_->sliceHeight());
        caption_->setPosition(x, y);
        captionBg_->setSize(w, captionBg_->sliceHeight());
        captionBg_->setPosition(x, y);
    }
    // The bus refuses a second registration, and a session teardown that cleared it is made good here.
    spinning_ = true;
    EventDrive::registerEvent(TimerManager::MS50, EventHandler(this, &ConnectWaitView::onTick));
    if (texturesReady()) setVisible(true);
}

void ConnectWaitView::onTick(const EventPayload&) {
    if (!visible() && texturesReady()) setVisible(true);
    spinner_->setRotation(spinner_->rotation() - 50);
}

void ConnectWaitView::hide() {
    if (AssetManager::main().loading()) {
        // Nothing would hide it later: whoever hid it has had his answer, and the touches it swallows
        // would stay swallowed after the load.
        hideAfterLoad_ = true;
        if (!loadCheck_)
            loadCheck_ = Juggler::main().delayCall(Callback<>(this, &ConnectWaitView::hideAfterLoad), 0.05);
        return;
    }
    hideAfterLoad_ = false;
    if (spinning_) {
        EventDrive::removeEvent(TimerManager::MS50, EventHandler(this, &ConnectWaitView::onTick));
        spinning_ = false;
    }
    setVisible(false);
}

void ConnectWaitView::hideAfterLoad() {
    loadCheck_.reset();
    if (hideAfterLoad_) hide();
}

void ConnectWaitView::onTouch(Event& event) {
    event.stopPropagation();
}

}  // namespace dugout
