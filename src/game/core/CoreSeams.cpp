#include "game/core/CoreSeams.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Dialogs.h"
#include "game/core/DoActive.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/effect/TeamUpEffect.h"
#include "game/gameConfigData/PackageCenterCofObj.h"
#include "game/load/AssetsUpdateManager.h"
#include "game/load/InitManager.h"
#include "game/manager/ChatManager.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/SoundManager.h"
#include "game/manager/SystemUtil.h"
#include "game/manager/TaskManager.h"
#include "game/modules/DataModules/PackageCenter.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alertWithTallo/ShareNbCard.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/equipChange/EquipChangeView.h"
#include "game/modules/view/equipListView/EquipListView.h"
#include "game/modules/view/gameguid/GameGuidView.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/login/Loading.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/modules/view/notice/NoticeMoveFace.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/playerTraining/PlayersTrainingView.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/modules/view/teamplayer/TeamplayerListView.h"
#include "game/modules/view/wordCircuit/WordCircuitView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/sdk/HVSDK.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/UiSound.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/utils/GoViewUtil.h"
#include "net/ServiceManager.h"

namespace dugout {

namespace {

constexpr const char* kLevelUpSound = "team_level_up";

void toast(const std::string& text) {
    UpClew::addClew(text);
}

bool isMuted(int kind) {
    auto it = Alert::noClewHash.find(kind);
    return it != Alert::noClewHash.end() && it->second == 1;
}

void offer(PlayerManager::Offer o) {
    auto onOk = o.onOk ? Callback<>::unowned(std::move(o.onOk)) : Callback<>();
    Alert::show(o.text, onOk, o.okText.empty() ? "ok" : o.okText, o.cancelText.empty() ? "cancel" : o.cancelText,
                o.kind);
}

void openView(int viewId) {
    if (auto& views = GameManager::getInstance().viewManager) views->openView(viewId);
}

// Every coupon "+" and recharge button buys coupons the way of the running edition.
void recharge() {
    if (auto& sdk = GameManager::getInstance().sdkManger) sdk->recharge();
}

// Whether the level just reached has a level gift waiting in the gift table.
bool hasLevelGift(int grade) {
    return std::any_of(PackageCenterCofObj::dataHash.begin(), PackageCenterCofObj::dataHash.end(), [&](const auto& p) {
        return p && p->type == PackageCenter::TYPE_GRADE_PACKAGE && p->limitGrade == grade;
    });
}

void installDialogs() {
    Dialogs::toast = toast;
    Dialogs::alert = [](const AlertRequest& r) {
        auto onOk = r.onOk ? Callback<>::unowned(r.onOk) : Callback<>();
        auto onCancel = r.onCancel ? Callback<>::unowned(r.onCancel) : Callback<>();
        std::string cancel = r.withCancel ? (r.cancelLabel.empty() ? "cancel" : r.cancelLabel) : "";
        if (r.hAlign) Alert::hAlign = r.hAlign;
        Alert::show(r.text, onOk, r.okLabel.empty() ? "ok" : r.okLabel, cancel, 0, r.closeOnOk,
                    r.fontName.empty() ? "SimHei" : r.fontName, onCancel);
    };
    Dialogs::alertOpen = [] { return Alert::instance() && Alert::instance()->openStaus(); };
}

void installPlayerPorts(GameManager& gm) {
    auto& ports = gm.playerManager->ports;
    ports.toast = toast;
    ports.alert = offer;
    ports.isMuted = isMuted;
    ports.openShop = [](int propId) {
        if (auto& store = GameManager::getInstance().storeManager) store->openStore(propId);
    };
    ports.recharge = recharge;
    ports.openView = openView;
    ports.lastOpenViewId = [] {
        auto& views = GameManager::getInstance().viewManager;
        return views ? views->lastOpenViewId : UIType::MAIN_FACE;
    };
    ports.playLevelUp = [](std::function<void()> onFinish) {
        auto& gm = GameManager::getInstance();
        const auto& team = *gm.playerManager->team;
        auto overlay = TeamUpEffect::create(
            {team.grade, gm.playerManager->oldTotalSalaryCap, team.totalSalaryCap, hasLevelGift(team.grade)},
            onFinish ? Callback<>::unowned(std::move(onFinish)) : Callback<>());
        overlay->setPosition(568, 320);
        if (gm.word) gm.word->addChild(overlay);
        overlay->playMC();
        if (gm.soundManager) gm.soundManager->playSound(kLevelUpSound);
    };
}

void installManagerPorts(GameManager& gm) {
    gm.equipManager->ports.toast = toast;
    gm.equipManager->ports.alert = offer;
    gm.equipManager->ports.isMuted = isMuted;
    gm.equipManager->ports.openWear = [](int cardId) { EquipChangeView::showById(cardId); };
    PlayersTrainingView::showEquipList = [](const PlayersTrainingView::Card& card) { EquipListView::show(card); };
    gm.friendManager->ports.toast = toast;
    gm.chatManager->ports.toast = toast;
    gm.chatManager->ports.addSpeaker = [](const std::string& name, const std::string& content) {
        auto& notices = GameManager::getInstance().noticeManager;
        if (notices && notices->moveNoticeFace) notices->moveNoticeFace->addSpeaker(name, content);
    };
    gm.chatManager->ports.getPkData = [](const Value&) {
        if (auto& pk = GameManager::getInstance().pkManager) pk->getPkData();
    };
    gm.taskManager->ports.setFlyType = [](int flyType) {
        if (auto& fly = GameManager::getInstance().flyManager) fly->flyType = flyType;
    };
    gm.taskManager->ports.exec = [](const std::string& navigation) { GoViewUtil::exec(navigation); };
}

void installRoutes(GameManager& gm) {
    gm.circuitManager->ports.teamStat = []() -> const TeamStat* {
        auto& players = GameManager::getInstance().playerManager;
        return players ? players->teamStat.get() : nullptr;
    };
    std::weak_ptr<CircuitManager> circuits = gm.circuitManager;
    std::weak_ptr<LegendManager> legends = gm.legendManager;
    GoViewUtil::routes.showCurCircuit = [circuits] {
        if (auto c = circuits.lock()) c->showCurCircuit();
    };
    GoViewUtil::routes.inCircuitByType = [circuits](int type) {
        if (auto c = circuits.lock()) c->inCircuitByType(type);
    };
    GoViewUtil::routes.inEctype = [legends](int copy) {
        if (auto l = legends.lock()) l->inEctype(copy);
    };
    GoViewUtil::routes.setStopFbIndex = [legends](int stage) {
        if (auto l = legends.lock()) l->stopFbIndex = stage;
    };
    GoViewUtil::routes.circuitFBSchedule = [] {
        auto& players = GameManager::getInstance().playerManager;
        return players ? players->teamStat->circuitFBSchedule : 0;
    };
    GoViewUtil::routes.lookOwnTeamInfo = [] {
        auto& players = GameManager::getInstance().playerManager;
        if (players) players->lookTeamInfo(players->team->teamId, UIType::MAIN_FACE);
    };
    // The game guide's entries that open the world circuit on a tab or the squad list in a mode.
    GameGuidView::routes.worldCircuitTab = [](int tab) { WordCircuitView::lastOpenTag = tab; };
    GameGuidView::routes.squadListMode = [](int mode) { TeamplayerListView::nextHandlerId = mode; };
}

// The match result's share button and the new-card offer's share through the platform bridge's target
// picker, and show only where the player may share (not as the iOS edition's guest).
void installSharing(GameManager& gm) {
    auto mayShare = [] {
        auto& sdk = GameManager::getInstance().sdkManger;
        return !sdk || sdk->notGuestState(false);
    };
    ShareNbCard::canShare = mayShare;
    ShareNbCard::share = [] {
        if (auto& sdk = GameManager::getInstance().sdkManger) sdk->share(true);
    };
    if (!gm.pkManager) return;
    gm.pkManager->routes.notGuest = mayShare;
    gm.pkManager->routes.share = [] {
        if (auto& sdk = GameManager::getInstance().sdkManger) sdk->share(true, 1, true);
    };
}

}  // namespace

// The shared top bar reads the club record of the player manager, flies gains in unless the fly-in layer
// holds them back, celebrates a level-up that the experience flight finds, and its logo opens the club's
// card with no view of its own to go back to.
void CoreSeams::installTeamBar() {
    auto& bar = TeamInfoFace::services;
    bar.team = []() -> std::optional<TeamRecord> {
        auto& players = GameManager::getInstance().playerManager;
        if (!players || !players->team || players->team->teamId == 0) return std::nullopt;
        const auto& t = *players->team;
        return TeamRecord{t.teamId, t.teamName, t.logoId, t.grade, t.fp, t.fk, t.exp, std::max(t.maxExp, 1)};
    };
    bar.recharge = recharge;
    bar.showShopProp = [](int propId) {
        if (auto& store = GameManager::getInstance().storeManager) store->openStore(propId);
    };
    bar.lookTeamInfo = [](int teamId) {
        if (auto& players = GameManager::getInstance().playerManager) players->lookTeamInfo(teamId);
    };
    bar.flyDeferred = [] {
        auto& fly = GameManager::getInstance().flyManager;
        return fly && fly->flyType == TaskManager::FLY_TYPE_REWARD;
    };
    bar.takeLevelUp = [] {
        auto& players = GameManager::getInstance().playerManager;
        if (!players || !players->upTeamFlag) return false;
        players->upTeamFlag = false;
        return true;
    };
    bar.playLevelUp = [](const Callback<>& finish) {
        if (auto& players = GameManager::getInstance().playerManager)
            players->playLevelUpEffect([finish] {
                if (finish) finish();
            });
    };
    bar.openFun = Callback<>::unowned([] {
        if (auto& guide = GameManager::getInstance().guideManager) guide->openFun();
    });
}

void CoreSeams::install(GameManager& gm) {
    installDialogs();
    installTeamBar();
    installPlayerPorts(gm);
    installManagerPorts(gm);
    installRoutes(gm);
    installSharing(gm);
    // What the publisher's SDK knows of the device: its memory, which marks a weak device, and its
    // advertising id, which the team login sends on the iOS publisher edition. Where the SDK is not in the
    // build the memory is unknown (the screen-size test decides) and the id is empty.
    Config::deviceMemory = [] {
        try {
            return HVSDK::getInstance().totalMemory();
        } catch (const SdkError&) {
            return -1.0;
        }
    };
    gm.initManager->ports.advertisingId = [] {
        try {
            return HVSDK::getInstance().getIDFA();
        } catch (const SdkError&) {
            return std::string();
        }
    };
    UiSound::setPlayer([](const std::string& name) {
        if (auto& sound = GameManager::getInstance().soundManager) sound->playSound(name);
    });
    // The memory sweep at every screen close frees the URL pictures that no image shows any more.
    SystemUtil::imageCacheSweep = [] { ImageLAssets::GC(); };
    // The asset-list fetch waits for the loading screen to be ready.
    AssetsUpdateManager::onLoadingReady = [](const std::shared_ptr<BaseView>& view, Callback<> fetch) {
        auto loading = std::dynamic_pointer_cast<Loading>(view);
        if (!loading || loading->isInit) {
            fetch();
        } else {
            loading->initOverFun = std::move(fetch);
        }
    };
    // Back from the background with the socket gone, the session ends unless the player is still
    // logging in.
    DoActive::onReturn = [] {
        auto& views = GameManager::getInstance().viewManager;
        for (int id : {UIType::SELECT_VIEW, UIType::LOADING, UIType::LOGIN}) {
            if (views && views->isOpenView(id)) return;
        }
        if (NetManager::serviceManager && !NetManager::serviceManager->connected()) NetManager::closeServer(true);
    };
}

}  // namespace dugout
