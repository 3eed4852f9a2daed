/*
 * Builds the overlay once, from what it finds at that moment: the position and scale of the screen
 * beneath and the message held by the player manager, so both must be in place before the view
 * opens. The shades belong to the view itself, while the prompt, arrow and edges sit in one scaled
 * sprite; both use the same scale, so frame and hole stay aligned. The blinking edges run in the
 * shared main juggler until the view closes.
 */
#include "game/modules/view/trainingandbreakmask/TrainingAndBreakMask.h"

#include <utility>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

namespace {
// Everything but the card list, from x 523 to 985 and y 73 to 581, is shaded.
constexpr double kHoleX = 523, kHoleY = 73, kHoleW = 462, kHoleH = 508;
struct Edge {
    const char* name;
    double x, y;
};
constexpr Edge kEdges[] = {{"trainingandbreakmask_frame_1", 491, 44},
                           {"trainingandbreakmask_frame_2", 491, 567},
                           {"trainingandbreakmask_frame_3", 491, 70},
                           {"trainingandbreakmask_frame_4", 978, 70}};
constexpr std::uint32_t kLightBlue = 0x52D6F7;
}  // namespace

TrainingAndBreakMask::TrainingAndBreakMask() : BaseView(UIType::TRAINING_AND_BREAK_MASK) {
    addAtlas("trainingAndBreakMask");
    isDestroyAts = true;
}

void TrainingAndBreakMask::initView() {
    setTouchable(false);
    // The prompt, the arrow and the list's frame lie where the panels of the screen beneath (training or break
    // through) lie: in a window that cuts the stage's sides those shrink together towards its left edge, and the
    // hole goes with them.
    auto body = std::make_shared<Sprite>();
    // The first of these screens that is open and has its named container wins. If neither
    // qualifies, the body keeps scale 1 at the origin and the hole lies at its design place.
    const std::pair<int, const char*> kScreens[] = {{UIType::PLAYERS_TRAINING_VIEW, "training.panels"},
                                                    {UIType::TEAMPLAYER_BREAK, "break.panels"}};
    for (const auto& [id, name] : kScreens) {
        auto screen = gm.viewManager->getView(id);
        if (!screen || !screen->openState) continue;
        if (auto panels = screen->childByName(name)) {
            body->setScale(panels->scaleX());
            body->setPosition(screen->x() + panels->x(), screen->y() + panels->y());
            break;
        }
    }
    // One factor serves both axes. At scale 0.5 with the body at the origin, the hole starts at
    // 261.5, 36.5 and measures 231 by 254.
    const double k = body->scaleX();
    const Rectangle hole{body->x() + kHoleX * k, body->y() + kHoleY * k, kHoleW * k, kHoleH * k};
    // The four strips meet without overlapping, since two half-transparent layers would show as a
    // darker band. At scale 1 the bottom strip runs from 581 to 640 and the right one from 985 to
    // 1136.
    const Rectangle shades[] = {{0, 0, 1136, hole.y},
                                {0, hole.bottom(), 1136, 640 - hole.bottom()},
                                {0, hole.y, hole.x, hole.height},
                                {hole.right(), hole.y, 1136 - hole.right(), hole.height}};
    for (const auto& r : shades) UiFactory::creatQuad(this, r.x, r.y, r.width, r.height, 0.5, 0x000000);
    addChild(body);
    UiFactory::creatQuad(body.get(), 0, 320, 522, 174, 1, 0x000000);
    UiFactory::creatImage(body.get(), 357, 235, UiFactory::texture("trainingandbreakmask_arrow"));
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        edges_[i] = UiFactory::creatImage(body.get(), kEdges[i].x, kEdges[i].y, UiFactory::texture(kEdges[i].name));
    }
    lines_[0] = UiFactory::creatTextField(body.get(), 16, 330, 500, 48, "", 40, kLightBlue, true);
    lines_[1] = UiFactory::creatTextField(body.get(), 16, 378, 500, 48, "", 40, 0xFFFFFF, true);
    lines_[2] = UiFactory::creatTextField(body.get(), 16, 420, 500, 70, "", 63, kLightBlue, true);
    for (auto& l : lines_) l->setAutoScale(true);
    // Piece n of the message goes to line n; pieces beyond the third join the third.
    const std::string& msg = gm.playerManager->trainingAndBreakMaskmsg;
    std::size_t start = 0;
    // "A|B|C|D" gives "A", "B" and "CD". After a trailing bar start equals the message's length,
    // which substr accepts, giving an empty line.
    for (std::size_t i = 0; i < lines_.size() && start <= msg.size(); ++i) {
        const auto bar = i + 1 < lines_.size() ? msg.find('|', start) : std::string::npos;
        std::string piece = msg.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (i + 1 == lines_.size()) std::erase(piece, '|');
        lines_[i]->setText(piece);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    auto& juggler = Juggler::main();
    for (auto& e : edges_) {
        e->setAlpha(1);
        // Each edge fades to 0.2 in half a second and back in the next, without end.
        auto t = juggler.tween(e, 0.5);
        t->fadeTo(0.2);
        t->setReverse(true);
        t->setRepeatCount(0);
    }
}

// The edge tweens never finish by themselves, so they are taken off here. The edges are still null
// if the view closes before it was built.
void TrainingAndBreakMask::close() {
    for (auto& e : edges_) {
        if (e) Juggler::main().removeTweens(e.get());
    }
    BaseView::close();
}

}  // namespace dugout
