// The journey driver: the real client, with the real pack, on a headless stage whose clock the test
// moves, played by touches that go through hit-testing, and pictured on request.
//
// Every journey fails on a resource the game asks for and does not have, and draws its chances from a
// fixed seed (another with DUGOUT_SEED=n).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Sandbox.h"
#include "game/core/BaseView.h"
#include "platform/app/App.h"

namespace dugout {

class App;
class AphoneGame;
class DisplayObject;
class GameManager;
struct ModuleHost;

class Journey : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames of 1/30 s until `seconds` of loop time have passed.
    void advance(double seconds);
    // Runs frames until `done` holds or `seconds` pass; false on time-out.
    template <class Pred>
    bool advanceUntil(Pred done, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            advance(kFrame);
        }
        return done();
    }

    // The first visible object with this name, or a dotted path of names ("panel.ok"), searched from the
    // stage down; null when there is none.
    DisplayObject* find(std::string_view path);
    // A touch at the middle of the named object, once the screen takes touches again: down, one frame,
    // up, one frame. Fails when it is absent.
    void tap(std::string_view path);
    // A touch at the middle of an object on show.
    void tapOn(DisplayObject& target);
    // The first visible object whose name is exactly `name` (a name that holds dots, which find() reads
    // as a path), the topmost first; null when there is none.
    DisplayObject* named(std::string_view name);
    // A touch at the middle of that object, once the screen takes touches again.
    void tapName(std::string_view name);
    // Waits, as a player does, while the game holds touches back (gains flying into the top bar, a screen
    // sliding in, the wait overlay of a request or of a screen's pictures); false when it never lets go.
    // Every tap waits so.
    bool settle();
    // The height of an object's middle on the stage.
    double midY(const DisplayObject& o);
    // A sideways swipe across the screen at height y (stage pixels), to the next page or the previous. It
    // runs between the same two points of any window, the same share of its width: a small window (the
    // soak's) is swiped as far across as a full-size one.
    void swipeAcross(double y, bool toNext = true);
    // The veteran's club id in the sandbox, as text.
    std::string veteranClub();
    // A touch at stage pixels.
    void tapAt(double x, double y);
    // Whether a visible text on the stage contains `text`.
    bool shows(std::string_view text);
    std::vector<std::string> visibleTexts();
    // What the client has sent the sandbox and what is on show, for a failure's message.
    std::string whatHappened();
    // Writes the stage to $DUGOUT_SCREENS_DIR/<name>.png when that is set, once lookOver finds no fault.
    void picture(const std::string& name);
    // The checks of a picture without the picture: for a state of the journey's own making (a club edited to
    // what the played club is not), which the gallery must not show as the played club.
    void lookOver(const std::string& name);

    GameManager& gm();
    App& app() { return *app_; }

    // The sandbox this journey plays against, started on first use; the client's web services point at it.
    // Seed it, edit its state or set its clock before enterGame.
    test::Sandbox& sandbox();
    // Logs in as `account` the way a player does (typed name, the enter button of the server screen) and
    // returns once the session has loaded and the game has started: Core::status is 103 and the first
    // screen (the main face, the rename screen, the sign-in, or a new club's first match) is on its way.
    // "veteran" owns a club with every feature open; any other name is a new account, whose club is made
    // with the first starter squad and the name `clubName`, without the creation screen, and which
    // therefore starts with its first match. Fails the test when the game is not reached in `seconds`.
    void enterGame(const std::string& account, const std::string& clubName = "新人球队", double seconds = 90);
    // The first half of enterGame: up to the tap on the server screen's enter button, without waiting for
    // the session to load.
    void logIn(const std::string& account, const std::string& clubName = "新人球队");

    // Restarts as the publisher's edition `platform`, whose platform account `account` is given the
    // veteran's club, logs in with the edition's platform button and enters the game as enterGame does;
    // gives the club's id.
    std::string enterThroughPlatform(int platform, const std::string& account);

    // Answers the pop-ups that follow entering the main face, one after another as they come, the way a
    // player does (the award of a club signed up before the launch, the week pack, the away summary, the
    // share offer of a new top card); gives their view ids in the order they came. onShown, when given,
    // is told each pop-up's view id while it stands open, before it is answered.
    std::vector<int> answerStartPopups(const std::function<void(int)>& onShown = {});

    // Quits the client and starts it again on the same storage, settings and sandbox, as a player who
    // closes the game and opens it again.
    void restart();
    // The same as restart, in a window of this size.
    void restartAt(int width, int height);

    // Whether the start-up's logo splash is still on show.
    bool splashShowing();

    // Runs frames until screen `id` is open and built; gives it as `View`, null when it does not come
    // in `seconds` (or is of another class).
    template <class View = BaseView>
    std::shared_ptr<View> opened(int id, double seconds = 15) {
        std::shared_ptr<View> view;
        advanceUntil(
            [&] {
                auto v = openScreen(id);
                view = v ? std::dynamic_pointer_cast<View>(v) : nullptr;
                return view != nullptr;
            },
            seconds);
        return view;
    }
    // Runs frames until screen `id` is no longer open; false when it stays.
    bool closed(int id, double seconds = 5);
    // Screen `id` as `View` whether or not it is on show; null when it was never made.
    template <class View>
    View* view(int id) {
        return dynamic_cast<View*>(screen(id).get());
    }
    // enterGame as the veteran, with the start pop-ups answered, up to its main face.
    void enterVeteran();

    static constexpr double kFrame = 1.0 / 30;
    std::filesystem::path dataDir;
    // The seed of the game's chances in this run.
    std::uint64_t seed = 0;
    // The platform edition and system type the client runs as from its next start (restart()).
    int edition = -1;
    int systemType = 0;
    AphoneGame& client() { return *game_; }

    // How much faster than the wall clock the client's clock may run while a reply or a download is awaited
    // (see paceForTheSandbox): 1, as in the game, unless a journey can bear its waits shortened.
    double pace = 1;
    // Called after every frame that advance() runs, for a journey that watches each one.
    std::function<void()> afterFrame;
    // The window the client opens; set before Journey::SetUp runs.
    int stageWidth = 1136, stageHeight = 640;
    // The sandbox's own settings; set before its first use.
    test::Sandbox::Options sandboxOptions;
    // Starts the client on the host: by default the game module's entry runs on the stage at once. A
    // journey may start it another way, through the launcher, which ends in startGame.
    virtual void launch(ModuleHost& host);
    // The game module's start on this host, as its entry point does it.
    void startGame(const ModuleHost& host);

private:
    // Screen `id` when it is open and built, else null.
    std::shared_ptr<BaseView> openScreen(int id);
    std::shared_ptr<BaseView> screen(int id);
    void startClient();
    void stopClient();
    void paceForTheSandbox();
    std::optional<std::chrono::steady_clock::time_point> awaitingSince_;
    double steppedWhileAwaiting_ = 0;
    std::unique_ptr<test::Sandbox> sandbox_;
    std::unique_ptr<App> app_;
    std::shared_ptr<AphoneGame> game_;
    std::vector<std::string> missing_;
};

}  // namespace dugout
