// The task, sign-in and gift screens on a headless stage with the packed tables, texts and atlases, and
// the managers they read; requests the screens send through the managers' ports are recorded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "StagedPicture.h"
#include "VeteranClub.h"
#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/TaskCofObj.h"
#include "game/manager/DayRewardManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PackageCenterManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TaskManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "gameConfigData/FreshTables.h"
#include "platform/text/TextField.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout::test {

// Base for tests that open real screens and tap them. What a screen asks of the server or of
// navigation ends up in sent and links, and nothing answers it, so a test plays the server's reply
// itself.
class TaskScreensFixture : public UiKit {
protected:
    void SetUp() override {
        UiKit::SetUp();
        Config::setInstallDirectory(DUGOUT_PACK_DIR);
        Config::resourceUrl = "assets";
        test::usePackedTables([&] {
            ConfigManager registry;
            // Each name the registry lists is read from its own packed file, so a table added to
            // the registry needs a .dp file of the same name.
            for (const auto& name : registry.fileNames()) {
                registry.getGameCof(name, packedFile("dynamicAssets/config/" + name + ".dp"));
            }
        });
        for (const char* atlas : {"taskView", "daysign", "weekpackview", "appointmentAward"}) loadAtlas(atlas);
        auto& gm = GameManager::getInstance();
        gm.viewManager = std::make_shared<ViewManager>();
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.taskManager = std::make_shared<TaskManager>();
        gm.taskManager->listen();
        // This is a pointer to the static table, not a copy: missions are looked up in whatever
        // the table holds at that time.
        gm.taskManager->missionDefineData = &TaskCofObj::dataHash;
        // Records the request id and the mission id as one string, such as
        // "MissionService.getMissionReward 2002". The completion callback is dropped, so code that
        // waits for the answer does not run. The lambda holds this, so the task manager must not
        // outlive the fixture.
        gm.taskManager->ports.send = [this](std::string_view id, Value params, std::function<void()>) {
            sent.push_back(std::string(id) + " " + std::to_string(params["missionDefineId"].asInt()));
        };
        // The fly manager is looked up when the port is called, not now; it is only created two
        // lines further down.
        gm.taskManager->ports.setFlyType = [](int type) { GameManager::getInstance().flyManager->flyType = type; };
        gm.taskManager->ports.exec = [this](const std::string& link) { links.push_back(link); };
        gm.flyManager = std::make_shared<FlyManager>();
        gm.dayRewardManager = std::make_shared<DayRewardManager>();
        gm.packageCenterManager = std::make_shared<PackageCenterManager>();
        auto& team = *gm.playerManager->team;
        test::veteran::seat(team);
        // Builds the record from the team at each call, so a grade or balance that a test changes
        // later is seen. The service is static and is cleared again in TearDown.
        TeamInfoFace::services.team = [] {
            const auto& t = *GameManager::getInstance().playerManager->team;
            return std::optional<TeamRecord>(
                TeamRecord{t.teamId, t.teamName, t.logoId, t.grade, t.fp, t.fk, t.exp, t.maxExp});
        };
    }
    void TearDown() override {
        auto& gm = GameManager::getInstance();
        // Screens go first, while the managers they use still exist: closing the task list, for
        // one, writes flyType back to the fly manager. The short run lets the closing finish
        // before the managers are released, with the player manager last.
        if (gm.viewManager) gm.viewManager->destroy();
        run(0.1);
        gm.viewManager.reset();
        gm.taskManager.reset();
        gm.flyManager.reset();
        gm.dayRewardManager.reset();
        gm.packageCenterManager.reset();
        gm.playerManager.reset();
        TeamInfoFace::services = {};
        ImageLAssets::destroy();
        UiKit::TearDown();
    }

    GameManager& gm() { return GameManager::getInstance(); }
    // By default the other screens are closed; pass false to lay a dialog over the open one. The
    // view returned may not be built yet, which is what ready() waits for.
    std::shared_ptr<BaseView> open(int id, bool closeOther = true) {
        return gm().viewManager->openView(id, closeOther);
    }
    bool isOpen(int id) { return gm().viewManager->isOpenView(id); }
    // The open screen of that id once it is built (its atlases may have to load again first).
    template <class View>
    std::shared_ptr<View> ready(int id) {
        // Waits up to 90 steps of 1/30 second, 3 seconds of stage time. The view is fetched anew
        // at each step, and one of another type counts as not there. After a timeout the result is
        // null, so callers check it before use.
        for (int frame = 0; frame < 90; ++frame) {
            auto view = std::dynamic_pointer_cast<View>(gm().viewManager->getView(id));
            if (view && view->isInit) return view;
            app->step(1.0 / 30);
        }
        ADD_FAILURE() << "view " << id << " was not built";
        return nullptr;
    }

    // A tap at the middle of an object, in stage pixels.
    void tapOn(const DisplayObject& o) {
        // The touch is sent to a place, not to the object, so whatever lies on top there receives
        // it. The object is not used after this line, since the tap may close its screen. Began
        // and Ended get a step each, so that the press is handled before the release.
        Rectangle b = o.bounds(&app->stage());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        app->injectTouch(TouchPhase::Began, x, y);
        app->step(1.0 / 30);
        app->injectTouch(TouchPhase::Ended, x, y);
        app->step(1.0 / 30);
    }
    // The visible texts below the stage.
    std::vector<std::string> texts() {
        std::vector<std::string> found;
        collect(app->stage(), found);
        return found;
    }
    // A part of a text is enough: "x3" is also found in "x30".
    bool shows(const std::string& text) {
        for (const auto& t : texts()) {
            if (t.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Writes <id>.png when pictures are asked for.
    void screen(const std::string& name) {
        // Without the variable nothing is drawn or written, and the test goes on as usual.
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        Bitmap shot = dugout::test::stagedPicture(*app);
        EXPECT_TRUE(shot.writePng((std::filesystem::path(dir) / (name + ".png")).string())) << name;
    }

    // The first object of that name below `root`, at any depth; null when there is none.
    static DisplayObject* named(const DisplayObject& root, std::string_view name) {
        auto* c = dynamic_cast<const DisplayObjectContainer*>(&root);
        if (!c) return nullptr;
        // Goes depth first: a child is compared before its own descendants, and those before its
        // next sibling. The root itself is not compared. Hidden objects are found too, unlike in
        // texts(). The pointer stays owned by the tree, so it is good only while the screen lives.
        for (const auto& child : c->children()) {
            if (child->name() == name) return child.get();
            if (auto* found = named(*child, name)) return found;
        }
        return nullptr;
    }

    // Grows over the whole test in the order of the requests; a test that loops over cases clears
    // it between them.
    std::vector<std::string> sent;
    std::vector<std::string> links;

private:
    static void collect(const DisplayObject& o, std::vector<std::string>& out) {
        // A hidden or fully transparent object ends the descent, so texts inside it are left out
        // even if they are visible themselves.
        if (!o.visible() || o.alpha() <= 0) return;
        if (auto* t = dynamic_cast<const TextField*>(&o)) out.push_back(t->text());
        if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
            for (int i = 0; i < c->numChildren(); ++i) collect(*c->childAt(i), out);
        }
    }
};

}  // namespace dugout::test
