#include "game/modules/view/guide/GuideManager.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/guide/GuideCofObj.h"
#include "game/modules/view/guide/OpenFunView.h"
#include "game/modules/view/guide/layer/GuideArrow2.h"
#include "game/modules/view/guide/layer/GuideLayer.h"
#include "game/modules/view/mainface/MainfaceView.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/playerTraining/AdvancedEffectFrame.h"
#include "game/modules/view/transfer/TranferEffect.h"
#include "game/utils/LocalStorage.h"
#include "platform/assets/AssetManager.h"

namespace dugout {
namespace {

constexpr int kLiveMatch = 108;
constexpr int kMainFace = 100;
constexpr int kFriendlyGroup = 12;
// Above this grade the tutorial has nothing left to show.
constexpr int kLastGuideGrade = GuideManager::kLessonsDoneGrade;
constexpr int kFirstMatchStep = 2000;
constexpr const char* kAtlas = "guideResource";

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void GuideManager::install() {
    ScreenHooks::guideDestroy = [this] { destroy(); };
    ScreenHooks::guideCloseView = [this](int viewId) { closeView(viewId); };
    ScreenHooks::guideOpenFun = [this] { openFun(); };
    ScreenHooks::guideUpdateGuide = [this](int viewId) { updateGuide(viewId); };
    ScreenHooks::guideSetCurrentStep = [this](int group, bool destroyAfter) { setCurrentStep(group, destroyAfter); };
    ScreenHooks::guideViewId = [this] { return curGuideData ? curGuideData->viewId : 0; };
    ScreenHooks::guideAnnounced = [](int featureId) { return contains(COMPLETE_OPENFUN, featureId); };
    ScreenHooks::screenExists = [this](int viewId) { return gm.viewManager && gm.viewManager->isRegistered(viewId); };
    // The main face's announcements go by the club's grade.
    if (!ScreenHooks::teamGrade) ScreenHooks::teamGrade = [this] { return grade(); };
    // The draw and the upgrade effects send a player in the middle of their lesson back to the main face.
    TranferEffect::currentGuideId = [this] { return isStartGuide ? curGuideId : 0; };
    AdvancedEffectFrame::currentGuideId = [this] { return isStartGuide ? curGuideId : 0; };
    auto& links = PKLinks::get();
    links.guideComplete = [](int group) { return isComplete(group); };
    links.startDefendGuide = [this] { return startDefendGuide(); };
    links.startShootGuide = [this] { startShootGuide(); };
    links.startAddspeedGuide = [this] { startAddspeedGuide(); };
    links.startJumpGuide = [this] { startJumpGuide(); };
    links.isPkGuideing = [this](int type) { return isPkGuideing(type); };
    links.overPkGuide = [this] { overPkGuide(); };
    links.setCurrentStep = [this](int group) { setCurrentStep(group); };
    links.nextGuide = [this](int group) { nextGuide(group); };
    // The main face's hint for new clubs, and the competition hub's lesson marked done from the face.
    auto& face = MainfaceView::services;
    face.guideStepCurrent = [this] { return curGuideData != nullptr; };
    face.completeGuideGroup = [this](int group) { setCurrentStep(group); };
    face.hintArrow = [](int hint, int direction) -> std::shared_ptr<DisplayObject> {
        loadPictures();
        auto arrow = std::make_shared<GuideArrow2>();
        arrow->init(hint, direction);
        return arrow;
    };
}

GuideManager::~GuideManager() {
    ScreenHooks::guideDestroy = nullptr;
    ScreenHooks::guideCloseView = nullptr;
    ScreenHooks::guideOpenFun = nullptr;
    ScreenHooks::guideUpdateGuide = nullptr;
    ScreenHooks::guideSetCurrentStep = nullptr;
    ScreenHooks::guideViewId = nullptr;
    ScreenHooks::guideAnnounced = nullptr;
    ScreenHooks::screenExists = nullptr;
    ScreenHooks::teamGrade = nullptr;
    MainfaceView::services.guideStepCurrent = nullptr;
    MainfaceView::services.completeGuideGroup = nullptr;
    MainfaceView::services.hintArrow = nullptr;
    TranferEffect::currentGuideId = nullptr;
    AdvancedEffectFrame::currentGuideId = nullptr;
    auto& links = PKLinks::get();
    links.guideComplete = [](int) { return true; };
    links.startDefendGuide = [] { return false; };
    links.startShootGuide = [] {};
    links.startAddspeedGuide = [] {};
    links.startJumpGuide = [] {};
    links.isPkGuideing = [](int) { return false; };
    links.overPkGuide = [] {};
    links.setCurrentStep = [](int) {};
    links.nextGuide = [](int) {};
}

int GuideManager::grade() const {
    return gm.playerManager && gm.playerManager->team ? gm.playerManager->team->grade : 0;
}

std::string GuideManager::teamName() const {
    return gm.playerManager && gm.playerManager->team ? gm.playerManager->team->teamName : std::string();
}

bool GuideManager::isComplete(int group) {
    return contains(COMPLETE_GUIDE, group);
}

bool GuideManager::announcing() const {
    return openFunView && openFunView->openState;
}

void GuideManager::startGuide() {
    GuideCofObj::init();
    loadPictures();
    COMPLETE_GUIDE = LocalStorage::complete_guide(teamName());
    // The friendly-match lesson is offered again at every login.
    std::erase(COMPLETE_GUIDE, kFriendlyGroup);
    if (grade() < kLastGuideGrade) {
        isStartGuide = true;
        if (guideLayer) guideLayer->clear();
        guideLayer = std::make_shared<GuideLayer>();
        guideLayer->onTapStep = [this](int guideId) { nextGuide(guideId); };
    }
    if (grade() < GuideCofObj::lastOpenLevel) {
        if (openFunView && openFunView->openState) closeAnnouncement(false);
        openFunView = std::make_shared<OpenFunView>();
        openFunView->onClosed = [this] { onAnnouncementClosed(); };
    }
}

// The overlay and the announcements draw on their own atlas, which stays loaded for the session.
void GuideManager::loadPictures() {
    auto& assets = AssetManager::main();
    if (assets.getTextureAtlas(kAtlas)) return;
    assets.enqueue(Config::localPath(Config::getViewResourceUrl(kAtlas)));
    assets.enqueue(Config::localPath(Config::getViewResourceUrlXML(kAtlas)));
    // A load under way takes the files with it; otherwise they are read now, before any step shows.
    if (!assets.loading()) assets.loadQueueNow();
}

// The single place where the tutorial meets the client's own set of screens: a step whose chain goes on
// to a screen that is not built would leave its mask pointing at nothing.
bool GuideManager::leadsNowhere(const GuideCofData& step) const {
    if (!ScreenHooks::isScreenBuilt(step.viewId)) return true;
    if (step.guideId == 0) return false;
    for (auto it = GuideCofObj::dataHash.upper_bound(step.id); it != GuideCofObj::dataHash.end(); ++it) {
        const auto& next = *it->second;
        if (next.guideId != step.guideId) continue;
        return next.viewId != step.viewId && !ScreenHooks::isScreenBuilt(next.viewId);
    }
    return false;
}

void GuideManager::updateGuide(int viewId) {
    if (!isStartGuide || isOpenFun || announcing() || viewId == kLiveMatch) return;
    // A lesson waits while another screen stands over its own (a start-up pop-up, a dialog, a screen still
    // loading): its mask would hold that screen's buttons while its target lies under it. It comes back when
    // the last of them closes.
    if (coveredByAnother(viewId)) {
        heldBack_ = viewId;
        if (curGuideData && curGuideData->viewId == viewId) clearOverlay();
        return;
    }
    heldBack_ = 0;
    curGuideData.reset();
    for (const auto& [id, step] : GuideCofObj::dataHash) {
        if (id >= kFirstMatchStep) break;
        if (step->viewId != viewId || isComplete(step->guideId)) continue;
        if (!step->anyGrade() && step->level != grade()) continue;
        if (leadsNowhere(*step)) continue;
        curGuideData = step;
        curGuideId = id;
        break;
    }
    if (curGuideData && waitsForAnnouncement(*curGuideData)) {
        curGuideData.reset();
        return;
    }
    if (curGuideData) {
        if (curGuideData->showFunBtn != 0 && gm.viewManager && gm.viewManager->isOpenView(kMainFace)) {
            if (auto face = std::dynamic_pointer_cast<MainfaceView>(gm.viewManager->getView(kMainFace)))
                face->gotoThirdthById(curGuideData->showFunBtn);
        }
        show(curGuideData);
    } else {
        destroy();
    }
}

// A grade's lessons come after what opens them: first the level-up banner, then the notice of the feature
// a lesson teaches, then the lesson. A face lesson asked for by a screen (a task closing, the pop-ups after
// login ending) before the club's level-up has shown, or before its feature was announced, plays the banner
// or the notice instead; each of them asks for the lesson again when it ends.
bool GuideManager::waitsForAnnouncement(const GuideCofData& step) {
    // Only the main face's lessons wait: the banner and the notices show over the face (a notice opens it),
    // and after a match the banner waits for the way back to it.
    if (step.viewId != kMainFace) return false;
    auto& players = gm.playerManager;
    if (players && players->upTeamFlag) {
        players->upTeamFlag = false;
        clearOverlay();
        players->playLevelUpEffect([this] { openFun(); });
        return true;
    }
    auto due = dueAnnouncement();
    if (!due) return false;
    bool teaches = false;
    for (const auto& [id, other] : GuideCofObj::dataHash) {
        if (other->guideId != step.guideId || id >= kFirstMatchStep) continue;
        teaches = teaches || other->viewId == due->id || other->showFunBtn == due->id;
    }
    if (!teaches) return false;
    clearOverlay();
    openFun();
    return true;
}

std::shared_ptr<OpenFunCofData> GuideManager::dueAnnouncement() const {
    std::shared_ptr<OpenFunCofData> taken;
    auto level = GuideCofObj::funOpenLevel.find(grade());
    if (level == GuideCofObj::funOpenLevel.end() || !openFunView) return taken;
    for (int id : level->second) {
        if (contains(COMPLETE_OPENFUN, id) || !ScreenHooks::isScreenBuilt(id)) continue;
        auto data = GuideCofObj::funOpenData[id];
        if (data->frontGuid != 0) {
            if (!isComplete(data->frontGuid)) continue;
            return data;
        }
        // Without a front group a later feature of the grade may still take its place.
        taken = data;
    }
    return taken;
}

void GuideManager::show(const std::shared_ptr<GuideCofData>& step) {
    if (guideLayer) guideLayer->update(step);
}

void GuideManager::nextGuide(int guideId) {
    if (!isStartGuide) return;
    if (guideId == GuideCofObj::GUIDE_ADDSPEED && curGuideData && curGuideData->id == GuideCofObj::GUIDE_ADDSPEED) {
        if (gm.pkManager && gm.pkManager->pkCenter) gm.pkManager->pkCenter->cancelAddspeedAndJumpGuide();
        clearOverlay();
        return;
    }
    int current = gm.viewManager ? gm.viewManager->curOpenViewId : 0;
    if (!curGuideData || curGuideData->viewId != current) {
        clearOverlay();
        return;
    }
    auto it = GuideCofObj::dataHash.find(curGuideData->id + 1);
    if (it == GuideCofObj::dataHash.end() || it->second->viewId != current) {
        clearOverlay();
        return;
    }
    // A next step of another grade waits; the one showing stays.
    if (!it->second->anyGrade() && it->second->level != grade()) return;
    curGuideData = it->second;
    curGuideId = it->first;
    show(curGuideData);
}

void GuideManager::complete(int group) {
    if (isComplete(group)) return;
    COMPLETE_GUIDE.push_back(group);
    LocalStorage::setComplete_guide(teamName(), COMPLETE_GUIDE);
}

void GuideManager::setCurrentStep(int value, bool destroy) {
    if (!isStartGuide) return;
    complete(value);
    if (destroy) clearOverlay();
}

// The screens opened after `viewId`'s and still open stand over it, or soon will; all of them do when it is
// not open itself.
bool GuideManager::coveredByAnother(int viewId) const {
    if (!gm.viewManager) return false;
    const auto& open = gm.viewManager->openScreens();
    auto it = std::find_if(open.begin(), open.end(), [&](const auto& v) { return v->viewId == viewId; });
    it = it == open.end() ? open.begin() : std::next(it);
    return std::any_of(it, open.end(), [&](const auto& v) { return v->openState && v->viewId != viewId; });
}

void GuideManager::closeView(int viewId) {
    if (!isStartGuide) return;
    if (heldBack_ != 0 && heldBack_ != viewId && gm.viewManager && gm.viewManager->isOpenView(heldBack_) &&
        !coveredByAnother(heldBack_)) {
        updateGuide(heldBack_);
        return;
    }
    if (!curGuideData || curGuideData->viewId != viewId) return;
    // Only the overlay goes: an announcement showing stays (a screen opening is what closes it).
    releaseHeldMatch();
    clearOverlay();
}

void GuideManager::clearOverlay() {
    if (guideLayer) guideLayer->clear();
}

void GuideManager::destroy() {
    if (!isStartGuide) return;
    releaseHeldMatch();
    clearOverlay();
    if (announcing()) closeAnnouncement(true);
}

// The speed-up and skip hints hold the match still until they are answered. A screen that opens over the
// match takes the hint away, and with it the only way the match would go on: the match goes on at once.
void GuideManager::releaseHeldMatch() {
    if (!guideLayer || !guideLayer->step()) return;
    const int id = guideLayer->step()->id;
    if (id != GuideCofObj::GUIDE_ADDSPEED && id != GuideCofObj::GUIDE_JUMP && id != GuideCofObj::GUIDE_JUMP + 1) return;
    if (currentGuidePkType == PK_GUIDE_ADDSPEED) currentGuidePkType = PK_GUIDE_NONE;
    if (gm.pkManager && gm.pkManager->pkCenter) gm.pkManager->pkCenter->cancelAddspeedAndJumpGuide();
}

void GuideManager::teardown() {
    clearOverlay();
    if (announcing()) closeAnnouncement(false);
    isOpenFun = false;
    currentGuidePkType = PK_GUIDE_NONE;
}

void GuideManager::closeAnnouncement(bool nextPass) {
    if (!nextPass) {
        auto onClosed = std::move(openFunView->onClosed);
        openFunView->onClosed = nullptr;
        openFunView->close();
        openFunView->onClosed = std::move(onClosed);
        return;
    }
    openFunView->close();
}

void GuideManager::onAnnouncementClosed() {
    isOpenFun = false;
    openFun();
}

void GuideManager::openFun() {
    if (grade() > kLastGuideGrade) {
        clearOverlay();
        curGuideData.reset();
        isStartGuide = false;
        return;
    }
    if (!isStartGuide || (gm.viewManager && gm.viewManager->isOpenView(kLiveMatch))) return;
    // A pass under way (the main face it opens asks for one too) or an announcement showing asks for the
    // next pass itself when it ends.
    if (isOpenFun || announcing()) return;
    if (auto taken = dueAnnouncement()) {
        isOpenFun = true;
        COMPLETE_OPENFUN.push_back(taken->id);
        Game* game = gm.word ? gm.word : Game::instance();
        if (game) game->lockWord(true);
        if (guideLayer) guideLayer->setVisible(false);
        if (gm.viewManager && !gm.viewManager->isOpenView(kMainFace)) gm.viewManager->openView(kMainFace);
        openFunView->openNewFun(taken);
        if (game) game->lockWord(false);
        return;
    }
    if (!guideLayer) return;
    isOpenFun = false;
    if (gm.entry.showDayReward && gm.entry.showDayReward()) return;
    updateGuide(gm.viewManager ? gm.viewManager->curOpenViewId : 0);
}

bool GuideManager::startPkGuide(int stepId, int group, int type) {
    if (!isStartGuide || !guideLayer || isComplete(group)) return false;
    auto it = GuideCofObj::dataHash.find(stepId);
    if (it == GuideCofObj::dataHash.end()) return false;
    curGuideData = it->second;
    if (type != PK_GUIDE_NONE) currentGuidePkType = type;
    show(curGuideData);
    complete(group);
    return true;
}

bool GuideManager::startDefendGuide() {
    return startPkGuide(GuideCofObj::GUIDE_DEFEND, GuideCofObj::GUIDE_DEFEND, PK_GUIDE_DEFEND);
}

bool GuideManager::startShootGuide() {
    return startPkGuide(GuideCofObj::GUIDE_SHOOT, GuideCofObj::GUIDE_SHOOT, PK_GUIDE_SHOOT);
}

bool GuideManager::startAddspeedGuide() {
    return startPkGuide(GuideCofObj::GUIDE_ADDSPEED, GuideCofObj::GUIDE_ADDSPEED, PK_GUIDE_ADDSPEED);
}

bool GuideManager::startJumpGuide() {
    return startPkGuide(GuideCofObj::GUIDE_JUMP, GuideCofObj::GUIDE_JUMP, PK_GUIDE_NONE);
}

bool GuideManager::isPkGuideing(int type) const {
    return isStartGuide && currentGuidePkType == type;
}

void GuideManager::overPkGuide() {
    if (!isStartGuide) return;
    currentGuidePkType = PK_GUIDE_NONE;
    clearOverlay();
}

}  // namespace dugout
