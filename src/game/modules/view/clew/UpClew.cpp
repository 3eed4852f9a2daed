#include "game/modules/view/clew/UpClew.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/core/BaseView.h"
#include "game/core/Game.h"
#include "game/uiComponent/PressButton.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Button.h"

namespace dugout {

void UpClew::build(const std::string& text, double height, float size, std::uint32_t color, bool bold, bool hasBg) {
    setTouchable(false);
    hasBg_ = hasBg;
    if (hasBg) {
        auto tex = UiFactory::texture("upClewBg");
        auto bg = UiFactory::creatImage(this, 50, 0, tex);
        // The band spans the screen inside a 50-pixel margin on both sides.
        bg->setWidth(1136 - 100);
        bg->setHeight(height + 60);
    }
    line_ = UiFactory::creatTextField(this, 0, 30, 1136, height, text, size, color, bold, "center");
    line_->setWordWrap(false);
    line_->setAutoScale(true);
}

namespace {
// The band's span across the layer: 50 px in from either side of the 1136-wide stage.
constexpr double kBandX = 50, kBandW = 1136 - 100, kStageH = 640;

void addButtons(DisplayObject& from, DisplayObject& layer, std::vector<Rectangle>& out) {
    if (!from.visible() || from.alpha() <= 0) return;
    if (dynamic_cast<Button*>(&from) || dynamic_cast<PressButton*>(&from)) {
        out.push_back(from.bounds(&layer));
        return;
    }
    if (auto* box = dynamic_cast<DisplayObjectContainer*>(&from))
        for (const auto& child : box->children()) addButtons(*child, layer, out);
}

// Full screens whose panel holds its reading across the middle of the stage, where a toast rises: the
// tower (its floors and introduction, under the skip's and the refresh's toasts) and the player replacement
// (its line on what the requirements' place will hold, under "请先选择一张球员卡片!"). The replacement's row of
// buttons under that line is kept clear too: the toast would otherwise print over their names.
constexpr int kScreensKeptClear[] = {4008, 6005};
constexpr int kButtonsKeptClear[] = {6005};

// The words and buttons of the open screen on top, when it stands over another open screen, in the layer's
// coordinates. A full screen alone keeps the usual place, its toasts reporting on what it shows, unless its
// words are to be kept clear.
std::vector<Rectangle> wordsOfTopDialog(Game& root) {
    std::vector<Rectangle> out;
    if (!root.viewContainer || !root.uiContainer) return out;
    std::vector<BaseView*> open;
    for (const auto& child : root.viewContainer->children()) {
        auto* view = dynamic_cast<BaseView*>(child.get());
        if (view && view->openState && view->visible()) open.push_back(view);
    }
    const auto keptClear = [](const BaseView& v) {
        return std::find(std::begin(kScreensKeptClear), std::end(kScreensKeptClear), v.viewId) !=
               std::end(kScreensKeptClear);
    };
    if (open.empty() || (open.size() < 2 && !keptClear(*open.back()))) return out;
    const bool dialog = open.size() >= 2;
    BaseView& top = *open.back();
    DisplayObject& layer = *root.uiContainer;
    for (const Rectangle& r : top.labelAreas()) {
        const Point a = layer.globalToLocal(top.localToGlobal({r.x, r.y}));
        const Point b = layer.globalToLocal(top.localToGlobal({r.right(), r.bottom()}));
        out.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    // A full screen's edges are lined with buttons, which leave no band clear; its words alone are kept.
    const bool buttons = std::find(std::begin(kButtonsKeptClear), std::end(kButtonsKeptClear), top.viewId) !=
                         std::end(kButtonsKeptClear);
    if (dialog || buttons) addButtons(top, layer, out);
    return out;
}
}  // namespace

UpClew::Place UpClew::placeOff(const std::vector<Rectangle>& words) {
    auto clear = [&words](double y, double rise) {
        const Rectangle way{kBandX, y - rise, kBandW, rise + kBandH};
        return std::none_of(words.begin(), words.end(),
                            [&way](const Rectangle& w) { return !w.empty() && !way.intersection(w).empty(); });
    };
    for (double rise = kRise; rise >= 0; rise -= 20) {
        for (double off = 0; off <= kStageH; off += 2) {
            for (double y : {kStartY - off, kStartY + off}) {
                if (y - rise < 0 || y + kBandH > kStageH) continue;
                if (clear(y, rise)) return {y, rise};
            }
        }
    }
    return {kStartY, kRise};
}

void UpClew::rise(double seconds, double distance) {
    auto t = Juggler::main().tween(sharedFrom(this), seconds);
    t->moveTo(x(), y() - distance);
    t->onComplete(Callback<>(this, &UpClew::finish));
}

void UpClew::finish() {
    auto keep = sharedFrom(this);
    removeFromParent();
    Juggler::main().removeTweens(this);
    removeChildren(0, -1, true);
    dispose();
}

std::shared_ptr<UpClew> UpClew::addClew(const std::string& text, std::uint32_t color, bool bold, int, int speend,
                                        float size, bool hasBg) {
    auto toast = std::make_shared<UpClew>();
    toast->build(text, 35, size, color, bold, hasBg);
    Place place{kStartY, kRise};
    Game* root = Game::instance();
    // Over a dialog the toast stands where it covers none of its words: over 1048, "此版本暂不能分享" printed
    // over the invitation it answered. Departs from the one place of every toast, which covers any dialog's
    // middle.
    if (root) place = placeOff(wordsOfTopDialog(*root));
    toast->setPosition(0, place.y);
    if (root) root->uiContainer->addChild(toast);
    toast->rise(speend, place.rise);
    return toast;
}

std::shared_ptr<UpClew> UpClew::clew(const std::string& text, double startX, double startY, double,
                                     std::uint32_t color) {
    auto toast = std::make_shared<UpClew>();
    toast->build(text, 45, 40, color, false, false);
    toast->setPosition(startX, startY);
    if (Game* root = Game::instance()) root->addChild(toast);
    toast->rise(1.3, kRise);
    return toast;
}

}  // namespace dugout
