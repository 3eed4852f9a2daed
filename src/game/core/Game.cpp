#include "game/core/Game.h"

#include <algorithm>
#include <vector>

#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/core/WindowFill.h"
#include "game/events/EventDrive.h"
#include "game/load/LoadManager.h"
#include "game/modules/view/alert/ConnectWaitView.h"
#include "game/uiComponent/PressButton.h"
#include "game/uiComponent/ScrollWindow.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/app/App.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/display/Button.h"
#include "platform/display/Event.h"
#include "platform/display/MoviePlayer.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {
Game* gInstance = nullptr;
constexpr const char* kNewLeagueMessage = "UPDATE_NEW_LEAGUE_MESSAGE";
constexpr int kChatView = 163, kMainFaceView = 100;
// The largest group that moves whole out of the chat button's corner; a larger one (a panel, a layer) has
// its own controls moved instead.
constexpr double kUnitWidth = 420, kUnitHeight = 260;

// Where an object is drawn, in the space of `space`: a button by its picture, whose touch area may reach
// further.
Rectangle drawnIn(DisplayObject& object, const DisplayObject* space) {
    if (auto* button = dynamic_cast<Button*>(&object); button && button->skin()) return button->skin()->bounds(space);
    return object.bounds(space);
}

bool holdsControl(const DisplayObject& object) {
    if (Game::isControl(object)) return true;
    if (auto* box = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : box->children())
            if (child->visible() && holdsControl(*child)) return true;
    }
    return false;
}

bool isUnit(const DisplayObject& object, const Rectangle& drawn) {
    return dynamic_cast<const Button*>(&object) ||
           (drawn.width <= kUnitWidth && drawn.height <= kUnitHeight && holdsControl(object));
}

// The least room that a row closed up to clear the corner keeps between two of its controls.
constexpr double kRowGap = 8;

// What lies on a control of `box` without being one (its label, its icon, drawn as its sibling) goes where
// the control goes.
void addRiders(DisplayObjectContainer& box, const DisplayObject* space, std::vector<DisplayObject*>& moving,
               std::vector<double>& by) {
    const std::size_t controls = moving.size();
    for (const auto& other : box.children()) {
        if (!other->visible() || std::find(moving.begin(), moving.end(), other.get()) != moving.end()) continue;
        const Rectangle o = drawnIn(*other, space);
        if (o.empty() || holdsControl(*other)) continue;
        for (std::size_t i = 0; i < controls; ++i) {
            const Rectangle c = drawnIn(*moving[i], space);
            if (o.x >= c.x - 1 && o.right() <= c.right() + 1 && o.y >= c.y - 1 && o.bottom() <= c.bottom() + 1) {
                moving.push_back(other.get());
                by.push_back(by[i]);
                break;
            }
        }
    }
}

// Moves `first` of `box`, drawn at `drawn`, left by `dx` (in the space of `space`), and with it every control
// beside it that it would run into, in turn: a row of buttons moves as one and keeps its spacing. Where the
// row would then leave the window's left edge it closes up instead, each control moving only as far as keeps
// a gap before the next; nothing moves when even that cannot clear the corner.
void moveLeft(DisplayObjectContainer& box, DisplayObject& first, const Rectangle& drawn, double dx,
              const DisplayObject* space) {
    const double scale = box.transformationTo(space).a;
    if (scale <= 0) return;
    std::vector<DisplayObject*> row{&first};
    std::vector<Rectangle> rects{drawn};
    bool whole = true;
    for (std::size_t i = 0; i < row.size() && whole; ++i) {
        const Rectangle moved{rects[i].x + dx, rects[i].y, rects[i].width, rects[i].height};
        if (moved.x < Core::leftEdge(0)) whole = false;
        for (const auto& other : box.children()) {
            if (!whole || !other->visible() || std::find(row.begin(), row.end(), other.get()) != row.end()) continue;
            const Rectangle o = drawnIn(*other, space);
            if (o.empty() || o.intersection(moved).empty() || !isUnit(*other, o)) continue;
            row.push_back(other.get());
            rects.push_back(o);
        }
    }
    std::vector<double> by;
    if (whole) {
        by.assign(row.size(), dx);
    } else {
        // Closing up: from the control in the corner leftwards, each pushes the next only by what it lacks.
        row = {&first};
        by = {dx};
        Rectangle at = drawn;
        double left = drawn.x + dx;
        for (;;) {
            if (left < Core::leftEdge(0)) return;
            DisplayObject* next = nullptr;
            Rectangle nextAt;
            for (const auto& other : box.children()) {
                if (!other->visible() || std::find(row.begin(), row.end(), other.get()) != row.end()) continue;
                const Rectangle o = drawnIn(*other, space);
                if (o.empty() || o.x >= at.x || o.bottom() <= at.y || o.y >= at.bottom() ||
                    o.right() <= left - kRowGap || !isUnit(*other, o))
                    continue;
                if (!next || o.right() > nextAt.right()) {
                    next = other.get();
                    nextAt = o;
                }
            }
            if (!next) break;
            const double shift = left - kRowGap - nextAt.right();
            row.push_back(next);
            by.push_back(shift);
            at = nextAt;
            left = nextAt.x + shift;
        }
    }
    addRiders(box, space, row, by);
    for (std::size_t i = 0; i < row.size(); ++i) row[i]->setX(row[i]->x() + by[i] / scale);
}

// How far before a row a window that ends there stops: the clip is widened to whole pixels, and a window
// ending right at the row's first edge showed that edge as a thin line down the window's end.
constexpr double kRowRim = 2;

// A scrolled list whose window reaches under the button `button` (in the space of `space`) ends its window
// before `corner`, the button with the gap round it, along the axis it scrolls, and before the row that end
// would cut where that leaves it half its window: its rows stay whole and in place, and the one that would lie
// under the button scrolls into the clear. A list that stands clear of
// the button itself, within the gap only, keeps its window and its whole rows: ending it there would show a
// row cut short beside the button. A list that it would leave with less than half its window, and any
// other clipped box, keeps to its screen's layout.
void endListBefore(DisplayObjectContainer& box, const Rectangle& corner, const Rectangle& button,
                   const DisplayObject* space) {
    auto* list = dynamic_cast<ScrollWindow*>(&box);
    if (!list) return;
    const Rectangle window = box.transformationTo(space).transformBounds(*box.clipRect());
    const Rectangle shown = window.intersection(button);
    if (shown.empty()) return;
    // Only when a row shows there: a window that reaches the corner with nothing in it stays as it is.
    bool rowThere = false;
    for (const auto& layer : box.children()) {
        const auto* rows = dynamic_cast<const DisplayObjectContainer*>(layer.get());
        if (!rows || !rows->visible()) continue;
        for (const auto& row : rows->children())
            if (row->visible() && row->alpha() > 0.01 && !drawnIn(*row, space).intersection(shown).empty())
                rowThere = true;
    }
    if (!rowThere) return;
    const auto m = box.transformationTo(space);
    const bool across = list->scrollsAcross();
    const double scale = across ? m.a : m.d;
    if (scale <= 0) return;
    const double end = across ? window.right() : window.bottom();
    double by = (end - (across ? corner.x : corner.y)) / scale;
    if (by > list->windowLength() / 2) return;
    // It ends before the row that its new end would cut, where that leaves it half its window: a card cut
    // through its middle beside the button reads as a fault, a whole row beyond the end as more to scroll to.
    const double newEnd = end - by * scale, start = across ? window.x : window.y;
    double cut = newEnd;
    for (const auto& layer : box.children()) {
        const auto* rows = dynamic_cast<const DisplayObjectContainer*>(layer.get());
        if (!rows || !rows->visible()) continue;
        for (const auto& row : rows->children()) {
            if (!row->visible() || row->alpha() <= 0.01) continue;
            const Rectangle r = drawnIn(*row, space);
            const double from = across ? r.x : r.y, to = across ? r.right() : r.bottom();
            if (from > start + 0.5 && from < newEnd - 0.5 && to > newEnd + 0.5) cut = std::min(cut, from - kRowRim);
        }
    }
    if ((end - cut) / scale <= list->windowLength() / 2) by = (end - cut) / scale;
    list->shortenWindow(by);
}

// The least a pager of whole pages is drawn at to end before the chat button's corner; one that would need
// less keeps to its screen's layout.
constexpr double kLeastPageScale = 0.8;

// A pager of whole pages (a coach, an activity) whose window reaches into `corner` (in the space of `space`)
// is drawn smaller about its top left, just enough to end before the corner on whichever side asks less of
// it: a page is one picture, and nothing outside the pager lines up with what is on it.
void shrinkPagesBefore(PageSprint& pager, const Rectangle& corner, const DisplayObject* space) {
    if (!pager.clipRect() || pager.liveItems() == 0) return;
    const Rectangle window = pager.transformationTo(space).transformBounds(*pager.clipRect());
    if (window.intersection(corner).empty() || window.width <= 0 || window.height <= 0) return;
    const double across = (corner.x - window.x) / window.width;
    const double down = (corner.y - window.y) / window.height;
    const double scale = std::max(across, down);
    if (scale < kLeastPageScale || scale >= 1) return;
    pager.setScale(pager.scaleX() * scale);
}

// Moves out of `corner` (in the space of `space`) every control of `box` that lies in it.
void clearOf(DisplayObjectContainer& box, const Rectangle& corner, const Rectangle& button,
             const DisplayObject* space) {
    auto& juggler = Juggler::main();
    for (const auto& child : box.children()) {
        if (!child->visible() || child->alpha() <= 0.01 || juggler.containsTweens(child.get())) continue;
        const Rectangle r = drawnIn(*child, space);
        if (r.empty() || r.intersection(corner).empty()) continue;
        auto* inner = dynamic_cast<DisplayObjectContainer*>(child.get());
        if (inner && inner->clipRect()) {
            if (auto* pager = dynamic_cast<PageSprint*>(inner))
                shrinkPagesBefore(*pager, corner, space);
            else
                endListBefore(*inner, corner, button, space);
            continue;
        }
        const bool unit = isUnit(*child, r);
        if (unit) {
            moveLeft(box, *child, r, corner.x - r.right(), space);
        } else if (inner) {
            clearOf(*inner, corner, button, space);
        }
    }
}
}  // namespace

Game::Game(App& app) : app_(app) {}

std::shared_ptr<Game> Game::create(App& app) {
    auto game = std::make_shared<Game>(app);
    game->buildLayers();
    app.onFrame.add(Callback<double>(game.get(), &Game::onFrame));
    return game;
}

void Game::buildLayers() {
    viewContainer = std::make_shared<Sprite>();
    uiContainer = std::make_shared<Sprite>();
    viewContainer->setName("viewContainer");
    uiContainer->setName("uiContainer");
    addChild(viewContainer);
    addChild(uiContainer);
    // Nothing is drawn or touched outside the game area: on a screen wider than it, a screen's light bursts,
    // dim layers and sliding panels would otherwise spill into the bars at its sides.
    setClipRect(Rectangle{0, 0, Core::maxWidth, Core::maxHeight});
    gInstance = this;
}

void Game::render(Painter& painter) {
    // From the root: a message box and the wait overlay lie on it beside the two layers, and their dims
    // reach the window's edges as a screen's backdrop does.
    windowfill::extend(*this);
    Sprite::render(painter);
}

Game* Game::instance() {
    return gInstance;
}

void Game::start() {
    // An overlay left by an earlier start of the game lies on that start's root, off the stage, where it
    // would neither show nor swallow a touch: this root gets its own.
    auto* shown = dynamic_cast<DisplayObject*>(waitContainer.get());
    if (!waitContainer || (shown && (shown->isDisposed() || shown->rawParent() != this))) {
        ConnectWaitView::install(*this);
    }
    GameManager::getInstance().initGameManager(this);
}

void Game::lockWord(bool value) {
    app_.stage().setTouchLocked(value);
}
bool Game::isLocked() const {
    return app_.stage().touchLocked();
}

void Game::showOrCloseSpeaker(bool show) {
    if (!speakerBtn) {
        auto texture = AssetManager::main().findTexture("system_msg_5");
        if (!texture) return;  // a later call tries again once the picture is in
        speakerBtn = Button::create(texture);
        speakerBtn->setName("speakerBtn");
        double half = texture->width() / 2.0;
        speakerBtn->setPivot(half, 0);
        auto& views = GameManager::getInstance().viewManager;
        placeSpeaker(views && views->curOpenViewId == kMainFaceView);
        speakerBtn->onTriggered.add(Callback<>(this, &Game::onSpeakerTap));
        // It belongs to the root, but is drawn in the screen layer: see keepSpeakerOver.
        viewContainer->addChild(speakerBtn);
    } else if (speakerBtn->visible() == show) {
        return;
    }
    speakerBtn->setVisible(show);
    EventDrive::registerEvent(kNewLeagueMessage, EventHandler(this, &Game::onLeagueMessage));
}

void Game::placeSpeaker(bool overMainFace) {
    if (!speakerBtn) return;
    // Departs from the one place at the lower right on purpose while the main face is in front: see
    // kSpeakerOnFaceX.
    if (overMainFace) {
        speakerBtn->setPosition(kSpeakerOnFaceX, kSpeakerOnFaceY);
    } else {
        // Held to the right edge of what shows of the stage: a narrower window moves it in, while a wider
        // one, whose bars the game does not draw into, leaves it on the stage.
        speakerBtn->setPosition(Core::rightEdge(kSpeakerX) + speakerBtn->pivotX(), kSpeakerY);
    }
}

void Game::onFrame(double) {
    clearSpeakerCorner();
}

void Game::clearSpeakerCorner() {
    if (!speakerBtn || !speakerBtn->visible() || speakerBtn->rawParent() != viewContainer.get()) return;
    const int index = viewContainer->childIndex(speakerBtn.get());
    if (index < 1) return;
    auto* screen = dynamic_cast<DisplayObjectContainer*>(viewContainer->childAt(index - 1).get());
    if (!screen || !screen->visible() || Juggler::main().containsTweens(screen)) return;
    if (const auto* view = dynamic_cast<const BaseView*>(screen); view && view->viewId == kMainFaceView) return;
    const Rectangle button = drawnIn(*speakerBtn, viewContainer.get());
    const Rectangle corner = {button.x - kSpeakerGap, button.y - kSpeakerGap, button.width + kSpeakerGap,
                              button.height + 2 * kSpeakerGap};
    clearOf(*screen, corner, button, viewContainer.get());
}

bool Game::isControl(const DisplayObject& object) {
    // A container button is a control even while it is disabled and lets taps through: it is drawn as one,
    // and a row of them moves as one out of the chat button's corner.
    return dynamic_cast<const Button*>(&object) || dynamic_cast<const PressButton*>(&object) ||
           (object.touchable() && object.hasEventListener(Event::kTouch));
}

double Game::leftOfSpeaker(double width) {
    return Core::rightEdge(kSpeakerX - kSpeakerGap) - width;
}

void Game::keepSpeakerOver(const DisplayObject& screen) {
    if (!speakerBtn || screen.rawParent() != viewContainer.get()) return;
    const auto* view = dynamic_cast<const BaseView*>(&screen);
    placeSpeaker(view && view->viewId == kMainFaceView);
    if (speakerBtn->rawParent() == viewContainer.get()) viewContainer->removeChild(speakerBtn.get());
    viewContainer->addChildAt(speakerBtn, viewContainer->childIndex(&screen) + 1);
}

void Game::onSpeakerTap() {
    auto& views = GameManager::getInstance().viewManager;
    if (views && views->isOpenView(kChatView)) {
        views->closeView(kChatView);
        return;
    }
    bool unionChannel = speakerBlinking();
    if (openChat) openChat(unionChannel);
    speakerBtn->setVisible(false);
    stopBlink();
}

void Game::onLeagueMessage(const std::any&) {
    auto& views = GameManager::getInstance().viewManager;
    if (!speakerBtn || blink_ || (views && views->isOpenView(kChatView))) return;
    blink_ = std::make_shared<Tween>(speakerBtn, 1.0);
    blink_->animate(TweenProperty::ScaleX, -1).setReverse(true).setRepeatCount(0).setRepeatDelay(0.5);
    Juggler::main().add(blink_);
}

void Game::stopBlink() {
    if (blink_) {
        Juggler::main().remove(blink_.get());
        blink_.reset();
    }
    if (speakerBtn) speakerBtn->setScaleX(1);
}

void Game::addSwfToGameStage(const std::string& fileName, Callback<> callBack, int playerTime, bool isclickJump,
                             bool stageVisible) {
    if (Config::debug != 0) {
        callBack();
        return;
    }
    movieDone_ = std::move(callBack);
    moviePlayerTime_ = playerTime;
    movieClickJump_ = isclickJump;
    movieStageVisible_ = stageVisible;
    LoadManager::getInstance().loadFile(LoadManager::TYPE_SWF, fileName, Config::getSWFResourceUrl(fileName),
                                        Callback<LoadFile&>(this, &Game::onMovieLoaded),
                                        Callback<LoadFile&>(this, &Game::onMovieFailed));
}

void Game::onMovieLoaded(LoadFile& file) {
    auto movie = file.loadData ? std::dynamic_pointer_cast<MoviePlayer>(file.loadData->display) : nullptr;
    if (!movie) {
        onMovieFailed(file);
        return;
    }
    if (movie_) endMovie();
    movie_ = movie;
    setVisible(movieStageVisible_);
    movie_->setSize(app_.stage().stageWidth(), app_.stage().stageHeight());
    movie_->setPosition(0, 0);
    app_.overlay().addChild(movie_);
    Juggler::main().add(movie_);
    if (movieClickJump_) {
        // The movie covers the whole stage, so a tap meets it before anything beneath.
        movie_->addEventListener(Event::kTouch, EventListener(this, &Game::onMovieTap));
    } else if (moviePlayerTime_ > 0) {
        movieTimer_ = Juggler::main().delayCall(Callback<>(this, &Game::endMovie), moviePlayerTime_ / 1000.0);
    } else {
        movie_->onComplete.add(Callback<>(this, &Game::endMovie));
    }
    movie_->play();
}

void Game::onMovieFailed(LoadFile& file) {
    log::missing("movie", file.fileName);
    auto done = std::move(movieDone_);
    movieDone_.reset();
    done();
}

void Game::onMovieTap(Event& event) {
    auto* touch = event.as<TouchEvent>();
    if (!touch || !movie_ || !touch->getTouch(*movie_, TouchPhase::Began)) return;
    event.stopImmediatePropagation();
    endMovie();
}

void Game::endMovie() {
    if (!movie_) return;
    auto movie = std::move(movie_);
    movie_.reset();
    if (movieTimer_) movieTimer_->dispose();
    movieTimer_.reset();
    movie->stop();
    Juggler::main().remove(movie.get());
    movie->removeFromParent();
    movie->dispose();
    setVisible(true);
    auto done = std::move(movieDone_);
    movieDone_.reset();
    done();
}

void Game::destroy() {
    EventDrive::removeEvent(kNewLeagueMessage, EventHandler(this, &Game::onLeagueMessage));
    viewContainer->removeChildren();
    uiContainer->removeChildren();
    // A lock held by an effect of the session (gains flying into the top bar, a card flying into its slot)
    // goes with it: the message that follows a lost connection must take its answer.
    lockWord(false);
}

void Game::onDispose() {
    if (gInstance == this) gInstance = nullptr;
    Sprite::onDispose();
}

}  // namespace dugout
