#include "game/modules/view/login/LoginView.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/sdk/SDKManger.h"
#include "game/utils/LocalStorage.h"
#include "net/FilterEmoji.h"
#include "net/HttpSocket.h"
#include "platform/assets/AssetManager.h"
#include "platform/data/Json.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextInput.h"
#include "platform/text/Utf8.h"

namespace dugout {
namespace {

constexpr TextId kBadAccountName{102981};
constexpr std::string_view kBuildPlaceholder = "XXXBUILDXXX";

}  // namespace

LoginView::LoginView() : BaseView(UIType::LOGIN) {
    setName("login");
    addAtlas("LoginResource");
    isDestroyAts = true;
}

void LoginView::initView() {
    addBackdrop();
    const int edition = Config::PLATFORM_ID;
    bool platformEdition = edition == Config::PLATFORM_HV_AND || edition == Config::PLATFORM_HV_IOS ||
                           edition == Config::PLATFORM_OSTREL_VN_AND || edition == Config::PLATFORM_OSTREL_VN_IOS ||
                           edition == Config::PLATFORM_OSTREL_TH_AND || edition == Config::PLATFORM_OSTREL_TH_IOS;
    if (platformEdition)
        addPlatformLogin(edition);
    else
        addDevelopmentLogin();
    addVersionTexts();
    if (!Config::rootUrl.empty()) {
        HttpSocket(Config::rootUrl + "/game/data/get_msgs", HttpSocket::OnData(this, &LoginView::onLoginNotice));
    }
}

void LoginView::onLoginNotice(const std::string& text) {
    auto parsed = json::parse(text);
    const Value& first = parsed.value["msgs"][std::size_t{0}];
    if (!parsed || !first.isObject()) return;  // no notice today
    if (gm.noticeManager) gm.noticeManager->noticeUrl = first["targetURL"].asString();
    // The notice page opens over this screen only where the game has a screen for it.
    if (first["isActive"].asBool() && gm.viewManager && gm.viewManager->isRegistered(UIType::WEB_NOTICE_VIEW)) {
        gm.viewManager->openView(UIType::WEB_NOTICE_VIEW, false);
    }
}

void LoginView::addBackdrop() {
    auto& assets = AssetManager::main();
    addChild(std::make_shared<Image>(assets.getTexture("loginImg1")));
    auto logo = std::make_shared<Image>(assets.getTexture("gamelogo"));
    logo->setPosition((1136 - logo->width()) / 2, 60);
    addChild(logo);
}

void LoginView::addDevelopmentLogin() {
    auto field = std::make_shared<Quad>(420, 64, 0x101d36);
    field->setAlpha(0.85);
    field->setPosition((1136 - 420) / 2.0, 320);
    addChild(field);

    TextFormat format;
    format.style.size = 40;
    format.hAlign = HAlign::Center;
    format.wordWrap = false;
    nameInput_ = std::make_shared<TextInput>(400, 60, format);
    nameInput_->setMaxChars(kMaxNameChars);
    nameInput_->setPrompt("输入账号");
    nameInput_->setName("name");
    nameInput_->setPosition((1136 - 400) / 2.0, 322);
    if (!Core::userName.empty())
        nameInput_->setText(Core::userName);
    else if (Config::debug)
        nameInput_->setText(Config::developmentAccount);
    addChild(nameInput_);

    auto enter = Button::create(AssetManager::main().getTexture("withbriofriend"));
    enter->setName("enter");
    enter->setPosition((1136 - enter->width()) / 2, 410);
    enter->onTriggered.add(Callback<>(this, &LoginView::onDevelopmentLogin));
    addChild(enter);
}

void LoginView::addPlatformLogin(int edition) {
    // A successful platform login goes on to the server list by itself.
    auto& assets = AssetManager::main();
    auto brio = Button::create(assets.getTexture("withbriofriend"));
    brio->setName("brio");
    brio->onTriggered.add(Callback<>::bind(this, [] {
        if (auto& sdk = GameManager::getInstance().sdkManger) sdk->brioLogin();
    }));
    if (edition != Config::PLATFORM_HV_IOS) {
        brio->setPosition((1136 - brio->width()) / 2, 410);
        addChild(brio);
        return;
    }
    auto guest = Button::create(assets.getTexture("quickLoginBtn"));
    guest->setName("guest");
    guest->onTriggered.add(Callback<>::bind(this, [] {
        if (auto& sdk = GameManager::getInstance().sdkManger) sdk->guestLogin();
    }));
    constexpr double kGap = 60;
    double left = (1136 - guest->width() - kGap - brio->width()) / 2;
    guest->setPosition(left, 410);
    brio->setPosition(left + guest->width() + kGap, 410);
    addChild(guest);
    addChild(brio);
}

void LoginView::addVersionTexts() {
    TextFormat format;
    format.style.size = 24;
    if (Config::BUILD_VER != kBuildPlaceholder) {
        format.hAlign = HAlign::Right;
        auto build = std::make_shared<TextField>(400, 30, Config::BUILD_VER, format);
        // Both texts keep to the edges of what is seen of the game: the screen's edges on a narrow screen, the
        // game area's on a wide one (never out in the bars beside it).
        build->setName("build");
        build->setPosition(Core::rightEdge(1136 - 410), 4);
        addChild(build);
    }
    format.hAlign = HAlign::Left;
    format.style.size = 20;
    auto version = std::make_shared<TextField>(300, 28, "ver:" + Config::gameVersion, format);
    version->setName("version");
    // Along the top, as the build stands at the right: a web notice opened over this screen stands its frame
    // from the top edge's strip to the foot, and leaves room for both above it.
    version->setPosition(Core::leftEdge(12), 6);
    addChild(version);
}

bool LoginView::acceptName(const std::string& typed) {
    std::size_t chars = utf8::length(typed);
    if (chars == 0 || chars > kMaxNameChars) {
        if (auto& login = GameManager::getInstance().loginManager) login->tell(LanguageBag::getWords(kBadAccountName));
        return false;
    }
    Core::userName = FilterEmoji::filterEmoji(typed);
    Core::passWord = Config::developmentSign;
    // Kept as the player typed it; the box fills itself from the session's name, not from here.
    LocalStorage::setUserName(typed);
    return true;
}

void LoginView::onDevelopmentLogin() {
    if (!acceptName(nameInput_->text())) return;
    if (gm.selectManager) gm.selectManager->goSelect();
}

}  // namespace dugout
