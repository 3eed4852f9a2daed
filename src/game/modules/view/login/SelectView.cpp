/*
 * Shows the chosen server and lets the player change it or log in to it. The choice lives in the
 * select manager's myServerInfo; initView() and onServerSelected() copy it to current_, write it
 * to the session through applyServer() and redraw it. Picking happens in another view, which is
 * heard through SELECT_SERVER_EVENT, so the handler stays registered from initView() until
 * close(). onEnter() then decides from current_ whether the login may go out.
 */
#include "game/modules/view/login/SelectView.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/net/NetManager.h"
#include "game/utils/LocalStorage.h"
#include "net/ServiceManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/data/Json.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

constexpr std::string_view kPickAServer = "请选择登录服务器";
constexpr std::string_view kMaintained = "服务器正在维护";
constexpr std::string_view kFull = "此服务器已爆满，请稍后进入";
constexpr std::string_view kPickAnother = "选择其他服务器";

}  // namespace

SelectView::SelectView() : BaseView(UIType::SELECT_VIEW) {
    setName("select");
    addAtlas("LoginResource");
    isDestroyAts = true;
}

void SelectView::initView() {
    auto& assets = AssetManager::main();
    addChild(std::make_shared<Image>(assets.getTexture("loginImg1")));
    auto logo = std::make_shared<Image>(assets.getTexture("gamelogo"));
    logo->setPosition((1136 - logo->width()) / 2, 60);
    addChild(logo);

    TextFormat format;
    format.style.size = 20;
    addChild(std::make_shared<TextField>(300, 28, "ver:" + Config::gameVersion, format));
    // children().back() is the version text only because it was added just before; a child added
    // in between would be moved instead.
    children().back()->setPosition(Core::leftEdge(12), 640 - 36);

    addServerButton();
    auto enter = Button::create(assets.getTexture("entergamebtn"));
    enter->setName("enter");
    enter->setPosition((1136 - enter->width()) / 2, 440);
    enter->onTriggered.add(Callback<>(this, &SelectView::onEnter));
    addChild(enter);

    EventDrive::registerEvent(SelectManager::SELECT_SERVER_EVENT, EventHandler(this, &SelectView::onServerSelected));
    // A known last server is taken over at once, so the player can enter without choosing.
    // Otherwise current_ stays null and the list opens by itself.
    if (gm.selectManager && gm.selectManager->myServerInfo) {
        current_ = gm.selectManager->myServerInfo;
        applyServer(*current_);
        showServer();
    } else {
        openServerList();
    }
}

void SelectView::addServerButton() {
    auto& assets = AssetManager::main();
    auto button = Button::create(assets.getTexture("selectbgimg"));
    button->setName("server");
    button->setPosition((1136 - button->width()) / 2, 330);
    serverStatus_ = std::make_shared<Image>(assets.getTexture("sqstatu_1"));
    serverStatus_->setPosition(40, (button->height() - serverStatus_->height()) / 2);
    button->contents().addChild(serverStatus_);
    TextFormat format;
    format.style.size = 30;
    format.hAlign = HAlign::Center;
    format.autoScale = true;
    format.wordWrap = false;
    // The name starts at 80 and is 160 narrower than the button, which leaves 80 on either side:
    // the text is centred on the button and clear of the status icon at the left.
    serverName_ = std::make_shared<TextField>(button->width() - 160, button->height(), "点击选择服务器", format);
    serverName_->setPosition(80, 0);
    button->contents().addChild(serverName_);
    button->onTriggered.add(Callback<>(this, &SelectView::openServerList));
    addChild(button);
}

void SelectView::onServerSelected(const EventPayload&) {
    // The event carries no server that is used here; the choice is read from the manager, so it
    // must be set there before the event is sent.
    if (!openState || !gm.selectManager || !gm.selectManager->myServerInfo) return;
    current_ = gm.selectManager->myServerInfo;
    applyServer(*current_);
    showServer();
}

void SelectView::applyServer(const ServerInfoVO& server) {
    // The config field is itself JSON held as text, so it needs a parse of its own after the
    // list's.
    auto config = json::parse(server.config);
    Config::login_ip = server.addr;
    Config::login_port = server.port;
    Core::serverId = server.id;
    LocalStorage::setServerId(server.id);
    Config::message_type = config.value["message_type"].asInt();
    Config::payBaseUrl = config.value["payBaseUrl"].asString();
    // An existing service manager holds its own copy of the message type, which has to follow the
    // change of server.
    if (NetManager::serviceManager) NetManager::serviceManager->messageType = Config::message_type;
}

// Needs current_ to be set; both callers assign it first.
void SelectView::showServer() {
    serverName_->setText(current_->name);
    auto icon = AssetManager::main().getTexture("sqstatu_" + std::to_string(current_->runStatus));
    // A runStatus that has no picture leaves the former icon standing.
    if (icon) serverStatus_->setTexture(icon);
}

// Maintenance is tested before fullness, so a server that is both reports maintenance. Both boxes
// offer the server list, and sendUseName() is reached only when neither applies.
void SelectView::onEnter() {
    auto& login = gm.loginManager;
    if (!login) return;
    auto another = Callback<>(this, &SelectView::openServerList);
    if (!current_) {
        login->tell(std::string(kPickAServer));
        openServerList();
    } else if (current_->isMaintained()) {
        login->ask(std::string(kMaintained), std::string(kPickAnother), another);
    } else if (current_->isFull()) {
        login->ask(std::string(kFull), std::string(kPickAnother), another);
    } else {
        login->sendUseName();
    }
}

void SelectView::openServerList() {
    if (gm.viewManager) gm.viewManager->openView(UIType::BRIO_SELECT_VIEW, false);
}

void SelectView::close() {
    // The handler is built from the same object and method as at registration, so that it names
    // the same entry.
    EventDrive::removeEvent(SelectManager::SELECT_SERVER_EVENT, EventHandler(this, &SelectView::onServerSelected));
    BaseView::close();
}

}  // namespace dugout
