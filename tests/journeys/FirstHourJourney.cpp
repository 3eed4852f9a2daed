// The first hour of a new player, played as one: a typed name, the server, a club made with a Chinese
// name, the welcome movie and the film, the first match with its hints, and then the tutorial followed by
// touching only where its pointer or hole shows, or the one way on of a screen without a lesson (training's
// cards and button among them), and claiming the tasks it leads to, until the club has reached the level
// this journey plays to and its new feature has been announced. The game is then closed and opened again,
// and the same club comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Journey.h"
#include "game/core/Config.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/effect/TeamUpEffect.h"
#include "game/manager/FlyManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/PlayersTrainingManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/pk/PKPlayer.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/guide/OpenFunView.h"
#include "game/modules/view/guide/layer/GuideLayer.h"
#include "game/modules/view/guide/layer/InfoLayer.h"
#include "game/modules/view/login/CreatRole.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/wordCircuit/DareView.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/PressButton.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "net/ServiceManager.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"

namespace dugout {
namespace {

constexpr const char* kClub = "绿茵雄狮";
constexpr const char* kAccount = "新教练";
// The level the tutorial is followed to, and the feature that it opens: the journey ends once that has
// been announced and the main face is free again.
constexpr int kTargetGrade = 6;
constexpr int kTargetFeature = UIType::GIFT_CENTER_DATA;

class FirstHourJourney : public Journey {
protected:
    GuideManager& guide() { return *gm().guideManager; }
    int grade() { return gm().playerManager && gm().playerManager->team ? gm().playerManager->team->grade : 0; }
    int screen() { return gm().viewManager ? gm().viewManager->curOpenViewId : 0; }
    bool isOpen(int id) { return gm().viewManager && gm().viewManager->isOpenView(id); }

    const GuideCofData* stepShown() {
        if (!gm().guideManager) return nullptr;
        auto& layer = guide().guideLayer;
        return layer && layer->parent() && layer->visible() && layer->step() ? layer->step().get() : nullptr;
    }

    void drag(double x, double y, double x2, double y2) {
        app().injectTouch(TouchPhase::Began, x, y);
        advance(kFrame);
        for (int i = 1; i <= 10; ++i) {
            app().injectTouch(TouchPhase::Moved, x + (x2 - x) * i / 10, y + (y2 - y) * i / 10);
            advance(kFrame);
        }
        app().injectTouch(TouchPhase::Ended, x2, y2);
        advance(kFrame);
    }

    // One touch where the tutorial shows the way: its text panel paged, inside its hole, at its pointer,
    // or along its drag hand's glide. False when the tutorial shows nothing.
    bool followTutorial() {
        const GuideCofData* step = stepShown();
        if (!step) return false;
        note("step " + std::to_string(step->id));
        seen_.insert(step->id);
        if (pictured_.insert("firstHour-step-" + std::to_string(step->id)).second) {
            picture("firstHour-step-" + std::to_string(step->id));
            captionsKeepOffNames(*step);
        }
        auto* panel = guide().guideLayer->infoLayer();
        if (panel && panel->showing()) {
            tapAt(568, 560);
        } else if (step->guideArea) {
            const auto& a = *step->guideArea;
            tapAt(a.x + a.width / 2.0, a.y + a.height / 2.0);
        } else if (step->arrow && step->arrow->kind == 3 && step->moveArrow) {
            // A lesson leaves the team stronger: the card it drags from the bench betters the slot it ends on.
            // A player takes the card the hand is drawn over, and lets go where the hand's glide ends: the
            // drag runs from the middle of the hand's picture, not from the point the step names.
            const int before = gm().lineupManager->getTeamCap();
            const int id = step->id;
            const auto& hand = guide().guideLayer->arrowPlace();
            const double dx = hand.box.x + hand.box.width / 2 - hand.tip.x;
            const double dy = hand.box.y + hand.box.height / 2 - hand.tip.y;
            drag(hand.tip.x + dx, hand.tip.y + dy, step->moveArrow->first + dx, step->moveArrow->second + dy);
            EXPECT_GT(gm().lineupManager->getTeamCap(), before) << "the drag of step " << id << " weakens the team";
        } else if (step->arrow) {
            tapAt(step->arrow->x, step->arrow->y);
        } else {
            tapAt(568, 320);  // a tap step without a place: any tap moves it on
        }
        return true;
    }

    // The step's caption lines cover no text of its screen but in its hole, the control they point at.
    // (The face's lessons, shown while its panels slide in, are held to this where they rest, with the names
    // drawn into its tiles, by its own test.)
    void captionsKeepOffNames(const GuideCofData& step) {
        if (step.viewId == UIType::MAIN_FACE || !step.guideArea) return;
        const auto& view = gm().viewManager->getView(step.viewId);
        if (!view) return;
        const auto& h = *step.guideArea;
        const Rectangle hole{double(h.x), double(h.y), double(h.width), double(h.height)};
        // The glyphs where they show, at the size the text is set (a caption line may be set smaller).
        auto glyphs = [this](TextField& t) {
            const Rectangle g = t.textBounds();
            const Point a = app().stage().globalToLocal(t.localToGlobal({g.x, g.y}));
            const Point b = app().stage().globalToLocal(t.localToGlobal({g.right(), g.bottom()}));
            return Rectangle{a.x, a.y, b.x - a.x, b.y - a.y};
        };
        std::vector<Rectangle> names;
        std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
            if (!o.visible() || o.alpha() <= 0) return;
            if (auto* t = dynamic_cast<TextField*>(&o); t && !t->text().empty()) names.push_back(glyphs(*t));
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
                for (const auto& child : c->children()) walk(*child);
        };
        walk(*view);
        for (const char* name : {"caption1", "caption2", "caption3"}) {
            auto* line = dynamic_cast<TextField*>(guide().guideLayer->childByName(name).get());
            if (!line || !line->visible() || line->text().empty()) continue;
            const Rectangle on = glyphs(*line);
            for (const auto& n : names) {
                if (!n.intersection(hole).empty()) continue;
                EXPECT_TRUE(on.intersection(n).empty()) << "step " << step.id << " " << name << " \"" << line->text()
                                                        << "\" covers a text at " << n.x << "," << n.y;
            }
        }
    }

    // What covers the screen and the tutorial alike is tapped away first: the movie, an announcement, the
    // gains flying in and the level-up. False when nothing covers it.
    bool tapAwayWhatCovers() {
        if (Game::instance()->playingMovie()) return tapAt(568, 320), true;
        if (gm().guideManager && guide().openFunView && guide().openFunView->listening()) {
            note("announcement " + std::to_string(guide().openFunView->feature()->id));
            return tapAt(568, 500), true;
        }
        if (gm().flyManager && gm().flyManager->isUp())
            return note("gains"), pictureOnce("firstHour-gains"), tapAt(568, 320), true;
        if (levelUpShown()) {
            // Each level raises the salary cap, and the level-up says so.
            const std::string name = "firstHour-levelUp-" + std::to_string(grade());
            if (!pictured_.count(name)) {
                EXPECT_GT(gm().playerManager->team->totalSalaryCap, gm().playerManager->oldTotalSalaryCap)
                    << "level " << grade();
            }
            note("level up");
            pictureOnce(name);
            tapAt(568, 320);
            return true;
        }
        return false;
    }
    // What covers the screen is pictured the first time it shows, for a look at it.
    void pictureOnce(const std::string& name) {
        if (pictured_.insert(name).second) picture(name);
    }
    bool announced(int feature) {
        const auto& done = GuideManager::COMPLETE_OPENFUN;
        return std::find(done.begin(), done.end(), feature) != done.end();
    }
    bool levelUpShown() {
        if (!gm().word) return false;
        for (const auto& child : gm().word->children())
            if (dynamic_cast<TeamUpEffect*>(child.get())) return true;
        return false;
    }

    // What a player does when the tutorial shows nothing: the one way on that a screen without a lesson
    // offers, and the tasks: a main face that has stayed without a lesson for a while (`waited`) leads to the
    // task list. False when there was nothing to do.
    bool takeTheWayOn(bool waited) {
        static const struct {
            int view;
            const char* control;
        } kWaysOn[] = {
            {UIType::JUMP_PK_VIEW, "jump_confirm"},  {UIType::ASSIST_ADDFRIEND_VIEW, "addfriend_ok"},
            {UIType::TRANFER_EFFECT, "reveal.take"}, {UIType::PK_RESULT, "result_finish"},
            {UIType::PK_RESULT, "result_advice"},    {UIType::DAY_SIGN, "take"},
        };
        // A match is watched at the speed the first one taught.
        if (isOpen(UIType::PK)) {
            const void* match = gm().viewManager->getView(UIType::PK).get();
            if (auto* speed = find("pk_speed"); speed && spedUp_ != match) {
                spedUp_ = match;
                note("speed");
                tapOn(*speed);
                return true;
            }
        }
        if (trainOn()) return true;
        for (const auto& way : kWaysOn) {
            DisplayObject* control = isOpen(way.view) ? named(way.control) : nullptr;
            if (!control) continue;
            if (auto* b = dynamic_cast<Button*>(control); b && !b->enabled()) continue;
            if (auto* b = dynamic_cast<PressButton*>(control); b && !b->enabled()) continue;
            note(way.control);
            tapOn(*control);
            return true;
        }
        if (waited && screen() == UIType::MAIN_FACE && find("dayTask") && !isOpen(UIType::TASK_DETAIL)) {
            note("the task list");
            tap("dayTask");
            return true;
        }
        return false;
    }

    // The training screen's way on, as its intro overlay and its panel show it: a card of the list becomes
    // the main card, the next one a card to train it with, then the round upgrade button; the result is
    // skipped and closed with a touch each. False when training is not on show.
    bool trainOn() {
        if (auto* result = named("training.result")) {
            auto* close = named("training.resultClose");
            note(close ? "training done" : "training result");
            tapOn(close ? *close : *result);
            return true;
        }
        if (!isOpen(UIType::PLAYERS_TRAINING_VIEW) || app().stage().touchLocked()) return false;
        if (Alert::instance() && shows("升级球员")) {
            note("pay the coupons");
            tapOn(Alert::instance()->okButton());
            return true;
        }
        auto& training = *gm().playersTrainingManager;
        if (training.teamPlayer() && !training.viceCardArr().empty()) {
            if (training.isPlayingAnimation) return false;
            note("training.upgrade");
            tapName("training.upgrade");
            return true;
        }
        auto* list = dynamic_cast<DisplayObjectContainer*>(named("training.list"));
        if (!list) return false;
        DisplayObject* first = nullptr;
        std::function<void(DisplayObject*)> look = [&](DisplayObject* o) {
            if (first || !o->visible()) return;
            if (o->name().rfind("card", 0) == 0) first = o;
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
                for (const auto& child : c->children()) look(child.get());
        };
        look(list);
        if (!first) return false;
        note(training.teamPlayer() ? "a card to train with" : "the card to train");
        tapOn(*first);
        // The card flies to its slot and counts when it lands: a second touch on its way would take it back.
        advance(0.6);
        return true;
    }

    // One figure for the club's strength: the challenge shows what the match then plays at, unless a friend's
    // player came in between, and the lineup screen, once its count has run, what the face shows.
    void strengthsAgree() {
        auto* dare = dynamic_cast<DareView*>(gm().viewManager->getView(UIType::DAREVIEW).get());
        if (dare && dare->openState && dare->ownCapText() && !dare->ownCapText()->text().empty()) {
            const std::string shown = dare->ownCapText()->text();
            challenged_ = std::stoi(shown.substr(0, shown.find(' ')));
            EXPECT_EQ(challenged_, gm().lineupManager->getTeamCap()) << "the challenge" << trail();
            // And it says what the stage pays.
            EXPECT_FALSE(dare->rewardText()->text().empty()) << "no reward line" << trail();
        }
        const auto& pk = gm().pkManager;
        if (pk && pk->pkMain && pk->pkMain->gameId != lastGame_) {
            lastGame_ = pk->pkMain->gameId;
            const auto& home = pk->pkMain->homeClub;
            const bool ownEleven = std::all_of(home.playerList.begin(), home.playerList.end(), [&](const PKPlayer& p) {
                return gm().playerManager->getTeamPlayerById(p.id) != nullptr;
            });
            if (challenged_ && ownEleven) {
                ++matchesChecked_;
                EXPECT_EQ(home.actualStrength, challenged_) << "the match plays at another strength" << trail();
            }
            challenged_ = 0;
        }
        // A grant that grows the eleven tells the new strength in a push after its cards, and the answer to the
        // request follows every push of its call: the figures below are read once no answer is awaited, not in
        // the frames where the cards have come and the strength is still on its way.
        if (auto& sm = NetManager::serviceManager; sm && sm->pendingCount() > 0)
            advanceUntil([&] { return sm->pendingCount() == 0; }, 10);
        // The stage list heads its cards with the club's stored strength; the eleven must count the same
        // figure, or the challenge opened from it reads another. The count is taken without storing it.
        const auto counted = [&] {
            auto& team = *gm().playerManager->team;
            const int stored = team.cap;
            const int figure = gm().lineupManager->getTeamCap();
            team.cap = stored;
            return std::to_string(figure);
        };
        auto* listed = isOpen(UIType::CIRCUIT) ? dynamic_cast<TextField*>(named("circuit_cap")) : nullptr;
        if (listed && !listed->text().empty()) {
            EXPECT_EQ(listed->text(), counted()) << "the stage list" << trail();
        }
        // So does the face, once a grant that grows the eleven has been told.
        auto* face = isOpen(UIType::MAIN_FACE) ? dynamic_cast<TextField*>(named("teamCap")) : nullptr;
        if (face && !face->text().empty()) {
            EXPECT_EQ(face->text(), counted()) << "the face" << trail();
        }
        auto* counter = dynamic_cast<TextfieldWithAnimation*>(named("cap.strength"));
        if (isOpen(UIType::LINEUP) && counter && !counter->counting()) {
            EXPECT_EQ(counter->text(), std::to_string(gm().lineupManager->getTeamCap())) << "the lineup" << trail();
        }
    }

    // For a message when a match stands still.
    std::string matchState() {
        auto& pk = gm().pkManager;
        if (!isOpen(UIType::PK) || !pk || !pk->pkCenter) return "";
        return pk->pkCenter->paused() ? "; the match is paused" : "; the match plays";
    }

    // What a touch at (x, y) lands on, from the object up to the stage: for a message when a step is stuck.
    std::string hitAt(double x, double y) {
        std::string chain;
        for (DisplayObject* o = app().stage().hitTest({x, y}); o; o = o->parent().get())
            chain += (chain.empty() ? "" : " < ") + (o->name().empty() ? typeid(*o).name() : o->name());
        return chain;
    }
    std::string stuckAt(const GuideCofData& step) {
        double x = step.arrow ? step.arrow->x : 568, y = step.arrow ? step.arrow->y : 320;
        if (step.guideArea) {
            x = step.guideArea->x + step.guideArea->width / 2.0;
            y = step.guideArea->y + step.guideArea->height / 2.0;
        }
        std::string under;
        std::function<void(DisplayObject*, int)> walk = [&](DisplayObject* o, int depth) {
            if (!o->visible()) return;
            Rectangle r = o->bounds(&app().stage());
            if (!r.contains(x, y)) return;
            under += "\n    " + std::string(depth, ' ') + (o->name().empty() ? typeid(*o).name() : o->name()) +
                     (o->touchable() ? "" : " (untouchable)");
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
                for (const auto& child : c->children()) walk(child.get(), depth + 1);
        };
        walk(&app().stage(), 0);
        return "; a touch there lands on " + hitAt(x, y) + "; under it:" + under;
    }

    void note(const std::string& what) {
        const int exp = grade() ? gm().playerManager->team->exp : 0;
        std::string line =
            "g" + std::to_string(grade()) + "/" + std::to_string(exp) + " v" + std::to_string(screen()) + " " + what;
        if (trail_.empty() || trail_.back() != line) trail_.push_back(line);
    }
    std::string trail() const {
        std::ostringstream out;
        for (std::size_t i = trail_.size() > 40 ? trail_.size() - 40 : 0; i < trail_.size(); ++i)
            out << "\n  " << trail_[i];
        return out.str();
    }

    std::vector<std::string> trail_;
    std::set<int> seen_;  // the steps followed
    std::set<std::string> pictured_;
    const void* spedUp_ = nullptr;  // the match last sped up
    int challenged_ = 0;            // the club's strength as the challenge last showed it
    int lastGame_ = 0;
    int matchesChecked_ = 0;
};

TEST_F(FirstHourJourney, ANewPlayerPlaysTheFirstMatchFollowsTheTutorialAndFindsTheClubAfterARestart) {
    sandbox();
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30)) << "no login screen";
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10)) << "the splash stays";
    Config::rootUrl = sandbox().webRoot();

    // A typed name, then the region list and its first server, then in.
    dynamic_cast<TextInput*>(find("login.name"))->setText(kAccount);
    tap("login.enter");
    ASSERT_TRUE(advanceUntil([&] { return find("select.enter") != nullptr; }, 20)) << "no server screen";
    advance(0.5);
    if (isOpen(UIType::BRIO_SELECT_VIEW)) {
        ASSERT_TRUE(advanceUntil([&] { return find("servers.slot0") != nullptr; }, 5));
        tap("servers.slot0");
        ASSERT_TRUE(advanceUntil([&] { return !isOpen(UIType::BRIO_SELECT_VIEW); }, 5));
    }
    tap("select.enter");

    // No club yet: the creation screen, the welcome movie, a Chinese name, the welcome line and the film.
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::CREAT_ROLE); }, 40)) << "now on " << screen();
    auto view = std::dynamic_pointer_cast<CreatRole>(gm().viewManager->getView(UIType::CREAT_ROLE));
    ASSERT_TRUE(advanceUntil([&] { return view->confirmEnabled(); }, 10));
    advance(1);
    tap("creatRole.confirm");
    ASSERT_TRUE(advanceUntil([&] { return Game::instance()->playingMovie(); }, 10)) << "no welcome movie";
    advance(1.5);
    tapAt(568, 320);
    ASSERT_TRUE(advanceUntil([&] { return find("creatRole.name") != nullptr; }, 5));
    dynamic_cast<TextInput*>(find("creatRole.name"))->setText(kClub);
    tap("creatRole.confirm");
    ASSERT_TRUE(advanceUntil([&] { return view->film() != nullptr; }, 20)) << "no film";

    // The first match follows the film.
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::PK) || isOpen(UIType::PK_INFO); }, 120))
        << "the first match never came; on " << screen();
    EXPECT_EQ(gm().playerManager->team->teamName, kClub);

    // Then the tutorial leads, one touch at a time.
    int idle = 0, sameStep = 0, lastStep = 0;
    auto arrived = [&] {
        return grade() >= kTargetGrade && announced(kTargetFeature) && screen() == UIType::MAIN_FACE &&
               !(guide().openFunView && guide().openFunView->openState) && !guide().isOpenFun && !levelUpShown() &&
               !gm().flyManager->isUp();
    };
    for (int touches = 0; !arrived() && touches < 1500; ++touches) {
        strengthsAgree();
        if (tapAwayWhatCovers()) {
            idle = 0;
            advance(0.3);
            continue;
        }
        const GuideCofData* step = stepShown();
        const int id = step ? step->id : 0;
        sameStep = id != 0 && id == lastStep ? sameStep + 1 : 0;
        lastStep = id;
        if (sameStep > 6) picture("firstHour-stuck");
        ASSERT_LE(sameStep, 6) << "step " << id << " does not move on when followed" << stuckAt(*step) << trail();
        if (followTutorial() || takeTheWayOn(idle >= 8)) {
            idle = 0;
            advance(0.3);
            continue;
        }
        note("nothing shown");
        advance(0.5);
        // A match is watched to its end; anywhere else a minute with nothing to do is a dead end.
        const int patience = isOpen(UIType::PK) ? 600 : 120;
        if (idle + 1 >= patience) picture("firstHour-idle");
        ASSERT_LT(++idle, patience) << "the tutorial left the player with nothing to do" << matchState() << trail();
    }
    ASSERT_TRUE(arrived()) << trail();
    advance(1.5);  // the announcement's trail and burst end on the face
    picture("firstHour-level");
    // The first day's sign-in gift waited from the first login and was taken when the level opened it.
    EXPECT_EQ(gm().playerManager->team->signAwardStatus, gm().playerManager->team->signStatus) << trail();
    EXPECT_GT(gm().playerManager->team->signStatus, 0);
    // On the way: every hint of the first match, the task list's pointer to the claim, the road to a career
    // match with a friend's player; at level 3 the first draw, the lineup drag and the task's detail; at 4
    // the circuit from the task list and the card flip; at 5 training and the main task's road through a
    // match and back home.
    static constexpr int kRoad[] = {2001, 2002, 2003, 2004, 2005, 2006, 2,  3,  4,  5,  6,  7,  8,
                                    9,    12,   13,   14,   16,   17,   18, 19, 20, 21, 22, 23, 24,
                                    25,   26,   27,   33,   34,   35,   36, 37, 38, 39, 40};
    for (int id : kRoad) EXPECT_TRUE(seen_.count(id)) << "step " << id << trail();
    EXPECT_GT(matchesChecked_, 0) << "no career match was played with the club's own eleven";

    // Closed and opened again: the same club, at the same level.
    const int teamId = gm().playerManager->team->teamId;
    restart();
    sandbox();
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10));
    Config::rootUrl = sandbox().webRoot();
    ASSERT_TRUE(advanceUntil([&] { return dynamic_cast<TextInput*>(find("login.name")) != nullptr; }, 10))
        << whatHappened();
    dynamic_cast<TextInput*>(find("login.name"))->setText(kAccount);
    tap("login.enter");
    ASSERT_TRUE(advanceUntil([&] { return find("select.enter") != nullptr; }, 20));
    advance(0.5);
    EXPECT_FALSE(isOpen(UIType::BRIO_SELECT_VIEW)) << "the server is remembered";
    // As a player does, the button is pressed once it is on show and the screen takes touches.
    ASSERT_TRUE(advanceUntil([&] { return find("select.enter") && !app().stage().touchLocked(); }, 20))
        << whatHappened();
    tap("select.enter");
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::MAIN_FACE) || isOpen(UIType::DAY_SIGN); }, 90))
        << "now on " << screen() << "; " << whatHappened();
    EXPECT_EQ(gm().playerManager->team->teamId, teamId);
    EXPECT_EQ(gm().playerManager->team->teamName, kClub);
    EXPECT_GE(grade(), kTargetGrade);
}

}  // namespace
}  // namespace dugout
