#include "game/core/AphoneGame.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Dialogs.h"
#include "game/core/DoActive.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/manager/SystemUtil.h"
#include "game/sdk/HVSDK.h"
#include "game/sdk/OstrelSDK.h"
#include "game/sdk/ProviderNotice.h"
#include "game/sdk/SdkSettings.h"
#include "game/sdk/SimulatedPublisherExtension.h"
#include "game/sdk/SimulatedRegionalExtension.h"
#include "game/utils/LocalStorage.h"
#include "launcher/Logo.h"
#include "platform/anim/Clock.h"
#include "platform/anim/Juggler.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/io/Files.h"
#include "platform/io/IoReactor.h"
#include "platform/native/RemoteNotifications.h"

namespace dugout {
namespace {

constexpr TextId kLeaveGame{50000121};

AppDescriptor readDescriptor(const ModuleHost& host) {
    AppDescriptor d;
    auto parsed = json::parse(host.descriptorText);
    if (!parsed) {
        log::error("AphoneGame", "the application descriptor does not read: {}", parsed.error);
        return d;
    }
    const Value& v = parsed.value;
    d.id = v["id"].asString();
    d.description = v["description"].asString();
    d.versionNumber = v["versionNumber"].asString();
    d.publicKey = v["publicKey"].asString();
    if (host.edition >= 0) d.description = std::to_string(host.edition);
    return d;
}

// What the runtime reports as the operating system, for the system type the host runs as.
const char* osNameFor(int systemType) {
    switch (systemType) {
        case Core::SYSTEMTYPE_IOS: return "iPhone OS";
        case Core::SYSTEMTYPE_ANDROID: return "Android Linux";
        default: return "Windows desktop";
    }
}

}  // namespace

AphoneGame::AphoneGame(const ModuleHost& host) : host_(host), app_(*host.app) {}

AphoneGame::~AphoneGame() {
    HVSDK::reset();
    OstrelSDK::reset();
    HVSDK::useExtensions(nullptr);
    OstrelSDK::useExtensions(nullptr);
    RemoteNotifications::main().supportedNotificationStyles.clear();
    RemoteNotifications::main().simulatedToken.clear();
}

void AphoneGame::start() {
    log::setLevel(host_.verbose ? log::Level::Debug : log::Level::Info);
    app_.setFrameRate(30);
    app_.stage().setColor(0x000000);
    auto logo = std::make_shared<Logo>(host_.install / "assets/buildAssets/bitmap", app_.stage().stageWidth(),
                                       app_.stage().stageHeight());
    app_.overlay().addChild(logo);
    logo->start();
    Juggler::main().delayCall(Callback<>(this, &AphoneGame::init), 2.0);
}

void AphoneGame::init() {
    if (game_) return;
    doActive_ = std::make_shared<DoActive>(app_);
    doActive_->listen();
    app_.stage().addEventListener(Event::kKeyDown, EventListener(this, &AphoneGame::onKeyDown));
    // Sockets, downloads and sound report only from here, once a frame.
    app_.onFrame.add(Callback<double>(this, &AphoneGame::onFrame));

    Core::applyMetrics(static_cast<int>(app_.stage().stageWidth()), static_cast<int>(app_.stage().stageHeight()));
    Config::setInstallDirectory(host_.install);
    Config::setStorageDirectory(host_.storage);
    Config::init(readDescriptor(host_), osNameFor(host_.systemType), host_.webRoot);
    if (host_.versionGiftPort > 0) Config::versionGiftPort = host_.versionGiftPort;
    Core::setLocalClock([] { return Clock::main().millis(); });
    // The settings are named by the application id, so they are opened once the descriptor is read.
    if (!host_.settings.empty()) {
        LocalStorage::open(host_.settings, Config::gameAppId);
        SystemUtil::documentsDirectory = host_.settings / "documents";
    }

    installExtensions();

    placeFrameBars();
    game_ = Game::create(app_);
    app_.root().addChild(game_);
    game_->start();
    // The launch is the first of the application's invoke events; the platform's SDK listens by now.
    app_.invoke(host_.invokeArguments);
}

void AphoneGame::installExtensions() {
    if (auto parsed = json::parse(host_.descriptorText)) SdkSettings::apply(parsed.value["sdk"]);
    // ./play hands the key it gave its sandbox through the environment, so that no key is kept on disk.
    if (const char* key = std::getenv("DUGOUT_PROVIDER_KEY"); key && *key) SdkSettings::providerKey = key;
    // This build carries no publisher's SDK: the editions that log in, pay or download through one get a
    // stand-in that answers the same way. Every Android package downloads its updates through the
    // publisher's extension, whatever its edition.
    const int edition = Config::PLATFORM_ID;
    bool publisherEdition = edition == Config::PLATFORM_HV_AND || edition == Config::PLATFORM_HV_IOS;
    if (publisherEdition || Core::systemType == Core::SYSTEMTYPE_ANDROID) {
        publisher_ = std::make_shared<SimulatedPublisherExtension>();
        // Its provider tells the pay server that handed out the order.
        publisher_->confirmPurchase = [](const Value& order) { ProviderNotice::send(Config::payBaseUrl, order); };
        extensions_.add(publisher_);
    }
    if (edition == Config::PLATFORM_OSTREL_VN_AND || edition == Config::PLATFORM_OSTREL_VN_IOS ||
        edition == Config::PLATFORM_OSTREL_TH_AND || edition == Config::PLATFORM_OSTREL_TH_IOS) {
        regional_ = std::make_shared<SimulatedRegionalExtension>();
        regional_->confirmPurchase = [](const Value& order) { ProviderNotice::send(Config::rootUrl, order); };
        extensions_.add(regional_);
    }
    if (edition == Config::PLATFORM_HV_IOS) {
        // The iOS edition subscribes to remote notifications; the stand-in device offers every style.
        auto& push = RemoteNotifications::main();
        push.supportedNotificationStyles = {"alert", "badge", "sound"};
        push.simulatedToken = "5F3A9C0D7E21B4468A0C3F5D9E7B1A2C4D6E8F0A1B3C5D7E9F0A2B4C6D8E0F1A";
    }
    HVSDK::useExtensions(&extensions_);
    OstrelSDK::useExtensions(&extensions_);
}

void AphoneGame::placeFrameBars() {
    if (Core::viewOffy <= 0) return;
    auto bytes = files::read(host_.install / "assets/buildAssets/bitmap/frameBg.png");
    auto texture = bytes ? Texture::fromBytes(*bytes) : nullptr;
    if (!texture) {
        log::missing("texture", "frameBg");
        return;
    }
    ScreenMetrics m = Core::computeMetrics(Core::fullScreenWidth, Core::fullScreenHeight);
    for (int i = 0; i < 2; ++i) {
        auto bar = std::make_shared<Image>(texture);
        bar->setScale(Core::scale);
        double barHeight = bar->height();
        bar->setPosition(0, i == 0 ? m.viewportY - barHeight : Core::fullScreenHeight - m.viewportY);
        app_.overlay().addChild(bar);
    }
}

void AphoneGame::onKeyDown(Event& event) {
    auto* key = event.as<KeyboardEvent>();
    if (!key || key->keyCode() != KeyboardEvent::kBackKey) return;
    event.stopImmediatePropagation();
    event.preventDefault();
    // Before the managers exist, or without a message box to ask with, the game leaves at once.
    if (!GameManager::getInstance().viewManager || !Dialogs::alert) {
        app_.quit();
        return;
    }
    // One box is on show at a time: asking to leave over a box that waits for its answer would take away
    // its way on (the disconnect box's way back to the login screen), and leave the player on a bare stage.
    if (Dialogs::alertOpen && Dialogs::alertOpen()) return;
    AlertRequest box;
    box.text = LanguageBag::getWords(kLeaveGame);
    box.onOk = [] { SystemUtil::closeApp(); };
    box.withCancel = true;
    Dialogs::showAlert(box);
}

void AphoneGame::onFrame(double) {
    IoReactor::poll();
}

}  // namespace dugout
