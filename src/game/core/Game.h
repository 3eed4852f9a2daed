// The root of everything on screen: the screen layer, the layer above it for tips and dialogs, and the
// one wait overlay above both. Positions inside it are in design pixels of the 1136 x 640 stage.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Callback.h"

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class App;
class Button;
class DelayedCall;
class Tween;
class Event;
class MoviePlayer;
struct LoadFile;

// The modal "please wait" layer that the connection and the screen loader show while they wait.
class WaitOverlay {
public:
    virtual ~WaitOverlay() = default;
    virtual void show(const std::string& info = "") = 0;
    virtual void hide() = 0;
    virtual bool isShowing() const = 0;
};

class Game : public Sprite {
public:
    explicit Game(App& app);
    // Makes the root with its layers; a container can take children only once it is shared.
    static std::shared_ptr<Game> create(App& app);

    // The one root; null before the application has made it.
    static Game* instance();

    // Scales the root and hands over to GameManager.
    void start();

    std::shared_ptr<Sprite> viewContainer;
    std::shared_ptr<Sprite> uiContainer;
    // The wait overlay, added above both layers; set once it is built.
    static inline std::shared_ptr<WaitOverlay> waitContainer;

    // True makes the whole stage ignore touches; false restores them.
    void lockWord(bool value);
    bool isLocked() const;

    // Shows or hides the loudspeaker button, made on first need once its picture is loaded. While
    // shown it turns like a card at every new union chat message, until it is tapped.
    void showOrCloseSpeaker(bool show);
    // Lays the button just above the full screen that has come on show, so that the pop-ups opened over
    // that screen (a card reveal, a dialog) cover it as they cover the screen.
    void keepSpeakerOver(const DisplayObject& screen);
    // Puts the button where it stands over the main face, or over any other screen.
    void placeSpeaker(bool overMainFace);
    // The lower right corner belongs to the button: a control of the screen beneath it (a button, or a
    // small group that holds one, such as a button with its label) that comes to lie under it, in any
    // window, moves left until it ends a gap before it. A scrolled list that reaches under the button keeps
    // its rows and ends its window a gap before it instead (one within the gap only keeps its window), and a
    // control moves only at rest, never in the middle of a slide. Run every frame.
    void clearSpeakerCorner();
    // A control, as the corner rule reads it: a button, or anything else that answers a touch.
    static bool isControl(const DisplayObject& object);
    // The button's left edge on the full stage, held to the right edge of what shows (`Core::rightEdge`);
    // screens that keep their controls clear of it read it too.
    static constexpr double kSpeakerX = 1070;
    // Its top and height on the stage, and the gap that a screen's own controls leave round it.
    static constexpr double kSpeakerY = 505, kSpeakerSize = 64, kSpeakerGap = 8;
    // Where a control `width` wide that would reach the lower right corner stands instead: its left edge,
    // so that it ends a gap before the button in the window shown.
    static double leftOfSpeaker(double width);
    // The lowest a control at the right edge may reach, a gap above the button.
    static constexpr double aboveSpeaker() { return kSpeakerY - kSpeakerGap; }
    // Over the main face the button stands in the right of the gap of the face's bottom bar, before its
    // guide button (at 746), beside the online-time gift: in a squarer window the lower right, where it
    // stands over the other screens, lies on the face's union button. Its middle and top.
    static constexpr double kSpeakerOnFaceX = 713, kSpeakerOnFaceY = 564;
    std::shared_ptr<Button> speakerBtn;
    bool speakerBlinking() const { return blink_ != nullptr; }
    // Opens the chat, on the union channel when asked; the chat installs it.
    static inline std::function<void(bool unionChannel)> openChat;

    // Plays a full-screen movie above everything and calls `callBack` when it ends: after `playerTime` ms,
    // at the first tap with `isclickJump`, otherwise at its last frame. The game layer stays hidden
    // beneath it unless `stageVisible`. A movie that cannot be loaded calls back at once, so that the
    // step waiting for it goes on.
    void addSwfToGameStage(const std::string& fileName, Callback<> callBack = {}, int playerTime = 0,
                           bool isclickJump = false, bool stageVisible = false);
    bool playingMovie() const { return movie_ != nullptr; }

    // Empties the screen and interface layers at a session teardown (without disposing the children).
    void destroy();

    App& app() { return app_; }

    // Before the layers draw, what their screens spread over the whole stage is carried into the bars that
    // a window of another shape shows beside the game area (see WindowFill).
    void render(Painter& painter) override;

protected:
    void onDispose() override;

private:
    void buildLayers();
    void onSpeakerTap();
    void onFrame(double seconds);
    void onLeagueMessage(const std::any& payload);
    void stopBlink();
    void onMovieLoaded(LoadFile& file);
    void onMovieFailed(LoadFile& file);
    void onMovieTap(Event& event);
    void endMovie();

    App& app_;
    std::shared_ptr<Tween> blink_;
    std::shared_ptr<MoviePlayer> movie_;
    std::shared_ptr<DelayedCall> movieTimer_;
    Callback<> movieDone_;
    int moviePlayerTime_ = 0;
    bool movieClickJump_ = false;
    bool movieStageVisible_ = false;
};

}  // namespace dugout
