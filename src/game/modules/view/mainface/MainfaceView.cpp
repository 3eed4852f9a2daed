#include "game/modules/view/mainface/MainfaceView.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/FlyManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/StartViewManger.h"
#include "game/manager/TaskManager.h"
#include "game/modules/DataModules/ActivityConfig.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/guide/layer/GuideLayer.h"
#include "game/modules/view/mainface/BestPlayerSP.h"
#include "game/modules/view/mainface/LineupSp.h"
#include "game/modules/view/mainface/MainFaceBtnSp.h"
#include "game/modules/view/mainface/TipsSp.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3BarL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/ViewLockIcon.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/utils/LocalStorage.h"
#include "net/HttpSocket.h"
#include "net/ServiceManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "services/MailService.h"
#include "services/TeamService.h"

namespace dugout {
namespace {
constexpr int kStrengthLabel = 101544, kSalaryLabel = 102921, kNoCoach = 107702;
constexpr int kMembershipActivity = 132, kLadderActivity = 111;
constexpr int kCompetitionGuideGroup = 11, kGuideHint = 54, kHintGrade = 10;
// The hint's caption on the face, scaled to the width of the competitions tile it points at and laid along
// that tile's top edge; how often the hint looks whether something has opened over the face.
constexpr double kHintCaptionX = 753, kHintCaptionY = 294, kHintCaptionScale = 0.5, kHintWatch = 0.1;
constexpr int kBreakThrough = 158;
constexpr const char* kLadderResting = "世界杯联赛正在休战中！";
constexpr double kPowerBarWidth = 188;
constexpr double kLockRise = 0.42;  // a lock badge's middle, as a share of its tile's height from the top
constexpr double kShortTile = 150, kShortLockScale = 0.8, kShortLockRise = 0.36;
constexpr Rectangle kTaskPicture{28, 8, 84, 84};  // the main task's emblem on its tile

// The sparkles over the upper half of the stage: where each shines and the base of its pulse. They lie in
// the stadium beside the panels, never on the top bar, which they are drawn above.
struct Sparkle {
    double x, y, base;
};
constexpr Sparkle posArr[17] = {
    {18, 96, 0.3},    {64, 150, 0.5},    {30, 228, 0.4},   {80, 300, 0.6},  {50, 370, 0.35},  {44, 122, 0.45},
    {8, 180, 0.3},    {70, 256, 0.55},   {12, 330, 0.4},   {1060, 92, 0.5}, {1110, 160, 0.3}, {1072, 236, 0.6},
    {1120, 300, 0.4}, {1064, 372, 0.45}, {1100, 430, 0.3}, {14, 440, 0.55}, {1096, 118, 0.5},
};

// The right column's buttons, relative to the column, and the bottom bar's, on the stage.
struct Place {
    int id;
    double x, y;
    const char* texture;
    const char* name;
};
constexpr Place kColumn[] = {
    {MainfaceView::kSignIn, 10, 7, "mainBtn_140", "signIn"},
    {MainfaceView::kNotices, 154, 7, "mainBtn_1061", "notices"},
    {MainfaceView::kCompetitions, 10, 223, "mainBtn_161", "competitions"},
    {MainfaceView::kLadder, 158, 223, "mainBtn_1054", "ladder"},
    {MainfaceView::kActivities, 10, 350, "mainBtn_139", "activities"},
    {MainfaceView::kUnion, 158, 350, "mainBtn_606", "union"},
};
constexpr double kBarY = 556;
// The online-time gift's point (its middle) and size in the bottom bar's gap, between the rankings
// button (to 610) and the chat button (from 682).
constexpr double kTimeGiftX = 646, kTimeGiftScale = 0.8;
constexpr Place kBottomBar[] = {
    {MainfaceView::kShop, 100, kBarY, "mainBtn_128", "shop"},
    {MainfaceView::kGiftCentre, 205, kBarY, "mainBtn_1705", "giftCentre"},
    {MainfaceView::kCombinations, 310, kBarY, "mainBtn_625", "combinations"},
    {MainfaceView::kFriends, 415, kBarY, "mainBtn_603", "friends"},
    {MainfaceView::kRankings, 520, kBarY, "mainBtn_132", "rankings"},
    {MainfaceView::kGameGuide, 746, kBarY, "mainBtn_1045", "gameGuide"},
    {MainfaceView::kMessages, 856, kBarY, "mainBtn_900", "messages"},
    {MainfaceView::kSettings, 956, kBarY, "mainBtn_168", "settings"},
};

GameManager& game() {
    return GameManager::getInstance();
}

PlayerManager* players() {
    return game().playerManager.get();
}

bool gateOpen(int viewId) {
    auto& fun = game().funManager;
    return !fun || !fun->getNotOpenReason(viewId);
}

bool ladderResting() {
    auto config = ActivityConfigCofObj::getActiveConfig(kLadderActivity);
    return !config || !config->activating;
}

std::string twoDigits(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// The root host without a port: the version gift has a port of its own.
std::string rootHost() {
    const std::string& root = Config::rootUrl;
    auto scheme = root.find("://");
    auto hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    auto hostEnd = root.find_first_of(":/", hostStart);
    return hostEnd == std::string::npos ? root : root.substr(0, hostEnd);
}
}  // namespace

MainfaceView::MainfaceView() : BaseView(UIType::MAIN_FACE) {
    // The best player is the one of the moment the face is made.
    if (auto* pm = players()) bestplayer_ = pm->getMainShowPlayer();
}

// The strength of the formation in use, which is also stored as the club's.
int MainfaceView::computeTeamCap() {
    auto& lineups = game().lineupManager;
    return lineups && players() ? lineups->getTeamCap() : 0;
}

void MainfaceView::initView() {
    closed_ = false;
    if (auto& lineups = game().lineupManager) lineups->openLineUpView();
    addDecoration();
    btnSp_ = MainFaceBtnSp::create();
    btnSp_->setPosition(-630, 179);
    addClubBlock();
    addBestPlayer();
    addLineupAndCoach();
    addRightColumn();
    addBottomBar();
    giftDot();
    mailDot_->setVisible(false);
    if (NetManager::mailService) {
        NetManager::mailService->getNoReadCount(ServiceManager::Reply::bind(
            this, [this](const Value& msg) { mailDot_->setVisible(msg["rsp"]["noRead"].asInt() > 0); }));
    }
    // The team bar lies over the background and bands and under the sparkles.
    auto bar = TeamInfoFace::getInstance();
    addChildAt(bar, childIndex(bg_.get()) + 4);
    addMembership();

    openStatDict_ = {{kCoach, coachBtn_},
                     {kCompetitions, controls_[kCompetitions]},
                     {kActivities, controls_[kActivities]},
                     {kLineup, lineBtn_},
                     {kSquad, bestPlayerSp_},
                     {kUnion, controls_[kUnion]},
                     {kLadder, controls_[kLadder]}};
    openStatue();

    startLights();
    taskUpdate();
    setTouchable(false);
    openTimer_ = Juggler::main().delayCall(Callback<>(this, &MainfaceView::playOpenEffect), kOpenDelay);

    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &MainfaceView::update));
    EventDrive::registerEvent("EVENT_GIFTS_UPDATE", EventHandler(this, &MainfaceView::update));
    EventDrive::registerEvent(TaskManager::UPDATE_TASKLIST, EventHandler(this, &MainfaceView::taskUpdate));
    EventDrive::registerEvent("timer_second", EventHandler(this, &MainfaceView::updatePower));

    waitGuideTime_ = Juggler::main().delayCall(Callback<>(this, &MainfaceView::updateGuide), kHintDelay);
    if (auto& notices = game().noticeManager) notices->getLoginNotice();
    speActive();
    if (auto& popups = game().startViewManger) popups->open();
    // The notice dot tells of notices come before this build; it stays as it is while the face is open.
    noticeDot_->setVisible(game().noticeManager && game().noticeManager->hasNewNotic);
    addTimeGift();
    if (services.guestNotice) services.guestNotice();
}

void MainfaceView::addDecoration() {
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("mainFaceBg"), false, Core::maxWidth, Core::maxHeight);
    bg_->setBlendMode(BlendMode::None);
    UiFactory::creatQuad(this, 0, 42, Core::maxWidth, 20, 0.5, 0x000000);
    UiFactory::creatQuad(this, 0, 555, Core::maxWidth, Core::maxHeight - 555, 0.4, 0x000000);
    UiFactory::creatQuad(this, 0, 554, Core::maxWidth, 2, 0.3, 0xFFFFFF);
    for (const auto& p : posArr) {
        auto sparkle = UiFactory::creatImage(this, p.x, p.y, UiFactory::texture("mainSparkle"));
        sparkle->setAlpha(0);
        clearTweenArr_.push_back(sparkle);
        auto tween = Juggler::main().tween(sparkle, p.base + 0.2);
        tween->fadeTo(0.99).setDelay(0.2).setReverse(true).setRepeatCount(0).setRepeatDelay(0.3);
    }
    for (std::size_t i = 0; i < beams_.size(); ++i) {
        beams_[i] = UiFactory::creatImage(this, 0, 0, UiFactory::texture("mainLightBeam"));
        beams_[i]->setAlpha(i == 0 ? 0.27 : 0.16);
        beams_[i]->setVisible(false);
        clearTweenArr_.push_back(beams_[i]);
    }
    auto column = UiFactory::creatScale3Image(UiFactory::texture("mainColumnBg"), 25, 10);
    column->setSize(310, 480);
    column->setPosition(1138, 63);
    column->setTouchable(false);
    addChild(column);
    columnBg_ = column;
    slides_.push_back({column, 738, 1138, 0, 0.2});
}

void MainfaceView::addClubBlock() {
    clubBlock_ = std::make_shared<Sprite>();
    clubBlock_->setName("clubBlock");
    clubBlock_->setPosition(-630, 90);
    addChild(clubBlock_);
    auto* block = clubBlock_.get();
    auto panel = UiFactory::creatScale9Image(UiFactory::texture("mainClubBg"), 20, 20, 80, 60);
    // Tall enough to hold the stamina row, bolt and all, inside its rim.
    panel->setSize(412, 110);
    panel->setPosition(6, -24);
    block->addChild(panel);

    UiFactory::creatTextField(block, 24, -12, 110, 30, LanguageBag::getWords(kStrengthLabel), 24, 0x9FB8DC);
    capTxt_ = UiFactory::creatTextField(block, 132, -22, 200, 46, "", 42, 0xFFD34D, true, "left", "Smiley Sans");
    capTxt_->setName("teamCap");
    capTxt_->setWordWrap(false);
    teamCap = computeTeamCap();
    capTxt_->setText(std::to_string(teamCap));

    UiFactory::creatTextField(block, 24, 20, 70, 30, LanguageBag::getWords(kSalaryLabel), 24, 0x9FB8DC);
    salaryTxt_ = UiFactory::creatTextField(block, 84, 16, 200, 34, "", 28, 0xFFFFFF, true, "left", "Smiley Sans");
    salaryTxt_->setName("salary");
    salaryTxt_->setWordWrap(false);
    buyxinjinBtn_ = addButton(block, 0, 16, kBuySalary, "mainaddBtn", "buySalary");
    buyxinjinBtn_->setScale(0.8);
    updateSalary();

    UiFactory::creatImage(block, 20, 46, UiFactory::texture("mainPowerIcon"));
    UiFactory::creatTextField(block, 56, 49, 56, 30, "体力", 24, 0x9FB8DC);
    powerBar_ = UiFactory::creatScale3Bar(block, 112, 53, "progressBg", "progressGreen", kPowerBarWidth, 2, 2);
    powerTxt_ = UiFactory::creatTextField(block, 112, 49, kPowerBarWidth, 30, "", 20, 0xFFFFFF, true, "center");
    powerTxt_->setName("power");
    auto plus = addButton(block, 112 + kPowerBarWidth + 8, 45, kBuyPower, "mainaddBtn", "buyPower");
    plus->setScale(0.8);
    updatePower();
    slides_.push_back({clubBlock_, 309, -630, 0.3, 0.1});
}

void MainfaceView::addBestPlayer() {
    bestPlayerSp_ = BestPlayerSP::create(bestplayer_);
    bestPlayerSp_->setPosition(-630, 66);
    bestPlayerSp_->clickFun = Callback<>(this, &MainfaceView::showBestPlayerDetasil);
    addChild(bestPlayerSp_);
    slides_.push_back({bestPlayerSp_, 99, -630, 0.4, 0});
    addChild(btnSp_);
    slides_.push_back({btnSp_, 317, -630, 0.2, 0.2});
}

void MainfaceView::addLineupAndCoach() {
    lineBtn_ = addButton(this, -630, 420, kLineup, "mainBtn_604", "lineup");
    lineupSp_ = LineupSp::create();
    lineBtn_->contents().addChild(lineupSp_);
    slides_.push_back({lineBtn_, 316, -630, 0.1, 0.3});

    coachBtn_ = addButton(this, -630, 420, kCoach, "mainCoachBg", "coach");
    auto& box = coachBtn_->contents();
    auto* pm = players();
    const coach::Coach* coach = pm ? pm->curCoach.get() : nullptr;
    coachHeadBg_ = UiFactory::creatImage(&box, 10, 13, UiFactory::texture("mainCoachHeadBg"));
    coachHead_ = ImageL::getInstance(PictureName::url(PictureName::coachHead(coach ? coach->coachId : 0)));
    coachHead_->setPosition(11, 14);
    coachHead_->setScale(0.75);
    coachHead_->setTouchable(false);
    box.addChild(coachHead_);
    coachTitle_ = UiFactory::creatTextField(&box, 106, 14, 90, 34, coach ? "主教练" : LanguageBag::getWords(kNoCoach),
                                            28, 0xFFFFFF, true);
    coachTitle_->setAutoScale(true);
    coachTitle_->setWordWrap(false);
    auto name = UiFactory::creatTextField(&box, 106, 50, 90, 28, coach ? coach->name : "", 22, 0xFFFFFF);
    name->setAlpha(0.7);
    name->setAutoScale(true);
    if (coach) {
        UiFactory::creatTextField(&box, 106, 80, 90, 28, LanguageBag::levelText(coach->grade), 22, 0xFFD34D, true);
        // A boost runs while its rate is above 0 and its end lies ahead.
        bool boosting = pm->team->boostRate > 0 && Core::getServerTime() < pm->team->boostStopTime;
        if (!boosting) {
            coachTip_ = TipsSp::create("可鼓舞");
            coachTip_->setPosition(92, -12);
            box.addChild(coachTip_);
        }
    }
    slides_.push_back({coachBtn_, 509, -630, 0, 0.4});
}

void MainfaceView::addRightColumn() {
    rightColumn_ = std::make_shared<Sprite>();
    rightColumn_->setName("rightColumn");
    rightColumn_->setPosition(1150, 66);
    addChild(rightColumn_);
    for (const auto& p : kColumn) controls_[p.id] = addButton(rightColumn_.get(), p.x, p.y, p.id, p.texture, p.name);
    noticeDot_ = addDot(*controls_[kNotices]);

    maintaskbtn_ = addButton(rightColumn_.get(), 10, 76, kDirect, "mainTaskTile", "mainTask");
    maintaskbtn_->clickFun = ButtonL::Click(this, &MainfaceView::onMainTask);
    auto& task = maintaskbtn_->contents();
    UiFactory::creatImage(&task, kTaskPicture.x, kTaskPicture.y, UiFactory::texture("mainTaskPicBg"));
    mainTaskImg_ = ImageL::getInstance();
    mainTaskImg_->setPosition(34, 14);
    mainTaskImg_->setScale(0.6);
    mainTaskImg_->setTouchable(false);
    task.addChild(mainTaskImg_);
    auto label =
        UiFactory::creatTextField(&task, 0, 96, 140, 38, "主线任务", 30, 0xFFFFFF, false, "center", "Smiley Sans");
    label->setWordWrap(false);
    mainTaskBadge_ = std::make_shared<Sprite>();
    mainTaskBadge_->setTouchable(false);
    mainTaskBadge_->setPosition(108, 2);
    auto badgeBg = UiFactory::creatImage(mainTaskBadge_.get(), 0, 0, UiFactory::texture("redPoint"));
    badgeBg->setScale(1.2);
    mainTaskNum_ = UiFactory::creatTextField(mainTaskBadge_.get(), 0, 2, 31, 28, "", 20, 0xFFFFFF, true, "center");
    task.addChild(mainTaskBadge_);

    dayTaskbtn_ = addButton(rightColumn_.get(), 156, 76, kTasks, "mainshowdaytask", "dayTask");
    dayTaskTxt_ = UiFactory::creatTextField(&dayTaskbtn_->contents(), 70, 6, 64, 28, "", 22, 0xFFD34D, true, "right");
    dayTaskTxt_->setName("dayTaskCount");
    slides_.push_back({rightColumn_, 740, 1150, 0, 0.2});
}

void MainfaceView::addBottomBar() {
    bottomBar_ = std::make_shared<Sprite>();
    bottomBar_->setName("bottomBar");
    addChild(bottomBar_);
    for (const auto& p : kBottomBar) controls_[p.id] = addButton(bottomBar_.get(), p.x, p.y, p.id, p.texture, p.name);
    giftDot_ = addDot(*controls_[kGiftCentre]);
    mailDot_ = addDot(*controls_[kMessages]);
}

void MainfaceView::addMembership() {
    auto config = ActivityConfigCofObj::getActiveConfig(kMembershipActivity);
    if (!ActivityConfigCofObj::isOpen(config.get(), Core::getServerTime())) return;
    // In the free top right of the strength panel, beside the figure, clear of the panel's rows.
    brioVip_ = addButton(this, 632, 70, kMembership, "mainBtn_1049", "membership");
    brioVip_->clickFun = ButtonL::Click::bind(this, [this](const Value&) {
        if (auto& vm = gm.viewManager) vm->openBuiltView(kMembership, false);
    });
}

std::shared_ptr<ButtonL> MainfaceView::addButton(DisplayObjectContainer* parent, double x, double y, int id,
                                                 const std::string& texture, const std::string& name) {
    auto button = UiFactory::creatButton(parent, x, y, UiFactory::texture(texture),
                                         ButtonL::Click(this, &MainfaceView::onControl), {}, id);
    button->setName(name);
    return button;
}

std::shared_ptr<Image> MainfaceView::addDot(ButtonL& button) {
    auto dot =
        UiFactory::creatImage(&button.contents(), button.contents().width() - 24, -2, UiFactory::texture("redPoint"));
    dot->setName("redDot");
    return dot;
}

ButtonL* MainfaceView::control(int id) const {
    if (id == kLineup) return lineBtn_.get();
    if (id == kCoach) return coachBtn_.get();
    if (id == kTasks) return dayTaskbtn_.get();
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second.get();
}

ViewLockIcon* MainfaceView::lockOf(int viewId) const {
    auto it = locks_.find(viewId);
    return it == locks_.end() ? nullptr : it->second;
}

bool MainfaceView::giftDotShown() const {
    return giftDot_ && giftDot_->visible();
}

bool MainfaceView::mailDotShown() const {
    return mailDot_ && mailDot_->visible();
}

bool MainfaceView::noticeDotShown() const {
    return noticeDot_ && noticeDot_->visible();
}

TextField* MainfaceView::mainTaskCount() const {
    return mainTaskBadge_ && mainTaskBadge_->visible() ? mainTaskNum_.get() : nullptr;
}

// ---- Controls ----

void MainfaceView::onControl(const Value& value) {
    int id = value.asInt();
    switch (id) {
        case kBuySalary:
            if (auto* pm = players()) pm->buySalaryCap();
            return;
        case kBuyPower:
            if (auto* pm = players()) pm->buyPower(0);
            return;
        case kNotices: playCloseEffect(id); return;
        case kSquad: showBestPlayerDetasil(); return;
        default: playCloseEffect(id);
    }
}

void MainfaceView::showBestPlayerDetasil() {
    // The squad list is where the best player's card leads, never his detail page.
    if (gm.funManager && !gm.funManager->isCanOpenView(kPlayerDetail)) return;
    playCloseEffect(kSquad);
}

void MainfaceView::onMainTask(const Value&) {
    auto& tasks = gm.taskManager;
    const TaskVo* current = tasks ? tasks->getCurrentNainTask() : nullptr;
    if (!current) return playCloseEffect(kTasks);
    TaskVo mission = *current;
    if (auto& vm = gm.viewManager) vm->openView(kTaskDetail, false);
    EventDrive::doEvent(TaskManager::SHOW_TASK_DETAIL_VIEW, mission);
}

void MainfaceView::gotoThirdthById(int) {
    // Every control stays where it rests: the tutorial's pointers are aimed at those places.
}

void MainfaceView::playCloseEffect(int id) {
    auto& vm = gm.viewManager;
    if (id == kNotices) {
        if (vm) vm->openView(kNotices, false);
        return;
    }
    if (id == kLadder && ladderResting()) {
        UpClew::addClew(kLadderResting);
        return;
    }
    if (gm.funManager && !gm.funManager->isCanOpenView(id)) return;
    // A screen the game does not have yet says so, as a locked tile does, and the face stays.
    if (int screen = screenOf(id); screen && vm && vm->refuseUnbuilt(screen)) return;
    setTouchable(false);
    for (const auto& s : slides_) {
        Juggler::main().removeTweens(s.target.get());
        Juggler::main()
            .tween(s.target, kSlideSeconds, Transition::EaseInBack)
            ->moveTo(s.offX, s.target->y())
            .setDelay(s.closeDelay);
    }
    leaveTimer_ = Juggler::main().delayCall(Callback<>::bind(this,
                                                             [this, id] {
                                                                 setTouchable(true);
                                                                 btnHandler(id);
                                                             }),
                                            kLeaveSeconds);
}

int MainfaceView::screenOf(int id) const {
    switch (id) {
        case kBuyPower:
        case kBuySalary:
        case kSignIn: return 0;  // handled here, whatever opens after
        case kLadder: return services.enterLadder ? 0 : kLadder;
        case kUnion:
            if (services.openUnion) return 0;
            return players() && players()->team->unionId > 0 ? kUnion : 136;
        default: return id;
    }
}

void MainfaceView::btnHandler(int id) {
    auto& vm = gm.viewManager;
    switch (id) {
        case kBuyPower:
            if (auto* pm = players()) pm->buyPower(0);
            return;
        case kBuySalary:
            if (auto* pm = players()) pm->buySalaryCap();
            return;
        case kSignIn: return onSignIn();
        case kLadder: return onLadder();
        case kCompetitions:
            if (players() && players()->team->grade > 6 && services.completeGuideGroup) {
                services.completeGuideGroup(kCompetitionGuideGroup);
            }
            break;
        case kUnion:
            if (services.openUnion) return services.openUnion();
            id = players() && players()->team->unionId > 0 ? kUnion : 136;
            break;
        default: break;
    }
    if (!vm) return;
    // A screen not built yet leads back to this face, which then brings its panels in again.
    auto opened = vm->openView(id);
    if (!opened || opened.get() == this) playOpenEffect();
}

void MainfaceView::onSignIn() {
    auto& sm = NetManager::serviceManager;
    if (!sm) return playOpenEffect();
    // The days are stored even when the face has gone meanwhile; only the slide back belongs to the face.
    auto reply = ServiceManager::Reply::unowned([](const Value& msg) {
        if (services.storeSignGifts) services.storeSignGifts(msg["rsp"]["gifts"]);
        if (auto& vm = GameManager::getInstance().viewManager) vm->openView(kSignIn);
    });
    // A refusal still gets the common error toast; then the panels come back for the player to go on.
    auto refused = ServiceManager::Reply::bind(this, [this](const Value& msg) {
        if (auto& manager = NetManager::serviceManager; manager && manager->globalExceptionHandler) {
            manager->globalExceptionHandler(msg);
        }
        playOpenEffect();
    });
    sm->invoke("TeamService.getLoginGift", Value::object(), reply, refused);
}

void MainfaceView::onLadder() {
    if (!services.enterLadder) {
        auto& vm = gm.viewManager;
        auto opened = vm ? vm->openView(kLadder) : nullptr;
        if (!opened || opened.get() == this) playOpenEffect();
        return;
    }
    std::weak_ptr<MainfaceView> weak = sharedFrom(this);
    services.enterLadder([weak] {
        if (auto face = weak.lock(); face && face->openState) face->playOpenEffect();
    });
}

// ---- State shown ----

void MainfaceView::openStatue() {
    for (auto& lock : clearArr_) lock->removeFromParent(true);
    clearArr_.clear();
    locks_.clear();
    for (auto& [id, control] : openStatDict_) {
        if (!control) continue;
        auto* button = dynamic_cast<ButtonL*>(control.get());
        if (gateOpen(id)) {
            if (button) {
                button->contents().setAlpha(1);
                button->setScaleWhenDown(0.9);
            } else if (auto* panel = dynamic_cast<BestPlayerSP*>(control.get())) {
                panel->setAlpha(1);
                panel->setOpenScale(0.98);
            }
            continue;
        }
        auto lock = ViewLockIcon::create();
        lock->setName("lock" + std::to_string(id));
        lock->setLevel(FunManager::getOpenLevel(id));
        auto* parent = control->rawParent();
        double right = control->x() + control->width(), bottom = control->y() + control->height();
        if (button) {
            // The lock rides with the button, so it moves with the slides. Our tiles carry their names along
            // their lower edge, where a corner badge would cover the name: the badge stands over the tile's
            // picture instead, and the whole name stays readable beneath it.
            const double w = button->contents().width(), h = button->contents().height();
            // The right column's tiles are half as tall as the strip's: their names start some 74 below their
            // tops, so a smaller badge stands higher over the picture and ends above the name.
            const bool shortTile = h < kShortTile;
            if (shortTile) lock->setScale(kShortLockScale);
            const double rise = shortTile ? kShortLockRise : kLockRise;
            double x = std::round((w - lock->width()) / 2), y = std::round(h * rise - lock->height() / 2);
            // The lineup's picture is its mini-pitch, right of its name. The coach's texts fill the tile's right
            // (title, name and level down to its foot), so its badge stands over the coach's head.
            if (id == kLineup) x = std::round(w * 0.66 - lock->width() / 2);
            if (id == kCoach && coachHeadBg_) {
                x = std::round(coachHeadBg_->x() + (coachHeadBg_->width() - lock->width()) / 2);
                y = std::round(coachHeadBg_->y() + (coachHeadBg_->height() - lock->height()) / 2);
            }
            lock->setPosition(x, y);
            button->addChild(lock);
            button->contents().setAlpha(0.5);
            button->setScaleWhenDown(1);
        } else if (auto* panel = dynamic_cast<BestPlayerSP*>(control.get())) {
            lock->setPosition(BestPlayerSP::kWidth - lock->width(), BestPlayerSP::kHeight - lock->height());
            panel->addChild(lock);
            panel->setAlpha(0.5);
            panel->setOpenScale(1);
        } else if (parent) {
            lock->setPosition(right - lock->width(), bottom - lock->height());
            parent->addChild(lock);
        }
        clearArr_.push_back(lock);
        locks_[id] = lock.get();
    }
}

// How far a panel still has to slide before it rests.
double MainfaceView::restShift(const DisplayObject* panel) const {
    for (const auto& slide : slides_)
        if (slide.target.get() == panel) return slide.restX - panel->x();
    return 0.0;
}

// The face's lessons come while its panels still slide in: its words are given where they rest. The tiles
// carry their names in their art, along their lower edge (from 60 % of a column tile's height, 75 % of a
// strip tile's); the sign-in and notice tiles and the membership button hold their names beside their icons,
// the bottom bar under them.
std::vector<Rectangle> MainfaceView::labelAreas() {
    std::vector<Rectangle> out;
    for (const auto& child : children()) addTextAreas(*child, restShift(child.get()), out);
    // A tip's pill ("可抽卡", "可鼓舞"), a lock's badge and the main task's red count are labels as a whole, not
    // only their words: a caption over a rim reads as one text over another.
    std::function<void(const DisplayObject&, double)> addTips = [&](const DisplayObject& o, double dx) {
        if (!o.visible() || o.alpha() <= 0) return;
        if (dynamic_cast<const TipsSp*>(&o) || dynamic_cast<const ViewLockIcon*>(&o) || &o == mainTaskBadge_.get()) {
            Rectangle r = o.bounds(this);
            r.x += dx;
            out.push_back(r);
            return;
        }
        if (auto* box = dynamic_cast<const DisplayObjectContainer*>(&o))
            for (const auto& c : box->children()) addTips(*c, dx);
    };
    for (const auto& child : children()) addTips(*child, restShift(child.get()));
    auto name = [&](const ButtonL* control, const DisplayObject* panel, double from) {
        if (!control) return;
        Rectangle r = control->bounds(this);
        r.x += restShift(panel);
        out.push_back({r.x, r.y + r.height * from, r.width, r.height * (1 - from)});
    };
    for (int id : {kCompetitions, kLadder, kActivities, kUnion}) name(control(id), rightColumn_.get(), 0.6);
    for (int id : {kSignIn, kNotices}) name(control(id), rightColumn_.get(), 0);
    if (brioVip_ && brioVip_->visible()) name(brioVip_.get(), nullptr, 0);
    name(dayTaskbtn_.get(), rightColumn_.get(), 0.6);
    for (int id : {MainFaceBtnSp::kDraw, MainFaceBtnSp::kCultivate, MainFaceBtnSp::kEquip})
        name(btnSp_ ? btnSp_->button(id) : nullptr, btnSp_.get(), 0.75);
    for (const auto& p : kBottomBar) name(control(p.id), bottomBar_.get(), 0.55);
    // The featured player's face is read as his name is: a caption over it hides who he is.
    if (bestPlayerSp_ && bestPlayerSp_->teamplayer()) {
        Rectangle r = bestPlayerSp_->bounds(this);
        r.x += restShift(bestPlayerSp_.get());
        out.push_back({r.x, r.y, r.width, std::min(r.height, BestPlayerSP::chinY() * bestPlayerSp_->scaleY())});
    }
    return out;
}

// The face's tiles, buttons and icons where they rest, and the featured player's card, which opens his page.
std::vector<Rectangle> MainfaceView::controlAreas() {
    std::vector<Rectangle> out;
    for (const auto& child : children()) GuideLayer::addControlAreas(*child, this, restShift(child.get()), out);
    if (bestPlayerSp_ && bestPlayerSp_->visible()) {
        Rectangle r = bestPlayerSp_->bounds(this);
        r.x += restShift(bestPlayerSp_.get());
        out.push_back(r);
    }
    return out;
}

std::vector<Rectangle> MainfaceView::pictureAreas() {
    std::vector<Rectangle> out;
    // A share (x, y, width, height) of a control as it rests, each a fraction of its width `w`, its height `h`
    // or the lesser of the two `m`, as the art's recipe lays the icon.
    auto add = [&](const DisplayObject* control, const DisplayObject* panel,
                   const std::function<Rectangle(double w, double h, double m)>& icon) {
        if (!control || !control->visible()) return;
        Rectangle r = control->bounds(this);
        r.x += restShift(panel);
        const Rectangle i = icon(r.width, r.height, std::min(r.width, r.height));
        out.push_back({r.x + i.x, r.y + i.y, i.width, i.height});
    };
    // A feature tile: its white icon, 0.4 of its lesser side, centred across it and standing about 40 % down.
    auto tile = [](double w, double h, double m) {
        return Rectangle{w / 2 - m * 0.2, h * 0.4 - m * 0.22, m * 0.4, m * 0.4};
    };
    for (int id : {kCompetitions, kLadder, kActivities, kUnion}) add(control(id), rightColumn_.get(), tile);
    add(dayTaskbtn_.get(), rightColumn_.get(), tile);
    for (int id : {MainFaceBtnSp::kDraw, MainFaceBtnSp::kCultivate, MainFaceBtnSp::kEquip})
        add(btnSp_ ? btnSp_->button(id) : nullptr, btnSp_.get(), tile);
    // The sign-in and notice buttons: an icon of 0.56 of their height at their left.
    for (int id : {kSignIn, kNotices})
        add(control(id), rightColumn_.get(), [](double, double h, double) {
            return Rectangle{h * 0.28, h * 0.22, h * 0.56, h * 0.56};
        });
    // The bottom bar: a glyph of 0.48 of the button's height, centred above its name.
    for (const auto& p : kBottomBar)
        add(control(p.id), bottomBar_.get(), [](double w, double h, double) {
            return Rectangle{w / 2 - h * 0.24, h * 0.06, h * 0.48, h * 0.48};
        });
    add(maintaskbtn_.get(), rightColumn_.get(), [](double, double, double) { return kTaskPicture; });
    auto whole = [](double w, double h, double) { return Rectangle{0, 0, w, h}; };
    add(coachHeadBg_.get(), coachBtn_.get(), whole);
    add(lineupSp_.get(), lineBtn_.get(), whole);
    return out;
}

std::vector<Rectangle> MainfaceView::lockAreas() {
    std::vector<Rectangle> out;
    std::function<void(const DisplayObject&, double)> add = [&](const DisplayObject& o, double dx) {
        if (!o.visible() || o.alpha() <= 0) return;
        if (dynamic_cast<const ViewLockIcon*>(&o)) {
            Rectangle r = o.bounds(this);
            r.x += dx;
            out.push_back(r);
            return;
        }
        if (auto* box = dynamic_cast<const DisplayObjectContainer*>(&o))
            for (const auto& c : box->children()) add(*c, dx);
    };
    for (const auto& child : children()) add(*child, restShift(child.get()));
    return out;
}

void MainfaceView::giftDot() {
    int claimable = services.claimablePackages ? services.claimablePackages() : 0;
    giftDot_->setVisible(claimable > 0 && gateOpen(kGiftCentre));
}

void MainfaceView::taskUpdate(const EventPayload&) {
    auto& tasks = gm.taskManager;
    if (!tasks) return;
    const TaskVo* current = tasks->getCurrentNainTask();
    std::string picture = mainTaskPic_;
    if (!current) {
        picture = "task_finsh";
    } else if (auto it = tasks->missionDefineData->find(current->missionDefineId);
               it != tasks->missionDefineData->end() && it->second) {
        const TaskDefine& define = *it->second;
        if (define.prams.size() == 2) {
            picture = PictureName::crest(define.prams[0].asInt());
        } else if (define.property == 91 || define.property == 92) {
            picture = "task_" + std::to_string(define.property);
        } else {
            picture = PictureName::crest(players() ? players()->team->logoId : 0);
        }
    }
    // A mission without a definition leaves the picture as it was.
    if (picture != mainTaskPic_ && !picture.empty()) {
        mainTaskPic_ = picture;
        mainTaskImg_->updateTextureByUrl(Config::getLoadResourceUrl(picture));
    }
    int done = tasks->getMainFinshNum();
    mainTaskBadge_->setVisible(done > 0);
    mainTaskNum_->setText(std::to_string(done));

    auto day = tasks->getDayFinshNum();
    dayTaskbtn_->changTexture(UiFactory::texture(day ? "mainshowdaytask" : "mainshowothertask"));
    dayTaskTxt_->setText(day ? std::to_string(day->first) + "/" + std::to_string(day->second) : "");
}

void MainfaceView::update(const EventPayload&) {
    teamCap = computeTeamCap();
    capTxt_->setText(std::to_string(players() ? players()->team->cap : teamCap));
    updateSalary();
    openStatue();
    btnSp_->update();
    giftDot();
    updatePower();
}

void MainfaceView::updateSalary() {
    auto* pm = players();
    if (!pm) return;
    const auto& team = *pm->team;
    salaryTxt_->setText(std::to_string(team.playerSalary) + "/" + std::to_string(team.totalSalaryCap));
    buyxinjinBtn_->setX(salaryTxt_->x() + salaryTxt_->textWidth() + 10);
    buyxinjinBtn_->setVisible(team.selfSalaryCapCount < ConfigCofObj::getBuySalaryCapMaxTimes());
}

void MainfaceView::updatePower(const EventPayload&) {
    auto* pm = players();
    if (!pm) return;
    const auto& stat = *pm->teamStat;
    // The face shows stamina stored above the maximum as the maximum.
    int current = std::min(stat.currentPower(Core::getServerTime()), stat.maxPower);
    powerTxt_->setText(std::to_string(current) + "/" + std::to_string(stat.maxPower));
    // The refresh comes every second; a bar given the same value again would run its fill afresh (a full
    // bar starts over from empty), so it is only given a value that differs from the one it shows.
    const std::pair<int, int> shown{current, stat.maxPower};
    if (shownPower_ == shown) return;
    shownPower_ = shown;
    powerBar_->update(current, stat.maxPower > 0 ? stat.maxPower : 1);
}

void MainfaceView::updateGuide() {
    auto* pm = players();
    if (!pm || pm->team->grade >= kHintGrade || guideArrow_ || !services.hintArrow) return;
    if (services.guideStepCurrent && services.guideStepCurrent()) return;
    guideArrow_ = services.hintArrow(kGuideHint, 1);
    if (!guideArrow_) return;
    // "Tap here to go on with the stages": the hand rests on the competitions tile, the road to the next
    // stage, and its caption lies on that same tile, above the hand: anywhere else on the face it printed
    // over other tiles (under the hand over the activities and union tiles and their badges, to its left
    // across the training and equipment tiles).
    guideArrow_->setPosition(740 + 36, 66 + 250);  // the column at rest: 740, 66
    if (auto* hint = dynamic_cast<DisplayObjectContainer*>(guideArrow_.get()); hint && hint->numChildren() > 1) {
        auto& caption = *hint->childAt(1);
        caption.setScale(kHintCaptionScale);
        caption.setPosition(kHintCaptionX - guideArrow_->x(), kHintCaptionY - guideArrow_->y());
    }
    addChild(guideArrow_);  // above the tiles' lock badges
    // The hint belongs to the face: whatever opens over the face (a screen, a message box, the gains' pop-up)
    // and a lesson on the face hide it until they have gone.
    hintWatch_ = Juggler::main().delayCall(Callback<>(this, &MainfaceView::showHintWhenClear), kHintWatch, 0);
    showHintWhenClear();
}

bool MainfaceView::coveredByPopUp() const {
    if (Alert* alert = Alert::instance(); alert && alert->openStaus()) return true;
    if (gm.flyManager && gm.flyManager->isUp()) return true;
    if (!gm.viewManager) return false;
    const auto& open = gm.viewManager->openScreens();
    auto it = std::find_if(open.begin(), open.end(), [this](const auto& v) { return v.get() == this; });
    if (it == open.end()) return false;
    return std::any_of(std::next(it), open.end(), [](const auto& v) { return v->openState; });
}

void MainfaceView::showHintWhenClear() {
    // A lesson that comes after the hint (one that waited for its notice) has the face to itself.
    const bool lesson = services.guideStepCurrent && services.guideStepCurrent();
    if (guideArrow_) guideArrow_->setVisible(!lesson && !coveredByPopUp());
}

// ---- Version gift ----

void MainfaceView::speActive() {
    auto* pm = players();
    if (!pm || Config::rootUrl.empty()) return;
    std::string serverId = Core::serverId;
    long long teamId = pm->team->teamId;
    if (!LocalStorage::getisActive(serverId, teamId)) return;
    std::string teamText = std::to_string(teamId);
    std::string url =
        rootHost() + ":" + std::to_string(Config::versionGiftPort) + "/portal/portal/get_version_gift" +
        HttpSocket::query({{"teamId", teamText}, {"serverId", serverId}, {"version", Config::gameVersion}});
    // Any reply with text settles it, whatever it says; a failure is asked again at the next build.
    HttpSocket(url, HttpSocket::OnData::unowned([serverId, teamId](const std::string& reply) {
                   if (!reply.empty()) LocalStorage::setisActive(serverId, teamId);
               }));
}

// ---- Online-time gift ----

void MainfaceView::addTimeGift() {
    auto gift = services.onlineGift ? services.onlineGift() : std::nullopt;
    if (!gift || !gift->activity || gift->maxCount) return;
    timeGiftBtn_ = std::make_shared<Sprite>();
    timeGiftBtn_->setName("timeGift");
    timeGiftBtn_->setPivot(40, 35);
    // In the left of the bottom bar's gap, where it covers no tile, drawn smaller: the chat button takes the
    // gap's right (Game::kSpeakerOnFaceX). Its count-down band is as wide as the gift.
    timeGiftBtn_->setPosition(kTimeGiftX, 590);
    timeGiftBtn_->setScale(kTimeGiftScale);
    auto button = UiFactory::creatButton(timeGiftBtn_.get(), 0, 0, UiFactory::texture("mainTimeGift"),
                                         ButtonL::Click(this, &MainfaceView::getReward), {}, kDirect);
    button->setName("timeGiftButton");
    UiFactory::creatImage(timeGiftBtn_.get(), 0, 56, UiFactory::texture("mainTimeGiftBg"), false, 80, 28);
    timeGiftTxt_ = UiFactory::creatTextField(timeGiftBtn_.get(), -8, 56, 96, 28, "", 22, 0xFFFFFF, true, "center");
    timeGiftTxt_->setWordWrap(false);
    addChild(timeGiftBtn_);
    changeTime();
    if (!gift->canGetReward) EventDrive::registerEvent("timer_second", EventHandler(this, &MainfaceView::changeTime));
}

void MainfaceView::showTimeLeft(int seconds) {
    seconds = std::max(0, seconds);
    timeGiftTxt_->setText(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

void MainfaceView::changeTime(const EventPayload&) {
    if (!timeGiftBtn_) return;
    auto gift = services.onlineGift ? services.onlineGift() : std::nullopt;
    if (!gift) return;
    if (gift->canGetReward) {
        EventDrive::removeEvent("timer_second", EventHandler(this, &MainfaceView::changeTime));
        timeGiftBtn_->setAlpha(1);
        timeGiftTxt_->setText("可领取");
        if (!Juggler::main().containsTweens(timeGiftBtn_.get())) {
            Juggler::main()
                .tween(timeGiftBtn_, 0.35)
                ->scaleTo(1.1 * kTimeGiftScale)
                .setReverse(true)
                .setRepeatCount(0)
                .setRepeatDelay(0.1);
        }
        return;
    }
    timeGiftBtn_->setAlpha(0.7);
    showTimeLeft(gift->secondsLeft);
}

void MainfaceView::getReward(const Value&) {
    auto gift = services.onlineGift ? services.onlineGift() : std::nullopt;
    if (!gift) return;
    if (!gift->canGetReward) {
        Alert::show("本次可领取" + std::to_string(gift->fp) + "金币", {}, "ok", "");
        return;
    }
    if (gm.flyManager) gm.flyManager->flyType = 2;
    if (!NetManager::teamService) return;
    std::weak_ptr<MainfaceView> weak = sharedFrom(this);
    // The next gift is stored even when the face has closed meanwhile.
    NetManager::teamService->getCountDownReward(ServiceManager::Reply::unowned([weak](const Value& msg) {
        const Value& next = msg["rsp"]["countDown"];
        if (services.replaceOnlineGift) services.replaceOnlineGift(next);
        if (auto face = weak.lock(); face && face->openState) face->afterClaim(next);
    }));
}

void MainfaceView::afterClaim(const Value&) {
    if (!timeGiftBtn_) return;
    Juggler::main().removeTweens(timeGiftBtn_.get());
    timeGiftBtn_->setScale(kTimeGiftScale);
    EventDrive::registerEvent("timer_second", EventHandler(this, &MainfaceView::changeTime));
    auto gift = services.onlineGift ? services.onlineGift() : std::nullopt;
    if (!gift || gift->maxCount || !gift->activity) {
        timeGiftBtn_->setVisible(false);
        EventDrive::removeEvent("timer_second", EventHandler(this, &MainfaceView::changeTime));
        return;
    }
    changeTime();
}

// ---- Slides and lights ----

void MainfaceView::playOpenEffect() {
    if (!openState) return;
    setTouchable(true);
    for (const auto& s : slides_) {
        Juggler::main().removeTweens(s.target.get());
        Juggler::main()
            .tween(s.target, kSlideSeconds, Transition::EaseOutBack)
            ->moveTo(s.restX, s.target->y())
            .setDelay(s.openDelay);
    }
}

bool MainfaceView::panelsAtRest() const {
    return std::all_of(slides_.begin(), slides_.end(), [](const Slide& s) { return s.target->x() == s.restX; });
}

bool MainfaceView::panelsAway() const {
    return std::all_of(slides_.begin(), slides_.end(), [](const Slide& s) { return s.target->x() == s.offX; });
}

void MainfaceView::startLights() {
    beamCycle_ = Juggler::main().delayCall(Callback<>(this, &MainfaceView::playBeams), 3.6, 0);
    Juggler::main().delayCall(Callback<>(this, &MainfaceView::playBeams), 0.1);
}

void MainfaceView::playBeams() {
    // Each beam sweeps across in three legs, growing toward the end, and hides when it has crossed.
    struct Leg {
        double seconds, x, scale;
    };
    const Leg legs[2][3] = {{{1.0, 380, 1.0}, {0.48, 620, 1.15}, {1.5, 1136, 1.4}},
                            {{0.98, 760, 1.0}, {0.34, 520, 1.15}, {1.65, -240, 1.4}}};
    for (int i = 0; i < 2; ++i) {
        auto beam = beams_[i];
        Juggler::main().removeTweens(beam.get());
        beam->setScale(1);
        beam->setPosition(i == 0 ? -240 : 1136, 0);
        beam->setVisible(true);
        auto first = Juggler::main().tween(beam, legs[i][0].seconds);
        first->moveTo(legs[i][0].x, 0).scaleTo(legs[i][0].scale);
        auto second = std::make_shared<Tween>(beam, legs[i][1].seconds);
        second->moveTo(legs[i][1].x, 0).scaleTo(legs[i][1].scale);
        auto third = std::make_shared<Tween>(beam, legs[i][2].seconds);
        third->moveTo(legs[i][2].x, 0).scaleTo(legs[i][2].scale);
        third->onComplete(Callback<>::bind(beam, [b = beam.get()] { b->setVisible(false); }));
        second->setNextTween(third);
        first->setNextTween(second);
    }
}

void MainfaceView::stopTweens() {
    for (auto& o : clearTweenArr_) Juggler::main().removeTweens(o.get());
    if (mailDot_) Juggler::main().removeTweens(mailDot_.get());
    if (timeGiftBtn_) Juggler::main().removeTweens(timeGiftBtn_.get());
    for (const auto& s : slides_) Juggler::main().removeTweens(s.target.get());
}

void MainfaceView::close() {
    if (closed_) return BaseView::close();
    closed_ = true;
    stopTweens();
    if (coachHead_) coachHead_->clear();
    if (lineupSp_) lineupSp_->removeFromParent(true);
    for (auto* timer : {&waitGuideTime_, &hintWatch_, &openTimer_, &leaveTimer_, &beamCycle_}) {
        if (*timer) Juggler::main().remove(timer->get());
        timer->reset();
    }
    EventDrive::removeEvent("timer_second", EventHandler(this, &MainfaceView::updatePower));
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &MainfaceView::update));
    EventDrive::removeEvent(TaskManager::UPDATE_TASKLIST, EventHandler(this, &MainfaceView::taskUpdate));
    EventDrive::removeEvent("EVENT_GIFTS_UPDATE", EventHandler(this, &MainfaceView::update));
    if (mainTaskImg_) mainTaskImg_->clear();
    EventDrive::removeEvent("timer_second", EventHandler(this, &MainfaceView::changeTime));
    BaseView::close();
}

}  // namespace dugout
