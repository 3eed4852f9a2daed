// The application: its window and GL context, the stage with its scaled root, and the frame loop.
//
// The loop runs one thread: input, the clock, the juggler, the per-frame pollers (sockets, downloads),
// drawing, then the release of everything let go of during the frame. Between frames it sleeps until
// the next frame is due or input arrives.
//
// Headless (for tests), the window is hidden, time comes only from step(), and nothing sleeps; SDL's
// offscreen driver gives a real GLES context on a software rasteriser, so tests draw as players see.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"
#include "platform/display/Painter.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

namespace dugout {

struct AppOptions {
    int width = 1136;  // window size in pixels
    int height = 640;
    std::string title = "Dugout";
    int frameRate = 30;
    bool headless = false;
    // The design stage that the root is scaled to fit, and the middle part of it that must always show.
    int designWidth = 1136;
    int designHeight = 640;
    int safeWidth = 960;
};

class App : public Object {
public:
    explicit App(AppOptions options = {});
    ~App() override;

    // The one open application, or null.
    static App* current();

    // Opens the window and the GL context. On failure returns false, with one sentence in `error`
    // that says what is missing ("No display or no OpenGL ES: ...").
    bool open(std::string* error);
    // Runs frames until quit() is called or the window is closed.
    void run();
    // open() and run() for a program's main: prints the reason and returns 1 when there is no display.
    int exec();
    // One frame of `seconds` on the loop clock: input, animation, pollers, drawing, release.
    void step(double seconds);
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    Stage& stage() { return *stage_; }
    // The layer every screen goes into, scaled from design pixels to window pixels.
    Sprite& root() { return *root_; }
    // The layer above the root, in window pixels and not scaled: splash pictures, frame bars, movies.
    Sprite& overlay() { return *overlay_; }
    const std::shared_ptr<Sprite>& rootPtr() const { return root_; }
    const std::shared_ptr<Sprite>& overlayPtr() const { return overlay_; }

    // Window pixels per design pixel, and the window pixel where the root's origin lies.
    double scale() const { return root_->scaleX(); }
    Point rootOffset() const { return {root_->x(), root_->y()}; }
    // Scales the root so that the safe part of the design stage fits the window, centred.
    void fitRoot();

    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps);
    // A stopped application keeps handling input but advances no animation and draws nothing.
    bool running() const { return running_; }
    // Meanwhile the time away is counted: on restarting, the clock moves on by all of it at once (so
    // countdowns and the server clock catch up) and the animations go on from where they stood.
    void setRunning(bool running);

    // Touches in window pixels, as the mouse makes them: pushed as real input and handled, through
    // hit-testing, at the next step.
    void injectTouch(TouchPhase phase, double x, double y);
    void injectKey(int keyCode, bool down = true);
    // The window minimised (false) or restored (true), as the system reports it.
    void injectWindowEvent(bool restored);
    // Draws a frame and reads it back.
    Bitmap screenshot();

    // Text entry for text fields: shows the system's input method with its candidate window next to
    // `caret` (window pixels); typed text and the pre-edit composition arrive through the signals.
    void startTextInput(const Rectangle& caret);
    void stopTextInput();
    bool textInputActive() const;
    std::string clipboardText() const;
    // The desktop's pointer: a hand over something to press, else the arrow. Phones have none.
    void setHandCursor(bool hand);
    void setClipboardText(const std::string& text);

    // Signals of the application's life.
    Signal<double> onFrame;                  // every frame before drawing, with the frame's seconds; pollers go here
    Signal<> onActivate;                     // restored from the taskbar or the background
    Signal<> onDeactivate;                   // minimised or sent to the background
    Signal<> onExit;                         // the loop is about to end
    Signal<int, int> onResize;               // the window's new size in pixels
    Signal<double, double> onWheel;          // the mouse wheel: steps right and down, a desktop's way to scroll
    Signal<const std::string&> onTextInput;  // committed text
    Signal<const std::string&, int, int> onTextEditing;  // pre-edit text, caret start, selection length
    // The application was launched or opened again (by a link among other ways), with the arguments it was
    // opened with; the host raises it through invoke().
    Signal<const std::vector<std::string>&> onInvoke;

    Renderer& renderer() { return *renderer_; }
    const Renderer::Stats& lastFrame() const { return renderer_->lastFrame(); }
    // CPU time of the last frame's own work (events, animation, batching) in milliseconds.
    double lastFrameCpuMs() const { return lastCpuMs_; }
    // Replaces the GL context with a new one and lets the renderer restore everything; not `noticed`, the
    // renderer is not told, as when another application's screen has replaced it.
    void simulateContextLoss(bool noticed = true);
    // Raises onInvoke.
    void invoke(const std::vector<std::string>& arguments) { onInvoke.emit(arguments); }
    // The display layer's notice that a GPU context was created: the platform's own screens (a login or a
    // share of another application) may have replaced the context while the game waited. On a context that
    // is no longer current the renderer starts again on the current one, uploading every texture anew; on
    // its own context it changes nothing.
    void contextCreated();

private:
    void handleEvents();
    void draw();

    struct Sdl;
    std::unique_ptr<Sdl> sdl_;
    AppOptions options_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Sprite> root_;
    std::shared_ptr<Sprite> overlay_;
    std::unique_ptr<Renderer> renderer_;
    Painter painter_;
    int frameRate_;
    bool running_ = true;
    double away_ = 0;  // seconds passed while stopped
    bool quitting_ = false;
    bool mouseDown_ = false;
    double lastCpuMs_ = 0;
};

// Key codes delivered in KeyboardEvent, the same on every platform.
namespace key {
inline constexpr int kBackspace = 8, kTab = 9, kEnter = 13, kShift = 16, kControl = 17, kEscape = 27, kSpace = 32,
                     kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36, kLeft = 37, kUp = 38, kRight = 39, kDown = 40,
                     kDelete = 46;
// Letters and digits use their upper-case ASCII codes ('A' = 65, '0' = 48).
}  // namespace key

}  // namespace dugout
