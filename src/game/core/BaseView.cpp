#include "game/core/BaseView.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/CoveredCloses.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/SoundManager.h"
#include "game/manager/SystemUtil.h"
#include "game/uiComponent/PressButton.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Button.h"
#include "platform/display/Touch.h"
#include "platform/io/Files.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

constexpr int kScreenLoadingText = 50010100;
constexpr double kLoadRetrySeconds = 1.0 / 30;

// The name an entry loads under: the file name without its own extension, whatever dots the folders hold.
std::string entryName(const std::string& url) {
    return files::stem(url);
}

}  // namespace

BaseView::BaseView(int id) : viewId(id), gm(GameManager::getInstance()), offx(Core::viewOffx), offy(Core::viewOffy) {}

void BaseView::addAtlas(std::string_view name) {
    // Every page of it: the loader decodes them side by side, and the screen is built once all are in.
    for (const auto& page : Config::atlasPages(name)) {
        resUrl_.push_back(Config::getViewResourceUrl(page));
        resUrl_.push_back(Config::getViewResourceUrlXML(page));
    }
}

void BaseView::open() {
    openState = true;
    loadView();
}

void BaseView::loadView() {
    retry_.reset();
    if (!openState) return;  // closed while waiting to retry
    if (resUrl_.empty()) {
        loadResourceOver();
        return;
    }
    std::string joined;
    for (const auto& url : resUrl_) joined += url + ",";

    auto& assets = AssetManager::main();
    std::vector<std::string> toLoad;
    for (const auto& url : resUrl_) {
        if (files::extension(url) == ".xml") continue;  // only marks its picture as an atlas
        std::string name = entryName(url);
        // An atlas is in once its description is: its picture alone may be the first half of another
        // screen's load still under way.
        const bool atlas = joined.find(name + ".xml") != std::string::npos;
        if (atlas ? assets.getTextureAtlas(name) != nullptr : assets.findTexture(name) != nullptr) continue;
        toLoad.push_back(url);
        if (atlas) toLoad.push_back(Config::getViewResourceUrlXML(name));
    }
    if (toLoad.empty()) {
        loadResourceOver();
        return;
    }
    holdLoadingOverlay();
    if (assets.loading()) {
        // Another load (a screen's, the portraits') is under way and ends within a few frames: look again
        // at the next, rather than hold the screen back a whole second each time.
        retry_ = Juggler::main().delayCall(Callback<>(this, &BaseView::loadView), kLoadRetrySeconds);
        return;
    }
    for (const auto& url : toLoad) assets.enqueue(Config::localPath(url));
    assets.loadQueue(Callback<double>(this, &BaseView::onLoadProgress));
}

void BaseView::onLoadProgress(double ratio) {
    if (ratio < 1) return;
    // The overlay goes with the load that raised it, whether or not the screen is then built: one that
    // still waits for what it shows (a stage, a card) waits without it.
    releaseOverlay();
    loadResourceOver();
}

void BaseView::holdLoadingOverlay() {
    if (!Game::waitContainer) return;
    Game::waitContainer->show(LanguageBag::getWords(kScreenLoadingText));
    holdsOverlay_ = true;
}

void BaseView::releaseOverlay() {
    if (holdsOverlay_ && Game::waitContainer) Game::waitContainer->hide();
    holdsOverlay_ = false;
}

void BaseView::loadResourceOver() {
    if (!openState) return;
    releaseOverlay();
    if (Game* game = Game::instance()) game->viewContainer->addChild(sharedFrom(this));
    initView();
    if (!openState) {
        // It closed itself, having nothing to show: what it was to replace stays on show.
        if (gm.viewManager) gm.viewManager->keepReplaced(*this);
        isInit = true;
        return;
    }
    if (gm.viewManager) gm.viewManager->closeLast(*this);
    isInit = true;
    hideCoveredCloses();
    tutorialHook();
}

void BaseView::tutorialHook() {
    // The card flip asks for its lesson itself, once its cards have been dealt.
    if (viewId == UIType::PK_FANPAI) return;
    if (viewId != 100) {
        if (ScreenHooks::guideUpdateGuide) ScreenHooks::guideUpdateGuide(viewId);
        return;
    }
    // The main face announces what levels 1, 3 and 7 unlock; at 7 only once the friends screen (603)
    // has been announced.
    int grade = ScreenHooks::grade();
    bool announce =
        grade == 1 || grade == 3 || (grade == 7 && ScreenHooks::guideAnnounced && ScreenHooks::guideAnnounced(603));
    if (announce && ScreenHooks::guideOpenFun) ScreenHooks::guideOpenFun();
}

namespace {
// Screens whose own teardown takes the place of the base close, which they end by calling: they close
// without the screen-change sound.
bool closesQuietly(int viewId) {
    return viewId == UIType::BREAK_EGG_PACKAGE || viewId == UIType::CRAZY_TURN_PANEL_VIEW;
}
}  // namespace

void BaseView::close() {
    if (retry_) {
        retry_->dispose();
        retry_.reset();
    }
    // A screen closed while it loads lets go of the overlay it put up, and replaces nothing: the screens
    // queued for it stay on show rather than close with the next screen that becomes ready.
    releaseOverlay();
    if (!isInit && gm.viewManager) gm.viewManager->keepReplaced(*this);
    auto keep = sharedFrom(this);
    removeChildren(0, -1, true);
    dispose();
    openState = false;
    removeFromParent();
    if (isDestroyAts) destroyTexture();
    if (!closesQuietly(viewId) && gm.soundManager) gm.soundManager->playSound("view_change");
    SystemUtil::GC();
}

void BaseView::destroyTexture() {
    auto& assets = AssetManager::main();
    for (const auto& url : resUrl_) {
        if (gm.viewManager && gm.viewManager->isUseResource(url, this)) continue;
        std::string name = entryName(url);
        if (files::extension(url) == ".xml") {
            assets.removeXml(name);
        } else {
            assets.removeTextureAtlas(name);
            assets.removeTexture(name);
        }
    }
}

void BaseView::closeBtnHandler(int id) {
    if (!gm.viewManager) return;
    if (id == 108 || id == 133 || id == 3005) id = 100;
    gm.viewManager->openView(id);
}

std::vector<Rectangle> BaseView::labelAreas() {
    std::vector<Rectangle> out;
    addTextAreas(*this, 0, out);
    // A name standing on a button (a tab's, laid over it) is read with the button: words put beside it but
    // still on the button read as one text over another, so the button as a whole is the label.
    std::vector<Rectangle> buttons;
    std::function<void(const DisplayObject&)> addButtons = [&](const DisplayObject& o) {
        if (!o.visible() || o.alpha() <= 0) return;
        if (dynamic_cast<const Button*>(&o) || dynamic_cast<const PressButton*>(&o)) {
            buttons.push_back(o.bounds(this));
            return;
        }
        if (auto* box = dynamic_cast<const DisplayObjectContainer*>(&o)) {
            if (box->clipRect()) return;  // a list's rows are its own
            for (const auto& c : box->children()) addButtons(*c);
        }
    };
    for (const auto& child : children()) addButtons(*child);
    const std::size_t words = out.size();
    for (const Rectangle& b : buttons) {
        for (std::size_t i = 0; i < words; ++i) {
            const Rectangle& r = out[i];
            if (b.contains(r.x + r.width / 2, r.y + r.height / 2)) {
                out.push_back(b);
                break;
            }
        }
    }
    return out;
}

void BaseView::addTextAreas(DisplayObject& from, double dx, std::vector<Rectangle>& out) const {
    if (!from.visible() || from.alpha() <= 0) return;
    if (auto* text = dynamic_cast<TextField*>(&from)) {
        if (text->text().empty()) return;
        const Rectangle glyphs = text->textBounds();
        if (glyphs.empty()) return;
        const Point a = globalToLocal(text->localToGlobal({glyphs.x, glyphs.y}));
        const Point b = globalToLocal(text->localToGlobal({glyphs.right(), glyphs.bottom()}));
        out.push_back({std::min(a.x, b.x) + dx, std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        return;
    }
    if (auto* box = dynamic_cast<DisplayObjectContainer*>(&from)) {
        for (const auto& child : box->children()) addTextAreas(*child, dx, out);
    }
}

BaseSprint::BaseSprint() : gm(GameManager::getInstance()) {}

void BaseSprint::setOpenScale(double scale) {
    if (listening_) {
        removeEventListener(Event::kTouch, EventListener(this, &BaseSprint::onTouch));
        listening_ = false;
    }
    if (scale > 0 && scale < 1) {
        openScale_ = scale;
        addEventListener(Event::kTouch, EventListener(this, &BaseSprint::onTouch));
        listening_ = true;
    } else {
        openScale_ = 1;
    }
}

void BaseSprint::onTouch(Event& event) {
    auto* touch = event.as<TouchEvent>();
    if (!touch) return;
    if (touch->getTouch(*this, TouchPhase::Began)) {
        setScale(1);
        pressDx_ = width() * (1 - openScale_) / 2;
        pressDy_ = height() * (1 - openScale_) / 2;
        setPosition(x() + pressDx_, y() + pressDy_);
        setScale(openScale_);
        if (gm.soundManager) gm.soundManager->playSound("button_sound");
    } else if (touch->getTouch(*this, TouchPhase::Ended)) {
        setScale(1);
        setPosition(x() - pressDx_, y() - pressDy_);
        pressDx_ = pressDy_ = 0;
        clickFun();
    }
}

void BaseSprint::onDispose() {
    if (listening_) removeEventListener(Event::kTouch, EventListener(this, &BaseSprint::onTouch));
    listening_ = false;
    clickFun.reset();
    Sprite::onDispose();
}

}  // namespace dugout
