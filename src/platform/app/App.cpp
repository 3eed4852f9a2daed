/*
 * Owns the window, the GL context and the frame loop that joins input, time, animation and
 * drawing. The constructor builds the stage without touching SDL; open() then creates the display,
 * and run() calls step() until quitting_ is set. A step turns SDL events into stage touches, key
 * events and signals, advances the clock and the juggler, then paints the stage into painter_ for
 * the renderer. Stage coordinates are drawable pixels while SDL's mouse uses window points, so
 * input is converted in both directions. The inject methods queue SDL events, so simulated input
 * takes the same path as real input once video is up.
 */
#include "platform/app/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/core/Log.h"
#include "platform/core/ReleaseQueue.h"
#include "platform/display/Event.h"

namespace dugout {

namespace {
// Does not own the App. It is set as the last act of a successful open() and cleared by the
// destructor of that same App.
App* g_current = nullptr;

// SDL names letter keys by their lower-case characters, while the key codes used here are upper
// case: SDLK_c gives 'A' + 2 = 'C'. Left and right modifiers fold into one code, as do both Enter
// keys, so the side is lost. A key without a case keeps SDL's own number.
int keyCodeOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    switch (k) {
        case SDLK_BACKSPACE: return key::kBackspace;
        case SDLK_TAB: return key::kTab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return key::kEnter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return key::kShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return key::kControl;
        // The desktop's Escape is the phone's back key.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyboardEvent::kBackKey;
        case SDLK_SPACE: return key::kSpace;
        case SDLK_PAGEUP: return key::kPageUp;
        case SDLK_PAGEDOWN: return key::kPageDown;
        case SDLK_END: return key::kEnd;
        case SDLK_HOME: return key::kHome;
        case SDLK_LEFT: return key::kLeft;
        case SDLK_UP: return key::kUp;
        case SDLK_RIGHT: return key::kRight;
        case SDLK_DOWN: return key::kDown;
        case SDLK_DELETE: return key::kDelete;
        default: return static_cast<int>(k);
    }
}

// Goes the other way for injectKey(), choosing one key where several share a code: Enter becomes
// SDLK_RETURN and the back key becomes Escape, which keyCodeOf() turns into the back key again.
SDL_Keycode sdlKeyOf(int code) {
    if (code >= 'A' && code <= 'Z') return SDLK_a + (code - 'A');
    if (code >= '0' && code <= '9') return SDLK_0 + (code - '0');
    switch (code) {
        case KeyboardEvent::kBackKey: return SDLK_ESCAPE;
        case key::kBackspace: return SDLK_BACKSPACE;
        case key::kTab: return SDLK_TAB;
        case key::kEnter: return SDLK_RETURN;
        case key::kSpace: return SDLK_SPACE;
        case key::kEnd: return SDLK_END;
        case key::kHome: return SDLK_HOME;
        case key::kLeft: return SDLK_LEFT;
        case key::kUp: return SDLK_UP;
        case key::kRight: return SDLK_RIGHT;
        case key::kDown: return SDLK_DOWN;
        case key::kDelete: return SDLK_DELETE;
        default: return static_cast<SDL_Keycode>(code);
    }
}
}  // namespace

// The handles stay null until open() reaches them, so the destructor can clean up after an open()
// that stopped halfway. videoUp guards the calls that need SDL's video subsystem, which lets an
// App work without being opened.
struct App::Sdl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Cursor* hand = nullptr;
    bool videoUp = false;
    bool handShown = false;
};

// The stage size and frame rate are read from options_, not from the moved-from parameter, so
// options_ has to be declared before those members in the class.
App::App(AppOptions options)
    : sdl_(std::make_unique<Sdl>()),
      options_(std::move(options)),
      stage_(std::make_shared<Stage>(options_.width, options_.height)),
      root_(std::make_shared<Sprite>()),
      overlay_(std::make_shared<Sprite>()),
      renderer_(std::make_unique<Renderer>()),
      frameRate_(std::clamp(options_.frameRate, 1, 240)) {
#if defined(__GLIBC__)
    // Pictures are megabytes each and come and go with the screens. The allocator would raise its
    // threshold for giving such blocks to the system after the first is freed, and then keep the freed
    // pages of every thread that decoded one: fixed, each goes back to the system when it is freed.
    static const bool fixedThreshold = mallopt(M_MMAP_THRESHOLD, 1 << 20) != 0;
    (void)fixedThreshold;
#endif
    root_->setName("root");
    overlay_->setName("overlay");
    stage_->addChild(root_);
    stage_->addChild(overlay_);
    fitRoot();
}

// The order matters: the stage goes first, then the objects waiting for release, then the
// renderer, and only then the context and its window.
App::~App() {
    if (g_current == this) g_current = nullptr;
    stopTextInput();
    stage_->dispose();
    releaseDeferred();
    renderer_.reset();  // its GL objects go while their context is still there
    if (sdl_->hand) SDL_FreeCursor(sdl_->hand);
    if (sdl_->context) SDL_GL_DeleteContext(sdl_->context);
    if (sdl_->window) SDL_DestroyWindow(sdl_->window);
    // The video subsystem stays up for the process: shutting it down unloads the GL driver, whose own
    // allocations then look lost, and a later App would only bring it back.
}

App* App::current() {
    return g_current;
}

// On failure this returns false, fills error if it is not null, and leaves what was already
// created for the destructor.
bool App::open(std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "No display or no OpenGL ES: " + why + ".";
        return false;
    };
    // Has to come before SDL_InitSubSystem, which picks the driver. A driver already named in the
    // environment is kept.
    if (options_.headless && !SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The system's own candidate window for Chinese input, placed by SDL_SetTextInputRect.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(SDL_GetError());
    sdl_->videoUp = true;
    // One extra hold on the GL library for the whole process: SDL unloads it with the last GL window,
    // and the driver's allocations would then look lost and a later window pay to load it again.
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!glLoaded) return fail(SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so setting them later
    // would have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    sdl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options_.width, options_.height, flags);
    if (!sdl_->window) return fail(SDL_GetError());
    sdl_->context = SDL_GL_CreateContext(sdl_->window);
    if (!sdl_->context) return fail(SDL_GetError());
    SDL_GL_MakeCurrent(sdl_->window, sdl_->context);
    if (!options_.headless) SDL_GL_SetSwapInterval(0);  // the loop paces itself
    std::string why;
    if (!renderer_->init(&why)) return fail(why);
    int w = 0, h = 0;
    // On a high-density display the drawable is larger than the window asked for: 800 by 600
    // points may be 1600 by 1200 pixels. The stage and the viewport both take the pixel size.
    SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
    stage_->setSize(w, h);
    renderer_->setViewport(w, h);
    fitRoot();
    SDL_StopTextInput();       // SDL starts it on desktops; only a focused text field wants it
    SDL_DisableScreenSaver();  // the device stays awake while the game is in front
    g_current = this;
    return true;
}

// Scales the root so that the design height and the safe width both fit; the rest of the design
// width may stick out at the sides. With a design of 1200 by 600 and a safe width of 900, a stage
// of 1000 by 600 gives a scale of min(1, 1.11) = 1 and x = -100, cutting 100 pixels on each side.
// On 450 by 600 the scale is 0.5, with x = -75 and y = 150. The overlay is not scaled and stays in
// stage pixels.
void App::fitRoot() {
    double w = stage_->stageWidth(), h = stage_->stageHeight();
    double s = std::min(h / options_.designHeight, w / options_.safeWidth);
    // Written as a negation so that NaN, as from 0 / 0, is caught along with zero and negative
    // scales.
    if (!(s > 0)) s = 1;
    double gameW = options_.designWidth * s, gameH = options_.designHeight * s;
    // Whole pixels, halved rounding down, so the game area sits on the pixel grid.
    auto half = [](double v) { return static_cast<double>(static_cast<int>(v) >> 1); };
    root_->setScale(s);
    root_->setPosition(half(w - gameW), half(h - gameH));
}

// The lower bound also keeps the period of 1 / frameRate_ in run() finite.
void App::setFrameRate(int fps) {
    frameRate_ = std::clamp(fps, 1, 240);
}

// Empties SDL's queue once per step. The touches of one pass share a single time stamp, taken
// before the first event is read.
void App::handleEvents() {
    SDL_Event e;
    double now = Clock::main().now();
    double px = 1, py = 1;  // window points to drawable pixels
    if (sdl_->window) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(sdl_->window, &ww, &wh);
        SDL_GL_GetDrawableSize(sdl_->window, &dw, &dh);
        if (ww > 0 && wh > 0) {
            px = static_cast<double>(dw) / ww;
            py = static_cast<double>(dh) / wh;
        }
    }
    while (sdl_->videoUp && SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quitting_ = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = true;
                stage_->processTouch(0, TouchPhase::Began, e.button.x * px, e.button.y * py, now);
                break;
            case SDL_MOUSEMOTION:
                // SDL reports motion with or without a button held; mouseDown_ decides whether it
                // counts as a drag or a hover.
                stage_->processTouch(0, mouseDown_ ? TouchPhase::Moved : TouchPhase::Hover, e.motion.x * px,
                                     e.motion.y * py, now);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = false;
                stage_->processTouch(0, TouchPhase::Ended, e.button.x * px, e.button.y * py, now);
                break;
            case SDL_MOUSEWHEEL: {
                double sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
                // SDL counts up as positive; the stage's y grows downward.
                onWheel.emit(sign * e.wheel.preciseX, -sign * e.wheel.preciseY);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                int code = keyCodeOf(e.key.keysym.sym);
                KeyboardEvent ev(down ? Event::kKeyDown : Event::kKeyUp, code, (e.key.keysym.mod & KMOD_SHIFT) != 0,
                                 (e.key.keysym.mod & KMOD_CTRL) != 0);
                // Listeners get the key first, because their preventDefault is what stops the back
                // key from quitting below.
                stage_->dispatchEvent(ev);
                // Unanswered, the back key leaves the game, as it does on a phone.
                if (down && code == KeyboardEvent::kBackKey && !ev.isDefaultPrevented()) quitting_ = true;
                break;
            }
            case SDL_TEXTINPUT: onTextInput.emit(std::string(e.text.text)); break;
            case SDL_TEXTEDITING: onTextEditing.emit(std::string(e.edit.text), e.edit.start, e.edit.length); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: onDeactivate.emit(); break;
                    case SDL_WINDOWEVENT_RESTORED: onActivate.emit(); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int w = 0, h = 0;
                        SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
                        // fitRoot() reads the size from the stage, so the stage is set first. The
                        // signal comes last, when listeners already find the new layout in place.
                        stage_->setSize(w, h);
                        renderer_->setViewport(w, h);
                        fitRoot();
                        onResize.emit(w, h);
                        break;
                    }
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: onDeactivate.emit(); break;
            case SDL_APP_DIDENTERFOREGROUND: onActivate.emit(); break;
            default: break;
        }
    }
}

// Only fills painter_; pixels change when the caller hands it to the renderer, as step() and
// screenshot() do.
void App::draw() {
    painter_.begin(stage_->stageWidth(), stage_->stageHeight());
    stage_->paint(painter_);
}

// Time spent stopped is added to the clock on resuming but not to the juggler: after 40 seconds
// away the clock jumps by 40, while tweens go on from where they stood. handleEvents() only emits
// onDeactivate and onActivate and does not call this itself.
void App::setRunning(bool running) {
    if (running && !running_ && away_ > 0) Clock::main().advance(away_);
    away_ = 0;
    running_ = running;
}

// Input comes before animation and animation before drawing, so a frame shows the effect of the
// input it has just read. While stopped, events and onFrame still run but nothing is drawn, and
// the seconds gather in away_. Deferred objects are released only after drawing is over.
void App::step(double seconds) {
    auto start = std::chrono::steady_clock::now();
    handleEvents();
    if (running_) {
        Clock::main().advance(seconds);
        Juggler::main().advanceTime(seconds);
    } else {
        away_ += seconds;
    }
    onFrame.emit(seconds);
    double gpuMs = 0;
    if (running_ && renderer_->ready()) {
        draw();
        auto gpuStart = std::chrono::steady_clock::now();
        renderer_->draw(painter_, stage_->color());
        if (sdl_->window) SDL_GL_SwapWindow(sdl_->window);
        // The time for drawing and swapping is measured apart, so that lastCpuMs_ leaves out any
        // waiting for the GPU or the display.
        gpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gpuStart).count();
    }
    releaseDeferred();
    lastCpuMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() - gpuMs;
}

// Paces the frames itself, since open() turns the swap interval off for a visible window. Setting
// quitting_ lets the step under way finish before the loop ends.
void App::run() {
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (!quitting_) {
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / static_cast<double>(freq);
        last = now;
        // A long stall (a dragged window, a debugger) must not throw animations to their ends; the time
        // spent stopped in the background is counted whole.
        step(running_ ? std::min(dt, 0.25) : dt);
        double period = 1.0 / frameRate_;
        for (;;) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / static_cast<double>(freq);
            // At 60 frames a second the period is 16.7 ms, so a step that took 5 ms leaves 11.7 ms
            // to wait. While stopped, the loop steps only about ten times a second.
            double left = (running_ ? period : 0.1) - spent;
            // The wait below takes whole milliseconds, so a remainder under one would be cut to
            // zero; the next frame starts instead.
            if (left <= 0.001 || quitting_) break;
            // Wakes early for input, which is then handled with the next frame.
            if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000)) == 1) {
                // With a null event SDL leaves the input in the queue, so waiting again would
                // return at once. The 1 ms sleep keeps the loop from spinning until less than half
                // a period is left; then the next frame starts early. At 60 frames a second, input
                // arriving with 12 ms left is handled once under 8.3 ms remain.
                if (left < period / 2) break;
                SDL_Delay(1);
            }
        }
    }
    onExit.emit();
}

// Returns the exit code for the process. If open() fails, run() is not entered and onExit is not
// emitted.
int App::exec() {
    std::string error;
    if (!open(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    run();
    return 0;
}

// Takes stage pixels and turns them into window points, the reverse of what handleEvents() does.
// SDL's mouse positions are whole numbers, so a point can shift slightly: with two pixels to a
// point, x = 201 becomes 100.5, is rounded to 101 and arrives as 202. A queued event takes effect
// in the next handleEvents(), not during this call.
void App::injectTouch(TouchPhase phase, double x, double y) {
    SDL_Event e{};
    double px = 1, py = 1;
    if (sdl_->window) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(sdl_->window, &ww, &wh);
        SDL_GL_GetDrawableSize(sdl_->window, &dw, &dh);
        if (dw > 0 && dh > 0) {
            px = static_cast<double>(ww) / dw;
            py = static_cast<double>(wh) / dh;
        }
    }
    int wx = static_cast<int>(std::lround(x * px)), wy = static_cast<int>(std::lround(y * py));
    Uint32 id = sdl_->window ? SDL_GetWindowID(sdl_->window) : 0;
    if (phase == TouchPhase::Began || phase == TouchPhase::Ended) {
        e.type = phase == TouchPhase::Began ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = id;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = phase == TouchPhase::Began ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = wx;
        e.button.y = wy;
    } else {
        // The queued motion does not carry the phase; handleEvents() chooses between moving and
        // hovering by mouseDown_ when it reads the event.
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = id;
        e.motion.state = mouseDown_ ? SDL_BUTTON_LMASK : 0;
        e.motion.x = wx;
        e.motion.y = wy;
    }
    if (sdl_->videoUp) {
        SDL_PushEvent(&e);
    } else {
        // Without a window there is no event queue; feed the stage directly.
        if (phase == TouchPhase::Began) mouseDown_ = true;
        if (phase == TouchPhase::Ended) mouseDown_ = false;
        stage_->processTouch(0, phase == TouchPhase::Moved && !mouseDown_ ? TouchPhase::Hover : phase, x, y,
                             Clock::main().now());
    }
}

// An injected back key can quit the game just as a real one does. No modifier bits are set, so
// listeners see shift and control as up; before video is up the key is dropped.
void App::injectKey(int keyCode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = sdl_->window ? SDL_GetWindowID(sdl_->window) : 0;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sdlKeyOf(keyCode);
    if (sdl_->videoUp) SDL_PushEvent(&e);
}

// Only the notice is simulated: the signals fire, but the window itself is neither minimized nor
// restored.
void App::injectWindowEvent(bool restored) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = sdl_->window ? SDL_GetWindowID(sdl_->window) : 0;
    e.window.event = restored ? SDL_WINDOWEVENT_RESTORED : SDL_WINDOWEVENT_MINIMIZED;
    if (sdl_->videoUp) SDL_PushEvent(&e);
}

// Draws the stage afresh instead of reading the window, whose back buffer is undefined after a
// swap. This also works while the game is stopped, and gives an empty bitmap if the renderer is
// not ready.
Bitmap App::screenshot() {
    if (!renderer_->ready()) return {};
    draw();
    renderer_->draw(painter_, stage_->color());
    return renderer_->readPixels();
}

// The caret area is set before input starts, so the candidate window has its place from the
// beginning. An empty caret still gets a size of one by one.
void App::startTextInput(const Rectangle& caret) {
    if (!sdl_->videoUp) return;
    SDL_Rect r{static_cast<int>(caret.x), static_cast<int>(caret.y), std::max(1, static_cast<int>(caret.width)),
               std::max(1, static_cast<int>(caret.height))};
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();
}

void App::stopTextInput() {
    if (sdl_->videoUp && SDL_IsTextInputActive()) SDL_StopTextInput();
}

bool App::textInputActive() const {
    return sdl_->videoUp && SDL_IsTextInputActive();
}

std::string App::clipboardText() const {
    if (!sdl_->videoUp || !SDL_HasClipboardText()) return {};
    // SDL allocates this text for the caller, so it is copied and then given back through
    // SDL_free.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

// Called with an unchanged value this does nothing. The hand cursor is made on first use and kept
// until the destructor; if it cannot be made, the default cursor is shown.
void App::setHandCursor(bool hand) {
    if (!sdl_->videoUp || hand == sdl_->handShown) return;
    sdl_->handShown = hand;
    if (hand && !sdl_->hand) sdl_->hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_SetCursor(hand && sdl_->hand ? sdl_->hand : SDL_GetDefaultCursor());
}

void App::setClipboardText(const std::string& text) {
    if (sdl_->videoUp) SDL_SetClipboardText(text.c_str());
}

void App::contextCreated() {
    if (!sdl_->window || !sdl_->context) return;
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    // The same context, or none at all, means there is nothing to rebuild.
    if (!current || current == sdl_->context) return;
    // Another context was made current behind the game's back: the old one's objects are gone with it.
    sdl_->context = current;
    renderer_->contextLost();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
    renderer_->setViewport(w, h);
}

// Replaces the context to exercise recovery. The new one is created before the old is deleted, so
// their handles differ, which the comparison in contextCreated() relies on. If creation fails, the
// old context is kept.
void App::simulateContextLoss(bool noticed) {
    if (!sdl_->window || !sdl_->context) return;
    SDL_GLContext fresh = SDL_GL_CreateContext(sdl_->window);
    if (!fresh) {
        log::error("app", "no new GL context: {}", SDL_GetError());
        return;
    }
    SDL_GL_DeleteContext(sdl_->context);
    SDL_GL_MakeCurrent(sdl_->window, fresh);
    if (!noticed) return;  // as another application's screen leaves it, for contextCreated() to find
    sdl_->context = fresh;
    renderer_->contextLost();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
    renderer_->setViewport(w, h);
}

}  // namespace dugout
