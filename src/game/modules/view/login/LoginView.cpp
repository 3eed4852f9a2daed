#include "game/modules/view/login/LoginView.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/login/SelectManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextInput.h"
#include "platform/text/Utf8.h"

namespace dugout {
namespace {

constexpr TextId kBadAccountName{102981};
constexpr std::string_view kBuildPlaceholder = "XXXBUILDXXX";

// Characters outside the basic plane (emoji and the like) cannot be part of an account name.
std::string withoutEmoji(const std::string& text) {
    std::string out;
    for (char32_t c : utf8::decode(text)) {
        if (c <= 0xFFFF) out += utf8::encode(c);
    }
    return out;
}

}  // namespace

LoginView::LoginView() : BaseView(UIType::LOGIN) {
    setName("login");
    addAtlas("LoginResource");
    isDestroyAts = true;
}

void LoginView::initView() {
    addBackdrop();
    addDevelopmentLogin();
    addVersionTexts();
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

void LoginView::addVersionTexts() {
    TextFormat format;
    format.style.size = 24;
    if (Config::BUILD_VER != kBuildPlaceholder) {
        format.hAlign = HAlign::Right;
        auto build = std::make_shared<TextField>(400, 30, Config::BUILD_VER, format);
        build->setPosition(1136 - 410, 8);
        addChild(build);
    }
    format.hAlign = HAlign::Left;
    format.style.size = 20;
    auto version = std::make_shared<TextField>(300, 28, "ver:" + Config::gameVersion, format);
    version->setPosition(12, 640 - 36);
    addChild(version);
}

bool LoginView::acceptName(const std::string& typed) {
    std::size_t chars = utf8::length(typed);
    if (chars == 0 || chars > kMaxNameChars) {
        auto& login = GameManager::getInstance().loginManager;
        if (login && login->toast) login->toast(LanguageBag::getWords(kBadAccountName));
        return false;
    }
    Core::userName = withoutEmoji(typed);
    Core::passWord = Config::developmentSign;
    return true;
}

void LoginView::onDevelopmentLogin() {
    if (!acceptName(nameInput_->text())) return;
    if (gm.selectManager) gm.selectManager->goSelect();
}

}  // namespace dugout
