// The main face on a headless stage with the packed art, texts and tables: what it shows of a club, its
// locks and tips, its slides, the mini-pitch and the online-time gift. Pictures 100.png and its variants
// are written when DUGOUT_SCREENS_DIR is set; the checks hold either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "FaceServer.h"
#include "StagedPicture.h"
#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Dialogs.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PackageCenterManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TaskManager.h"
#include "game/manager/TimerManager.h"
#include "game/modules/DataModules/ActivityConfig.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/Lineup.h"
#include "game/modules/DataModules/PackageCenter.h"
#include "game/modules/DataModules/PlayerUtile.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/DataModules/UserEquipment.h"
#include "game/modules/view/activities/OperatingActivitiesVO.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alertWithTallo/ShareNbCard.h"
#include "game/modules/view/capRankChange/CapRankChangeItem.h"
#include "game/modules/view/capRankChange/CapRankChangeView.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/guide/GuideCofObj.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/guide/layer/GuideLayer.h"
#include "game/modules/view/mainface/BestPlayerSP.h"
#include "game/modules/view/mainface/LineupSp.h"
#include "game/modules/view/mainface/MainFaceBtnSp.h"
#include "game/modules/view/mainface/MainfaceView.h"
#include "game/modules/view/mainface/TipsSp.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/PressButton.h"
#include "game/uiComponent/Scale3BarL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/ViewLockIcon.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "gameConfigData/FreshTables.h"
#include "platform/anim/Clock.h"
#include "platform/data/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

// The unlock grades of the tutorial's feature table.
const std::map<int, int> kOpenLevels = {{117, 1}, {161, 2},   {159, 3},  {604, 3},  {160, 5},   {1705, 6}, {603, 7},
                                        {139, 9}, {4001, 13}, {116, 15}, {606, 16}, {1054, 17}, {158, 18}};

class MainfaceScreens : public test::UiKit {
protected:
    void SetUp() override {
        UiKit::SetUp();
        // The server's clock runs on the loop's, as in the game: cooldowns end with the frames that pass,
        // however fast the machine draws them.
        Core::setLocalClock([] { return Clock::main().millis(); });
        Config::resourceUrl = std::string(DUGOUT_PACK_DIR) + "/assets";
        test::usePackedTables([] {
            ConfigManager registry;
            for (const auto& name : registry.fileNames()) {
                registry.getGameCof(name, test::packedFile("dynamicAssets/config/" + name + ".dp"));
            }
        });
        FunManager::openLevel = kOpenLevels;
        auto& gm = GameManager::getInstance();
        gm.viewManager = std::make_shared<ViewManager>();
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.funManager = std::make_shared<FunManager>();
        gm.funManager->toast = [this](const std::string& t) { toasts.push_back(t); };
        gm.lineupManager = std::make_shared<LineUpManager>();
        gm.taskManager = std::make_shared<TaskManager>();
        gm.noticeManager = std::make_shared<NoticeManager>();
        gm.friendManager = std::make_shared<FriendManager>();
        gm.equipManager = std::make_shared<EquipManager>();
        gm.flyManager = std::make_shared<FlyManager>();
        gm.timerManager = std::make_shared<TimerManager>();
        gm.timerManager->start();
        pm = gm.playerManager.get();
        TeamInfoFace::services.team = [this] {
            const auto& t = *pm->team;
            return std::optional<TeamRecord>(
                TeamRecord{t.teamId, t.teamName, t.logoId, t.grade, t.fp, t.fk, t.exp, t.maxExp});
        };
        buildClub(test::veteran::kGrade);
    }
    void TearDown() override {
        if (auto& vm = GameManager::getInstance().viewManager) vm->closeView(UIType::MAIN_FACE);
        run(0.1);
        MainfaceView::services = {};
        ActivityConfigCofObj::receiveLogin({});
        MainFaceBtnSp::trainingCompleted = {};
        TeamInfoFace::services = {};
        FunManager::openLevel.clear();
        ConfigCofObj::dataHash.clear();
        ImageLAssets::destroy();
        GameManager::getInstance().shutdown();
        Core::setLocalClock(nullptr);
        UiKit::TearDown();
    }

    // The veteran as the sandbox sends him: his eleven, formations, coach, stamina and the server's settings.
    // A club below his grade, for the face's lessons and locks, is the sandbox's new club grown to that grade:
    // its first eleven, its purse and no coach, and no figure of the veteran's.
    void buildClub(int grade) {
        if (grade >= test::veteran::kGrade) {
            test::veteran::seatWorld(GameManager::getInstance());
        } else {
            test::veteran::seatNewClub(GameManager::getInstance());
        }
        pm->team->grade = grade;
    }
    // The membership's activity runs and the online gift counts down in the bottom bar, as the sandbox has them
    // for every club: its button stands in the club block.
    void runMembershipAndGift(int secondsLeft = 600) {
        ActivityConfig membership;
        membership.openActivity = 132;
        membership.openStartTime = Core::getServerTime() - 1000;
        membership.openEndTime = Core::getServerTime() + 3'600'000;
        ActivityConfigCofObj::receiveLogin({membership});
        MainfaceView::services.onlineGift = [secondsLeft] {
            return std::optional<OnlineGift>(OnlineGift{true, false, false, secondsLeft, 500});
        };
    }
    // The rest of what the veteran's login brings to his face, as the sandbox answers it: his missions (the day's
    // count on the tile), the activities that run (the membership's button) and the online gift's countdown.
    void seatVeteransLogin() {
        auto& gm = GameManager::getInstance();
        gm.taskManager->receiveLogin(test::veteran::answer("MissionService.queryTeamMissions")["list"]);
        ActivityConfigCofObj::receiveLogin(ActivityConfig::getList(
            test::veteran::answer("ActivityService.queryActivityConfigs")["list"], Core::getServerTime()));
        const Value login = test::veteran::answer("TeamService.teamLogin",
                                                  R"({"teamId": ")" + std::to_string(test::veteran::kTeamId) + R"("})");
        const auto gift = TimeRewardVO::getdata(login["info"]["countDownData"]);
        MainfaceView::services.onlineGift = [gift] {
            return std::optional<OnlineGift>(
                OnlineGift{gift->activity, gift->maxCount, gift->canGetReward, gift->beginMenites, gift->fp});
        };
    }
    MainfaceView& openFace() {
        auto view = GameManager::getInstance().viewManager->openView(UIType::MAIN_FACE);
        face = std::dynamic_pointer_cast<MainfaceView>(view);
        EXPECT_TRUE(face);
        run(1.2);  // the opening slide
        return *face;
    }
    void tapOn(DisplayObject& target) {
        auto r = target.bounds(&app->root());
        touch(TouchPhase::Began, r.x + r.width / 2, r.y + r.height / 2);
        touch(TouchPhase::Ended, r.x + r.width / 2, r.y + r.height / 2);
    }
    void writePicture(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        Bitmap shot = dugout::test::stagedPicture(*app);
        EXPECT_TRUE(shot.writePng((std::filesystem::path(dir) / (name + ".png")).string())) << name;
    }

    PlayerManager* pm = nullptr;
    std::shared_ptr<MainfaceView> face;
    std::vector<std::string> toasts;
};

TEST_F(MainfaceScreens, TheFaceShowsTheClubAtAGlanceAndRestsWhereTheTutorialPoints) {
    pm->teamStat->power = 150;  // stored above the maximum
    auto& f = openFace();
    run(5);  // portraits and crests arrive

    EXPECT_TRUE(f.panelsAtRest());
    EXPECT_EQ(f.bestPlayerSp()->x(), 99);
    EXPECT_EQ(f.btnSp()->x(), 317);
    EXPECT_EQ(f.control(MainfaceView::kLineup)->x(), 316);
    EXPECT_EQ(f.control(MainfaceView::kCoach)->x(), 509);
    EXPECT_EQ(f.control(MainfaceView::kShop)->y(), 556);
    const std::string most = std::to_string(pm->teamStat->maxPower);
    EXPECT_EQ(f.powerText().text(), most + "/" + most);
    EXPECT_EQ(f.salaryText().text(), "209/900");
    EXPECT_EQ(f.teamCap, test::veteran::kStrength);
    EXPECT_EQ(f.capText().text(), std::to_string(test::veteran::kStrength));
    // The strongest of the eleven, as the sandbox's veteran fields him.
    ASSERT_TRUE(f.bestplayer());
    EXPECT_EQ(f.bestplayer()->storedName, "奥斯卡·罗科伦");
    EXPECT_EQ(f.bestPlayerSp()->capText()->text(), "195");
    // The server's settings offer salary places to buy. The coach in use has his title.
    EXPECT_TRUE(f.buySalaryButton()->visible());
    EXPECT_EQ(f.coachTitle().text(), "主教练");
    EXPECT_FALSE(f.mailDotShown());
    EXPECT_FALSE(f.noticeDotShown());
    EXPECT_EQ(f.lockOf(MainfaceView::kLadder), nullptr);
    EXPECT_EQ(f.timeGiftButton(), nullptr);
    EXPECT_EQ(f.mainTaskPicture(), "task_finsh");
    EXPECT_EQ(f.dayTaskText()->text(), "");

    // With no coach the tip and grade are absent; with no purchase setting the salary "+" never shows.
    GameManager::getInstance().viewManager->closeView(UIType::MAIN_FACE);
    run(0.1);
    pm->curCoach.reset();
    ConfigCofObj::dataHash.clear();
    auto& coachless = openFace();
    EXPECT_EQ(coachless.coachTip(), nullptr);
    EXPECT_EQ(coachless.coachTitle().text(), "未聘教练");
    EXPECT_FALSE(coachless.buySalaryButton()->visible());
}

TEST_F(MainfaceScreens, EveryLessonOnTheFaceFramesItsControlWhole) {
    GuideCofObj::init();
    pm->curCoach.reset();  // the coach's lesson comes before a coach is hired
    auto& f = openFace();
    auto* strip = f.btnSp();
    const struct {
        int step;
        DisplayObject* target;
    } cases[] = {
        {1, f.control(MainfaceView::kTasks)},
        {20, f.control(MainfaceView::kTasks)},
        {35, f.mainTaskButton()},
        {3, f.control(MainfaceView::kCompetitions)},
        {42, f.control(MainfaceView::kCompetitions)},
        {44, f.control(MainfaceView::kCompetitions)},
        {56, f.control(MainfaceView::kCompetitions)},
        {100, f.control(MainfaceView::kCompetitions)},
        {13, strip->button(MainFaceBtnSp::kDraw)},
        {33, strip->button(MainFaceBtnSp::kCultivate)},
        {47, strip->button(MainFaceBtnSp::kCultivate)},
        {54, strip->button(MainFaceBtnSp::kCultivate)},
        {66, strip->button(MainFaceBtnSp::kEquip)},
        {16, f.control(MainfaceView::kLineup)},
        {61, f.control(MainfaceView::kCoach)},
        {41, f.control(MainfaceView::kFriends)},
        {106, f.control(MainfaceView::kUnion)},
    };
    // The hole holds the control whole, with no more than a rim of this much round it.
    constexpr double kRim = 16, kSlack = 1, kArrowLength = 140;
    for (const auto& c : cases) {
        ASSERT_NE(c.target, nullptr) << "step " << c.step;
        const auto& step = GuideCofObj::dataHash.at(c.step);
        ASSERT_TRUE(step->guideArea) << "step " << c.step;
        const auto& h = *step->guideArea;
        const Rectangle r = c.target->bounds(&app->root());
        EXPECT_LE(h.x, r.x + kSlack) << "step " << c.step << " cuts the left of " << c.target->name();
        EXPECT_LE(h.y, r.y + kSlack) << "step " << c.step << " cuts the top of " << c.target->name();
        EXPECT_GE(h.x + h.width, r.x + r.width - kSlack)
            << "step " << c.step << " cuts the right of " << c.target->name();
        EXPECT_GE(h.y + h.height, r.y + r.height - kSlack)
            << "step " << c.step << " cuts the bottom of " << c.target->name();
        EXPECT_LE(h.width - r.width, 2 * kRim) << "step " << c.step << " is wider than " << c.target->name();
        EXPECT_LE(h.height - r.height, 2 * kRim) << "step " << c.step << " is taller than " << c.target->name();
        // The still arrow points at the control from beside it: its tip, the end it points with, is at
        // the control's near edge.
        const auto& a = *step->arrow;
        const double tip = a.kind == 2 ? a.x - kArrowLength : a.x + kArrowLength;
        const double edge = a.kind == 2 ? r.x + r.width : r.x;
        EXPECT_NEAR(tip, edge, 24) << "step " << c.step << " points beside " << c.target->name();
    }
}

TEST_F(MainfaceScreens, AGradeOneClubSeesEveryLockAndALockedTapOnlyToasts) {
    buildClub(1);  // a new club, which has hired no coach
    runMembershipAndGift();
    auto& f = openFace();
    ASSERT_NE(f.membershipButton(), nullptr);
    writePicture("100-grade1");
    EXPECT_EQ(f.coachTip(), nullptr);
    EXPECT_EQ(f.coachTitle().text(), "未聘教练");
    const std::pair<int, int> locks[] = {{161, 2}, {604, 3}, {139, 9}, {116, 15}, {606, 16}, {1054, 17}};
    for (auto [view, level] : locks) {
        auto* lock = f.lockOf(view);
        ASSERT_NE(lock, nullptr) << view;
        EXPECT_EQ(lock->levelText().text(), std::to_string(level)) << view;
        EXPECT_EQ(f.control(view)->contents().alpha(), 0.5) << view;
        // The badge stands over the tile's picture and leaves the name along its lower edge clear (on the
        // right column's tiles, 120 high, the name starts 72 down); the coach's title, name and level fill
        // its right from x 106 down to its foot, so its badge keeps to the head on the left.
        const Rectangle badge = lock->bounds(f.control(view));
        const double height = f.control(view)->contents().height();
        if (view != MainfaceView::kCoach) {
            EXPECT_LE(badge.y + badge.height, height < 150 && view != MainfaceView::kLineup ? 72 : height * 0.75)
                << view;
        } else {
            EXPECT_LE(badge.x + badge.width, 106) << view;
        }
    }
    EXPECT_EQ(f.lockOf(MainfaceView::kSquad), nullptr);
    ASSERT_EQ(f.btnSp()->locks().size(), 3u);
    std::vector<std::string> stripLevels;
    for (auto& l : f.btnSp()->locks()) stripLevels.push_back(l->levelText().text());
    EXPECT_EQ(stripLevels, (std::vector<std::string>{"3", "5", "13"}));

    tapOn(*f.control(MainfaceView::kCompetitions));
    run(1);
    EXPECT_TRUE(f.panelsAtRest());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].rfind("球队2级开放", 0), 0u);
    // The ladder while its activity rests: the resting toast, even below its grade, and no slide.
    tapOn(*f.control(MainfaceView::kLadder));
    run(1);
    EXPECT_TRUE(f.panelsAtRest());
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(MainfaceScreens, ANewClubGetsTheBlinkingHintTenSecondsInUnlessALessonIsShowing) {
    auto& gm = GameManager::getInstance();
    gm.guideManager = std::make_shared<GuideManager>();
    gm.guideManager->install();
    buildClub(3);
    runMembershipAndGift();
    OnlineGift gift{true, false, false, 90 * 60, 1000};
    MainfaceView::services.onlineGift = [&gift] { return std::optional<OnlineGift>(gift); };
    auto& f = openFace();
    run(5);
    EXPECT_EQ(f.hintArrow(), nullptr);
    run(6);
    ASSERT_NE(f.hintArrow(), nullptr);
    EXPECT_EQ(f.hintArrow()->name(), "guideHint");
    EXPECT_FALSE(f.hintArrow()->touchable());
    // It rests on the competitions tile, the way on to the next stage, and covers no other tile's name.
    const Rectangle hint = f.hintArrow()->bounds(&app->root());
    const Rectangle road = f.control(MainfaceView::kCompetitions)->bounds(&app->root());
    auto* hintBox = dynamic_cast<DisplayObjectContainer*>(f.hintArrow());
    ASSERT_TRUE(hintBox && hintBox->numChildren() > 1);
    const Rectangle hand = hintBox->childAt(0)->bounds(&app->root());
    EXPECT_TRUE(road.contains(hand.x + 24, hand.y + 14));
    EXPECT_LE(hint.x + hint.width, 1048);
    // Its caption lies on the tile it points at and on no other: not the activities and union tiles under
    // the hand, nor the strip's tiles to its left.
    const Rectangle words = hintBox->childAt(1)->bounds(&app->root());
    EXPECT_TRUE(road.contains(words.x, words.y) && road.contains(words.right(), words.bottom()))
        << words.x << "," << words.y << " " << words.width << "x" << words.height;
    for (int view : {MainfaceView::kActivities, MainfaceView::kUnion, MainfaceView::kLadder}) {
        EXPECT_TRUE(words.intersection(f.control(view)->bounds(&app->root())).empty()) << view;
    }
    for (int view : {159, 160, 4001}) {
        EXPECT_TRUE(words.intersection(f.btnSp()->button(view)->bounds(&app->root())).empty()) << view;
    }
    for (const auto& lock : f.btnSp()->locks()) {
        EXPECT_TRUE(words.intersection(lock->bounds(&app->root())).empty()) << "over a strip badge";
    }
    // Pictured at the top of its blink, which fades it out and back over four seconds.
    for (int i = 0; i < 40 && f.hintArrow()->alpha() < 0.95; ++i) run(0.1);
    writePicture("100-hint");
    // What opens over the face hides its hint until it has gone: here the online gift's message box.
    tapOn(*f.timeGiftButton());
    ASSERT_TRUE(Alert::instance() && Alert::instance()->openStaus());
    run(0.2);
    EXPECT_FALSE(f.hintArrow()->visible());
    Alert::close();
    run(0.5);
    EXPECT_TRUE(f.hintArrow()->visible());
    // So does a lesson that comes after it.
    gm.guideManager->curGuideData = std::make_shared<GuideCofData>();
    run(0.2);
    EXPECT_FALSE(f.hintArrow()->visible());
    gm.guideManager->curGuideData = nullptr;
    run(0.2);
    EXPECT_TRUE(f.hintArrow()->visible());
    gm.viewManager->closeView(UIType::MAIN_FACE);
    run(0.1);

    // A lesson on screen keeps the hint away; so does a grade of 10.
    gm.guideManager->curGuideData = std::make_shared<GuideCofData>();
    auto& lesson = openFace();
    run(11);
    EXPECT_EQ(lesson.hintArrow(), nullptr);
    gm.viewManager->closeView(UIType::MAIN_FACE);
    run(0.1);
    gm.guideManager->curGuideData = nullptr;
    buildClub(10);
    auto& grown = openFace();
    run(11);
    EXPECT_EQ(grown.hintArrow(), nullptr);
}

TEST_F(MainfaceScreens, AnOpenFeatureSlidesThePanelsOutBeforeItsScreenOpens) {
    auto& vm = *GameManager::getInstance().viewManager;
    // A stand-in for the shop's screen, which only has to open.
    int opened = 0;
    vm.registerView(MainfaceView::kShop, [&] {
        ++opened;
        return std::make_shared<MainfaceView>();
    });
    auto& f = openFace();
    tapOn(*f.control(MainfaceView::kShop));
    run(0.3);
    EXPECT_FALSE(f.panelsAtRest());
    EXPECT_FALSE(f.touchable());
    EXPECT_EQ(opened, 0) << "the screen waits for the slide";
    run(1.5);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(MainfaceScreens, AButtonWhoseScreenTheGameLacksSaysSoAndTheFaceStays) {
    auto& vm = *GameManager::getInstance().viewManager;
    std::vector<std::string> said;
    Dialogs::toast = [&](const std::string& text) { said.push_back(text); };
    const int buttons[] = {MainfaceView::kShop, MainfaceView::kFriends, MainfaceView::kRankings,
                           MainfaceView::kMessages};
    for (int id : buttons) vm.registerView(id, nullptr);
    auto& f = openFace();
    for (int id : buttons) {
        said.clear();
        tapOn(*f.control(id));
        run(0.3);
        EXPECT_TRUE(f.panelsAtRest()) << id;
        EXPECT_TRUE(f.touchable()) << id;
        EXPECT_EQ(said, std::vector<std::string>{"此功能暂未开放"}) << id;
    }
    Dialogs::toast = {};
}

TEST_F(MainfaceScreens, FiguresFollowTheClubAndTheSalaryPlusHidesWhenPurchasesRunOut) {
    ConfigCofObj::recevie(json::parse(R"([{"id": 24, "value": "{\"salaryCost\": [100, 20, 40]}"}])").value);
    auto& f = openFace();
    EXPECT_TRUE(f.buySalaryButton()->visible());
    double plusX = f.buySalaryButton()->x();
    pm->team->playerSalary = 9;
    pm->team->selfSalaryCapCount = 3;
    pm->teamStat->power = 30;
    pm->teamStat->nextRecoverPowertime = Core::getServerTime() + 3600 * 1000;  // spent: the next point is due later
    EventDrive::doEvent(PlayerManager::UPDATE_TEAM);
    EXPECT_EQ(f.salaryText().text(), "9/900");
    EXPECT_LT(f.buySalaryButton()->x(), plusX);  // the "+" follows the shorter figures
    EXPECT_FALSE(f.buySalaryButton()->visible());
    const std::string most = "/" + std::to_string(pm->teamStat->maxPower);
    EXPECT_EQ(f.powerText().text(), "30" + most);
    pm->teamStat->power = 31;
    run(1.1);  // the stamina follows every second
    EXPECT_EQ(f.powerText().text(), "31" + most);
}

TEST_F(MainfaceScreens, TheStaminaBarRunsOnlyWhenTheStaminaChanges) {
    const int most = pm->teamStat->maxPower;
    pm->teamStat->power = most;
    auto& f = openFace();
    const double full = f.powerBar().fill()->sliceWidth();
    run(3);  // the bar has run up to full
    ASSERT_GT(f.powerBar().fill()->sliceWidth(), 0);
    const double shown = f.powerBar().fill()->sliceWidth();
    // Seconds go by with the same stamina: a full bar stays full, frame after frame.
    for (int frame = 0; frame < 150; ++frame) {
        run(1.0 / 30);
        ASSERT_EQ(f.powerBar().fill()->sliceWidth(), shown) << "frame " << frame << ", full " << full;
    }
    // A match's cost shows at once: the bar runs again, to the lower value.
    pm->teamStat->power = most / 2;
    pm->teamStat->nextRecoverPowertime = Core::getServerTime() + 3600 * 1000;
    run(1.1);
    EXPECT_EQ(f.powerText().text(), std::to_string(most / 2) + "/" + std::to_string(most));
    EXPECT_NE(f.powerBar().fill()->sliceWidth(), shown);
    run(5);
    EXPECT_NEAR(f.powerBar().fill()->sliceWidth(), shown / 2, 1);
}

TEST_F(MainfaceScreens, TipsFollowTheCoachTheDrawCooldownAndTheTraining) {
    ASSERT_TRUE(pm->curCoach);  // the veteran's own
    ConfigCofObj::recevie(json::parse(R"([{"id": 16, "value": "{\"extremeCardCount\": 5}"}])").value);
    pm->teamStat->normalCardTime = static_cast<double>(Core::getServerTime() + 1500);
    pm->teamStat->dailyNormalCard = 4;
    MainFaceBtnSp::trainingCompleted = [] { return false; };
    auto& f = openFace();
    ASSERT_NE(f.coachTip(), nullptr);
    EXPECT_EQ(f.coachTitle().text(), "主教练");
    auto* strip = f.btnSp();
    EXPECT_FALSE(strip->trainingTip()->visible());
    EventDrive::doEvent("training_completed");
    EXPECT_TRUE(strip->trainingTip()->visible());
    // The draw tip shows within a second of the cooldown's end, and hides once today's draws are used.
    run(2);
    EXPECT_TRUE(strip->drawTip()->visible());
    pm->teamStat->dailyNormalCard = 5;
    run(1.1);
    EXPECT_FALSE(strip->drawTip()->visible());
    // The gallery's face is the played veteran's (GalleryJourney), with his tips as they stand.
}

TEST_F(MainfaceScreens, TheBestPlayersTipsStandOnHisShirtClearOfHisFace) {
    // A piece of equipment in the bag: the tip that it can be put on shows.
    auto piece = std::make_shared<UserEquipment>();
    piece->state = UserEquipment::STATE_BACK_ING;
    GameManager::getInstance().equipManager->userEquipmentList.push_back(piece);
    auto& f = openFace();
    run(5);  // the portrait arrives
    auto* card = f.bestPlayerSp();
    ASSERT_TRUE(card->showsEquipTip());
    const Rectangle tip = card->equipTip()->bounds(card);
    EXPECT_GE(tip.y, BestPlayerSP::chinY() - 0.5) << "the tip covers his face";
    EXPECT_GE(tip.x, 0);
    EXPECT_LE(tip.right(), BestPlayerSP::kWidth);
    // The played veteran's face shows the same tip on his shirt (GalleryJourney).
}

TEST_F(MainfaceScreens, TheMiniPitchFollowsTheFormationAndTheFilledPlaces) {
    auto& f = openFace();
    auto* pitch = f.lineupSp();
    auto at = [pitch](int slot) { return std::pair{pitch->dot(slot)->x(), pitch->dot(slot)->y()}; };
    EXPECT_EQ(at(6), (std::pair{124.0, 49.0}));
    EXPECT_EQ(pitch->formationText().text(), "当前进攻阵型");
    EXPECT_EQ(pitch->gradeText().text(),
              "Lv." + std::to_string(GameManager::getInstance().lineupManager->lineupList.at(1)->grade));
    pm->team->currLineup = 3;
    for (auto& card : pm->teamPlayerList)
        if (card->currPosition == 10) card->currPosition = 0;  // slot 10 emptied
    EventDrive::doEvent(LineUpManager::UPDATE_LINEUP);
    EXPECT_EQ(at(6), (std::pair{125.0, 53.0}));
    EXPECT_EQ(at(11), (std::pair{123.0, 15.0}));
    EXPECT_FALSE(pitch->dot(10)->visible());
    EXPECT_EQ(pitch->formationText().text(), "当前进攻阵型");  // named at build
}

TEST_F(MainfaceScreens, AClubWithNobodyOnThePitchGetsAnEmptyCardThatStillLeadsToTheSquad) {
    for (auto& card : pm->teamPlayerList) card->currPosition = 0;
    auto& f = openFace();
    EXPECT_EQ(f.bestplayer(), nullptr);
    EXPECT_EQ(f.bestPlayerSp()->nameText(), nullptr);
    EXPECT_EQ(f.bestPlayerSp()->openScale(), 0.98);
}

TEST_F(MainfaceScreens, TheOnlineGiftCountsDownThenPulsesAndTellsItsCoinsBeforeThat) {
    OnlineGift gift{true, false, false, 90 * 60, 2000};
    MainfaceView::services.onlineGift = [&gift] { return std::optional<OnlineGift>(gift); };
    auto& f = openFace();
    ASSERT_NE(f.timeGiftButton(), nullptr);
    EXPECT_EQ(f.timeGiftText()->text(), "90:00");
    EXPECT_DOUBLE_EQ(f.timeGiftButton()->alpha(), 0.7);
    gift.secondsLeft = 5399;
    run(1.05);
    EXPECT_EQ(f.timeGiftText()->text(), "89:59");
    // The gallery pictures the played veteran's gift, counting down, and what it tells at a tap (GalleryJourney).
    tapOn(*f.timeGiftButton());
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_TRUE(Alert::instance()->openStaus());
    EXPECT_EQ(Alert::instance()->message().text(), "本次可领取2000金币");
    const double resting = f.timeGiftButton()->scaleX();
    gift.secondsLeft = 0;
    gift.canGetReward = true;
    run(1.05);
    EXPECT_EQ(f.timeGiftText()->text(), "可领取");
    EXPECT_DOUBLE_EQ(f.timeGiftButton()->alpha(), 1);
    run(0.3);
    EXPECT_GT(f.timeGiftButton()->scaleX(), resting) << "it pulses";
}

// The lessons on the face print their caption lines where they cover no name they do not point at: not the
// texts on show (the featured player's name, the club's figures, the top bar), not the names drawn along the
// tiles' lower edges, not the bottom bar's. The control in the hole may be named under its own frame.
TEST_F(MainfaceScreens, EveryLessonOnTheFaceKeepsItsCaptionsOffTheNamesItDoesNotPointAt) {
    GuideCofObj::init();
    GuideManager::loadPictures();
    buildClub(7);
    // With the membership running, its button stands in the club block, its name drawn beside its icon; the
    // online gift counts down in the bottom bar, as it does for a new club.
    runMembershipAndGift();
    auto& f = openFace();
    ASSERT_NE(f.membershipButton(), nullptr);
    ASSERT_TRUE(f.timeGiftButton() && f.timeGiftButton()->visible());
    auto* strip = f.btnSp();
    // The day's free draw is ready, as it is for a new club: the market tile carries its "可抽卡" pill.
    strip->drawTip()->setVisible(true);
    auto layer = std::make_shared<GuideLayer>();
    int checked = 0;
    // The tiles' icons, found in their art: the white glyph above the tile's name, as the tile stands on the
    // stage. The main task's emblem stands on its round plate.
    auto iconOf = [this](DisplayObject* tile, std::string_view art, double above) -> Rectangle {
        if (!tile || !tile->visible()) return {};
        const auto texture = UiFactory::texture(art);
        if (!texture || texture->frame()) return {};
        const Bitmap& page = texture->base()->pixels();
        const double w = texture->width(), h = texture->height();
        double x0 = w, y0 = h, x1 = 0, y1 = 0;
        for (int y = 0; y < int(h * above); ++y) {
            for (int x = 0; x < int(w); ++x) {
                const Point uv = texture->baseUv((x + 0.5) / w, (y + 0.5) / h);
                const std::uint32_t c = page.pixel(int(uv.x * page.width()), int(uv.y * page.height()));
                if ((c >> 24) < 0xF0 || ((c >> 16) & 0xFF) < 0xF0 || ((c >> 8) & 0xFF) < 0xF0 || (c & 0xFF) < 0xF0)
                    continue;
                x0 = std::min<double>(x0, x), y0 = std::min<double>(y0, y);
                x1 = std::max<double>(x1, x + 1), y1 = std::max<double>(y1, y + 1);
            }
        }
        if (x1 <= x0) return {};
        const Rectangle r = tile->bounds(&app->root());
        const double sx = r.width / w, sy = r.height / h;
        return {r.x + x0 * sx, r.y + y0 * sy, (x1 - x0) * sx, (y1 - y0) * sy};
    };
    // Each lesson at the grade it comes at, with the tiles of the features still closed under their locks.
    std::vector<std::shared_ptr<GuideCofData>> steps;
    for (const auto& [id, step] : GuideCofObj::dataHash)
        if (step->viewId == UIType::MAIN_FACE && step->arrow && step->guideArea) steps.push_back(step);
    std::ranges::sort(steps, {}, [](const auto& step) { return std::pair{step->level, step->id}; });
    for (const auto& step : steps) {
        const int id = step->id;
        if (pm->team->grade != step->level) {
            pm->team->grade = step->level;
            EventDrive::doEvent(PlayerManager::UPDATE_TEAM);
            strip->drawTip()->setVisible(FunManager::getOpenLevel(UIType::TRANSFER_VIEW) <= step->level);
        }
        const auto& h = *step->guideArea;
        const Rectangle hole{double(h.x), double(h.y), double(h.width), double(h.height)};
        layer->update(step);
        std::vector<Rectangle> names;
        std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
            if (!o.visible() || o.alpha() <= 0 || &o == layer.get()) return;
            if (auto* t = dynamic_cast<TextField*>(&o); t && !t->text().empty()) {
                const Rectangle g = t->textBounds();
                const Rectangle box = t->bounds(&app->root());
                names.push_back({box.x + g.x, box.y + g.y, g.width, g.height});
            }
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
                for (const auto& child : c->children()) walk(*child);
        };
        walk(f);
        // A tip's pill is a label whole, its rim as much as its words.
        std::function<void(DisplayObject&)> pills = [&](DisplayObject& o) {
            if (!o.visible() || o.alpha() <= 0) return;
            if (dynamic_cast<TipsSp*>(&o)) return names.push_back(o.bounds(&app->root()));
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
                for (const auto& child : c->children()) pills(*child);
        };
        pills(f);
        auto band = [&](DisplayObject* tile, double from) {
            if (!tile) return;
            const Rectangle r = tile->bounds(&app->root());
            names.push_back({r.x, r.y + r.height * from, r.width, r.height * (1 - from)});
        };
        for (int view : {MainfaceView::kCompetitions, MainfaceView::kLadder, MainfaceView::kActivities,
                         MainfaceView::kUnion, MainfaceView::kTasks})
            band(f.control(view), 0.6);
        for (int view : {MainFaceBtnSp::kDraw, MainFaceBtnSp::kCultivate, MainFaceBtnSp::kEquip})
            band(strip->button(view), 0.75);
        band(f.membershipButton(), 0);
        for (int view : {MainfaceView::kShop, MainfaceView::kGiftCentre, MainfaceView::kFriends,
                         MainfaceView::kRankings, MainfaceView::kMessages})
            band(f.control(view), 0.55);
        // The featured player's face is read as his name is.
        const Rectangle card = f.bestPlayerSp()->bounds(&app->root());
        names.push_back({card.x, card.y, card.width, BestPlayerSP::chinY()});
        // An open tile's icon, that is: a closed one's stands under its lock badge.
        std::vector<Rectangle> icons;
        auto open = [&f](int view) {
            auto* lock = f.lockOf(view);
            return !lock || !lock->visible();
        };
        for (const auto& [view, art] : {std::pair{MainfaceView::kCompetitions, "mainBtn_161"},
                                        {MainfaceView::kLadder, "mainBtn_1054"},
                                        {MainfaceView::kActivities, "mainBtn_139"},
                                        {MainfaceView::kUnion, "mainBtn_606"},
                                        {MainfaceView::kTasks, "mainshowdaytask"}})
            if (open(view)) icons.push_back(iconOf(f.control(view), art, 0.6));
        for (const auto& [view, art] : {std::pair{MainFaceBtnSp::kDraw, "mainBtn_159"},
                                        {MainFaceBtnSp::kCultivate, "mainBtn_160"},
                                        {MainFaceBtnSp::kEquip, "mainBtn_4001"}})
            if (open(view)) icons.push_back(iconOf(strip->button(view), art, 0.75));
        // The main task's check (or crest) stands in the middle of its round plate.
        Rectangle check;
        if (auto* task = f.mainTaskButton()) {
            for (const auto& child : task->contents().children())
                if (auto* image = dynamic_cast<Image*>(child.get());
                    image && image->texture() == UiFactory::texture("mainTaskPicBg")) {
                    const Rectangle plate = image->bounds(&app->root());
                    icons.push_back(plate);
                    check = {plate.x + plate.width * 0.3, plate.y + plate.height * 0.3, plate.width * 0.4,
                             plate.height * 0.4};
                }
        }
        std::erase_if(icons, [&](const Rectangle& r) {
            return r.empty() || hole.contains(r.x + r.width / 2, r.y + r.height / 2);
        });
        EXPECT_GE(icons.size(), 2u) << "step " << id;
        // The still arrow lies over no name but its target's, and its tip still touches its hole.
        if (step->arrow->kind == 1 || step->arrow->kind == 2) {
            const Rectangle arrow = layer->childByName("arrow")->bounds(&app->root());
            for (const auto& name : names) {
                if (hole.contains(name.x + name.width / 2, name.y + name.height / 2)) continue;
                EXPECT_TRUE(arrow.intersection(name).empty())
                    << "step " << id << "'s arrow covers a name at " << name.x << "," << name.y;
            }
            // Nor the main task's check: where the face leaves its captions room only over a tile's icon, the
            // arrow may lie across another icon rather than they on a backing.
            if (!hole.contains(check.x + check.width / 2, check.y + check.height / 2)) {
                EXPECT_TRUE(arrow.intersection(check).empty())
                    << "step " << id << "'s arrow crosses the main task's check";
            }
            const Point tip = layer->arrowPlace().tip;
            const Rectangle near{hole.x - 24, hole.y - 24, hole.width + 48, hole.height + 48};
            EXPECT_TRUE(near.contains(tip.x, tip.y)) << "step " << id << " points away from its hole";
            EXPECT_TRUE(arrow.contains(tip.x, tip.y)) << "step " << id;
        }
        // Every control on the face, tiles with the icons drawn on them and the featured player's card, but
        // the one the step points at.
        std::vector<Rectangle> controls{card};
        std::function<void(DisplayObject&)> buttons = [&](DisplayObject& o) {
            if (!o.visible() || o.alpha() <= 0 || &o == layer.get()) return;
            if (dynamic_cast<Button*>(&o) || dynamic_cast<PressButton*>(&o))
                return controls.push_back(o.bounds(&app->root()));
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
                for (const auto& child : c->children()) buttons(*child);
        };
        buttons(f);
        std::erase_if(controls, [&hole](const Rectangle& r) {
            return hole.contains(r.x + r.width / 2, r.y + r.height / 2) ||
                   r.contains(hole.x + hole.width / 2, hole.y + hole.height / 2);
        });
        auto* backing = layer->childByName("captionBacking").get();
        ASSERT_NE(backing, nullptr);
        const bool backed = backing->visible();
        const Rectangle plate = backing->bounds(&app->root());
        if (backed) {
            for (const auto& name : names) {
                if (hole.contains(name.x + name.width / 2, name.y + name.height / 2)) continue;
                // A plate that only touches a word still reads as cut into it, as it did the card's "42"; the
                // featured player's face, which stands edge to edge with the tiles, it may touch.
                const bool face = name.x == card.x && name.y == card.y;
                const Rectangle rim{plate.x - 1, plate.y - 1, plate.width + 2, plate.height + 2};
                EXPECT_TRUE((face ? plate : rim).intersection(name).empty())
                    << "step " << id << "'s caption backing covers or touches a name at " << name.x << "," << name.y;
            }
            EXPECT_TRUE(plate.intersection(hole).empty()) << "step " << id << "'s caption backing covers its hole";
            // Nor does it run onto the main task's tile, whose round plate a backing's edge would cut. The
            // lessons that point past that tile at the daily tasks (1, 20) find no room by their arrow that
            // leaves it whole, and their backing's edge lies along its rim.
            if (auto* task = f.mainTaskButton(); task && task->visible() && id != 1 && id != 20) {
                const Rectangle tile = task->bounds(&app->root());
                if (!hole.contains(tile.x + tile.width / 2, tile.y + tile.height / 2)) {
                    const Rectangle over = plate.intersection(tile);
                    EXPECT_TRUE(over.empty())
                        << "step " << id << "'s caption backing runs " << over.width << " px onto "
                        << "the main task's tile at " << over.x << "," << over.y;
                }
            }
            for (const auto& icon : icons)
                EXPECT_TRUE(plate.intersection(icon).empty())
                    << "step " << id << "'s caption backing covers a tile's icon at " << icon.x << "," << icon.y << " "
                    << icon.width << "x" << icon.height;
        }
        // The pointer the captions label: the still arrow, the drag hand or the tapping hand.
        const Rectangle pointer =
            step->arrow->kind == 0 ? layer->pointerHand() : layer->childByName("arrow")->bounds(&app->root());
        Rectangle block;
        for (const char* line : {"caption1", "caption2", "caption3"}) {
            auto* text = dynamic_cast<TextField*>(layer->childByName(line).get());
            ASSERT_NE(text, nullptr);
            if (text->text().empty()) continue;
            // The glyphs where they show, at the size the line is set.
            const Rectangle g = text->textBounds();
            const Point a = text->localToGlobal({g.x, g.y}), b = text->localToGlobal({g.right(), g.bottom()});
            const Rectangle on{a.x, a.y, b.x - a.x, b.y - a.y};
            block = block.united(on);
            EXPECT_TRUE(on.intersection(hole).empty()) << "step " << id << " " << line << " covers its hole";
            // Over a tile or a button it does not point at, a caption stands on its backing, or reads as a
            // word printed on that control.
            for (const auto& c : controls) {
                if (on.intersection(c).empty()) continue;
                EXPECT_TRUE(backed && plate.contains(on.x, on.y) && plate.contains(on.right(), on.bottom()))
                    << "step " << id << " " << line << " \"" << text->text() << "\" lies bare on a control at " << c.x
                    << "," << c.y << " " << c.width << "x" << c.height;
            }
            for (const auto& icon : icons)
                EXPECT_TRUE(on.intersection(icon).empty())
                    << "step " << id << " " << line << " covers a tile's icon at " << icon.x << "," << icon.y;
            for (const auto& name : names) {
                if (hole.contains(name.x + name.width / 2, name.y + name.height / 2)) continue;
                const Rectangle over = on.intersection(name);
                EXPECT_TRUE(over.empty())
                    << "step " << id << " " << line << " \"" << text->text() << "\" covers a name at " << name.x << ","
                    << name.y << " " << name.width << "x" << name.height;
            }
        }
        // The lines read as the pointer's label: they stand by it or beside what it points at, not across the
        // face (nor 130 px off on the top bar, as the cultivation lesson's once did).
        if (!block.empty()) {
            auto gap = [&block](const Rectangle& r) {
                const double dx = std::max({0.0, block.x - r.right(), r.x - block.right()});
                const double dy = std::max({0.0, block.y - r.bottom(), r.y - block.bottom()});
                return std::hypot(dx, dy);
            };
            EXPECT_TRUE(gap(pointer) <= 48 || (gap(hole) <= 48 && gap(pointer) <= 96))
                << "step " << id << "'s captions stand " << gap(pointer) << " from its pointer and " << gap(hole)
                << " from its hole";
        }
        // Where the face leaves the room, the lesson's words keep to a size that reads as its voice, not as a
        // small label between the tiles: its large line at no less than these parts of its size.
        static const std::map<int, double> kLeastLargeLine{{16, 0.55}, {33, 0.55}, {47, 0.55}, {54, 0.55},
                                                           {3, 0.45},  {13, 0.45}, {20, 0.45}, {44, 0.45}};
        if (auto least = kLeastLargeLine.find(id); least != kLeastLargeLine.end()) {
            auto* large = dynamic_cast<TextField*>(layer->childByName("caption3").get());
            ASSERT_NE(large, nullptr);
            EXPECT_GE(large->scaleY(), least->second - 1e-9)
                << "step " << id << "'s large line is shrunk to " << large->scaleY();
        }
        writePicture("100-lesson-" + std::to_string(id));
        ++checked;
    }
    layer->clear();
    EXPECT_GE(checked, 10);
    ActivityConfigCofObj::receiveLogin({});
}

// The pop-ups that follow a login stand over the main face, one at a time, with the face dimmed beneath: the
// away summary of a club whose friends beat it while it was away, and the week pack's day.
TEST_F(MainfaceScreens, TheLoginsPopUpsStandOverTheDimmedFace) {
    auto& gm = GameManager::getInstance();
    seatVeteransLogin();
    auto& shown = openFace();
    // Beneath them, his face as he plays it: the membership's button, the day's missions counted and the
    // online gift counting down.
    ASSERT_NE(shown.membershipButton(), nullptr);
    const auto day = gm.taskManager->getDayFinshNum();
    ASSERT_TRUE(day);
    EXPECT_EQ(shown.dayTaskText()->text(), std::to_string(day->first) + "/" + std::to_string(day->second));
    ASSERT_TRUE(shown.timeGiftButton() && shown.timeGiftButton()->visible());
    EXPECT_NE(shown.timeGiftText()->text(), "");
    auto& views = *gm.viewManager;
    // What the veteran's login tells of his time away, as the sandbox sends it: a lent footballer's coins, a
    // friend's win over him and the arena's points.
    const auto& tip = pm->gameTip;
    EXPECT_GT(tip.assistFp, 0);
    EXPECT_GT(tip.loseFp, 0);
    EXPECT_TRUE(tip.friendName1.has_value());
    EXPECT_GT(tip.athleticsIntegral, 0);
    views.openView(UIType::ASSIST_VIEW, false);
    run(0.8);
    ASSERT_TRUE(views.isOpenView(UIType::ASSIST_VIEW));
    EXPECT_TRUE(views.isOpenView(UIType::MAIN_FACE)) << "the summary lies over the face";
    writePicture("165");
    views.closeView(UIType::ASSIST_VIEW);

    // The day a played veteran's login offers: the first, none claimed yet.
    gm.packageCenterManager = std::make_shared<PackageCenterManager>();
    gm.packageCenterManager->weeekPack = PackageCenter::getWeekPack().at(1);
    views.openView(UIType::WEEK_PACK_CENTER, false);
    run(0.8);
    ASSERT_TRUE(views.isOpenView(UIType::WEEK_PACK_CENTER));
    EXPECT_TRUE(views.isOpenView(UIType::MAIN_FACE)) << "the week pack lies over the face";
    writePicture("1050");
    views.closeView(UIType::WEEK_PACK_CENTER);
    run(0.2);
    gm.packageCenterManager.reset();

    // The award for having booked the game before it opened, over the face alone.
    views.openView(UIType::APPOINTMENT_AWARD_VIEW, false);
    run(0.8);
    ASSERT_TRUE(views.isOpenView(UIType::APPOINTMENT_AWARD_VIEW));
    EXPECT_TRUE(views.isOpenView(UIType::MAIN_FACE)) << "the award lies over the face";
    writePicture("1046");
    views.closeView(UIType::APPOINTMENT_AWARD_VIEW);
    run(0.2);

    // A new top card drawn since the last login is offered next, over the same face: the veteran's strongest.
    std::shared_ptr<DataModules::TeamPlayer> best;
    for (const auto& card : pm->teamPlayerList) {
        if (!best || card->cap > best->cap) best = card;
    }
    ASSERT_TRUE(best);
    ShareNbCard::show(best);
    run(0.8);
    auto share = std::dynamic_pointer_cast<ShareNbCard>(views.getView(UIType::SHARE_NB_CARD));
    ASSERT_TRUE(share);
    EXPECT_EQ(share->teamPlayer(), best);
    EXPECT_TRUE(views.isOpenView(UIType::MAIN_FACE)) << "the offer lies over the face";
    writePicture("614");
    views.closeView(UIType::SHARE_NB_CARD);
    run(0.2);

    // Last, the friends he has passed since: both of his, the weaker 北岸铁卫 first, each with his own face.
    std::vector<Friend> friends;
    for (const auto& f : gm.friendManager->friendList)
        if (!f.isMySelf(test::veteran::kTeamId)) friends.push_back(f);
    ASSERT_EQ(friends.size(), 2u);
    std::sort(friends.begin(), friends.end(), [](const Friend& a, const Friend& b) { return a.maxCap < b.maxCap; });
    ASSERT_EQ(friends[0].teamName, "北岸铁卫");
    test::FaceServer faces;
    pm->team->figureurl = faces.face(test::veteran::faceOf(pm->team->figureurl));
    for (auto& f : friends) f.figureurl = faces.face(test::veteran::faceOf(f.figureurl));
    pm->team->capRank = 1;
    friends[0].capRank = 3;
    friends[1].capRank = 2;
    CapRankChangeView::show(&friends[1], &friends[0]);
    run(1.1);
    test::waitForDownloads(*app);
    auto beyond = std::dynamic_pointer_cast<CapRankChangeView>(views.getView(UIType::CAP_RANK_CHANGE_VIEW));
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->friendRow()->teamId(), friends[0].friendId);
    EXPECT_TRUE(views.isOpenView(UIType::MAIN_FACE)) << "the overtaken friends lie over the face";
    writePicture("617");
    views.closeView(UIType::CAP_RANK_CHANGE_VIEW);
    run(0.2);
}

// The main task's red count may come after the lesson that points past it: the arrow to the daily tasks and
// its captions then stand again clear of it, rather than cover it.
TEST_F(MainfaceScreens, ALessonsArrowAndCaptionsMoveOffAMainTaskCountThatComesAfterThem) {
    GuideCofObj::init();
    GuideManager::loadPictures();
    buildClub(3);
    auto& f = openFace();
    ASSERT_EQ(f.mainTaskCount(), nullptr);
    auto layer = std::make_shared<GuideLayer>();
    layer->update(GuideCofObj::dataHash.at(20));
    TaskVo done;
    done.missionCategory = TaskDefine::CATEGORY_MAIN_MISSION;
    done.status = TaskVo::STATUS_FINISHED;
    GameManager::getInstance().taskManager->missionlist.push_back(done);
    EventDrive::doEvent(TaskManager::UPDATE_TASKLIST);
    ASSERT_NE(f.mainTaskCount(), nullptr);
    const Rectangle badge = f.mainTaskCount()->parent()->bounds(&app->root());
    run(1.1);
    EXPECT_TRUE(layer->childByName("arrow")->bounds(&app->root()).intersection(badge).empty())
        << "the arrow covers the count at " << badge.x << "," << badge.y;
    for (const char* line : {"caption1", "caption2", "caption3"}) {
        auto* text = dynamic_cast<TextField*>(layer->childByName(line).get());
        ASSERT_NE(text, nullptr);
        const Rectangle g = text->textBounds();
        const Point a = text->localToGlobal({g.x, g.y}), b = text->localToGlobal({g.right(), g.bottom()});
        EXPECT_TRUE((Rectangle{a.x, a.y, b.x - a.x, b.y - a.y}).intersection(badge).empty()) << line;
    }
    writePicture("100-lesson-20-count");
    layer->clear();
}

}  // namespace
}  // namespace dugout
