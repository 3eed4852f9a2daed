#include "game/modules/view/login/PlayerSelectAlert.h"

#include "game/core/Config.h"
#include "game/core/Game.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

constexpr TextId kCancel{100355};
constexpr TextId kDefaultTitle{101472};
constexpr std::string_view kLogin = "登录";
constexpr std::string_view kPrompt = "请选择登录球队";
constexpr double kPanelWidth = 710;
constexpr double kPanelHeight = 485;
constexpr double kRowHeight = 46;
constexpr double kButtonWidth = 330;
constexpr double kListWidth = 640;
constexpr int kListHeight = 185;
// A drag comes to rest on a whole number of these steps.
constexpr int kListStep = 180;

TextFormat blackText(float size, bool bold = false, HAlign align = HAlign::Left) {
    TextFormat f;
    f.style.size = size;
    f.style.color = 0x000000;
    f.style.bold = bold;
    f.hAlign = align;
    f.wordWrap = false;
    f.autoScale = true;
    return f;
}

std::shared_ptr<Button> wideButton(const std::string& texture, std::shared_ptr<TextField>& label, std::uint32_t color) {
    auto& assets = AssetManager::main();
    auto button = Button::create(Texture::fromColor(static_cast<int>(kButtonWidth), 72, 0x00000000));
    auto skin = std::make_shared<Scale3Image>(assets.getTexture(texture), 24, 32);
    skin->setSize(kButtonWidth, 72);
    button->contents().addChildAt(skin, 0);
    auto format = blackText(32, true, HAlign::Center);
    format.style.color = color;
    label = std::make_shared<TextField>(kButtonWidth, 72, "", format);
    label->setY(-10);  // the middle of the face, above the button's lip
    button->setLabel(label);
    return button;
}

// The rows' pictures lie in the server screen's atlas. The chooser may come after that screen has closed
// and let go of it (a club made on the creation screen, on an account that now has two): it reads the
// atlas itself then, before any row is made.
void loadRowPictures() {
    constexpr std::string_view kAtlas = "LoginResource";
    auto& assets = AssetManager::main();
    if (assets.getTextureAtlas(kAtlas)) return;
    assets.enqueue(Config::localPath(Config::getViewResourceUrl(kAtlas)));
    assets.enqueue(Config::localPath(Config::getViewResourceUrlXML(kAtlas)));
    // A load under way takes the files with it; otherwise they are read now.
    if (!assets.loading()) assets.loadQueueNow();
}

}  // namespace

void PlayerSelectAlertData::clear() {
    okBtnLable.clear();
    cancelBtnLable.clear();
    title.clear();
    okHandler = nullptr;
    cancelHandler = nullptr;
}

PlayerSelectItem::PlayerSelectItem(const Value& team) : teamId(team["teamId"].asInt()) {
    auto& assets = AssetManager::main();
    auto band = std::make_shared<Quad>(631, 42, 0xFFFFFF);
    band->setAlpha(0.3);
    addChild(band);
    highlight_ = std::make_shared<Image>(assets.getTexture("selectplayer_bg"));
    highlight_->setVisible(false);
    addChild(highlight_);
    radio_ = std::make_shared<Image>(assets.getTexture("radioDefalut"));
    radio_->setPosition(12, 6);
    addChild(radio_);
    const std::pair<std::string, double> columns[] = {{team["lastServerId"].asString(), 200},
                                                      {team["teamName"].asString(), 200},
                                                      // The chooser's column writes "Lv12", undotted.
                                                      {"Lv" + team["grade"].asString(), 120}};
    double x = 60;
    for (const auto& [text, width] : columns) {
        auto field = std::make_shared<TextField>(width, 42, text, blackText(32));
        field->setPosition(x, 0);
        addChild(field);
        x += width + 20;
    }
    setName("team" + std::to_string(teamId));
}

void PlayerSelectItem::setSelected(bool selected) {
    highlight_->setVisible(selected);
    radio_->setTexture(AssetManager::main().getTexture(selected ? "blueCircle" : "radioDefalut"));
}

PlayerSelectAlert& PlayerSelectAlert::instance() {
    static auto* alert = new std::shared_ptr<PlayerSelectAlert>();
    // A chooser disposed with the display tree of an earlier start of the game would show without answering.
    if (!*alert || (*alert)->isDisposed()) *alert = std::make_shared<PlayerSelectAlert>();
    return **alert;
}

void PlayerSelectAlert::build() {
    built_ = true;
    setName("chooser");
    auto& assets = AssetManager::main();
    auto dim = std::make_shared<Quad>(1136, 640, 0x000000);
    dim->setAlpha(0.6);
    addChild(dim);  // swallows every touch meant for the screens below

    // The standard dialog, its title written as every dialog's is; the pale band behind the buttons fills the
    // foot of the well, inset from its rim so that the rim's rounded corners show.
    panel_ = UiFactory::creatNewViewBg1(*this, kPanelWidth, kPanelHeight);
    const double bandY = dialog::buttonY(kPanelHeight) - 14, bandX = dialog::kWellX + 4;
    dialog::band(*panel_, bandX, bandY, kPanelWidth - dialog::kWellX - dialog::kWellRight - 8,
                 kPanelHeight - dialog::kWellFoot - 4 - bandY, 0xFFFFFF, 0.5);
    title_ = dialog::title(*panel_, kPanelWidth, "");
    auto prompt = prompt_ =
        std::make_shared<TextField>(kPanelWidth - 80, 52, std::string(kPrompt), blackText(40, false, HAlign::Center));
    prompt->setPosition(40, dialog::kWellY + 4);
    panel_->addChild(prompt);

    closeBtn_ = Button::create(assets.getTexture("containerclosebtn"));
    closeBtn_->setName("close");
    closeBtn_->setPosition(kPanelWidth - 70, 6);
    closeBtn_->onTriggered.add(Callback<>(this, &PlayerSelectAlert::close));
    panel_->addChild(closeBtn_);

    ok_ = wideButton("buttonImg2", okLabel_, 0xFFFFFF);
    ok_->setName("ok");
    ok_->onTriggered.add(Callback<>(this, &PlayerSelectAlert::onOk));
    panel_->addChild(ok_);
    cancel_ = wideButton("buttonImg1", cancelLabel_, 0x000000);
    cancel_->setName("cancel");
    cancel_->onTriggered.add(Callback<>(this, &PlayerSelectAlert::onCancel));
    panel_->addChild(cancel_);
    addChild(panel_);
}

void PlayerSelectAlert::show(const std::string& title, const Value& dataObj, std::function<void()> okCallBack,
                             const std::string& okLable, const std::string& cancelLable, int id, bool isClose,
                             std::function<void()> cancelBack, bool isShowCloseBtn) {
    if (!built_) build();
    data.clear();
    data.title = title.empty() ? LanguageBag::getWords(kDefaultTitle) : title;
    data.okBtnLable = okLable == "ok" ? std::string(kLogin) : okLable;
    data.cancelBtnLable = cancelLable == "cancel" ? LanguageBag::getWords(kCancel) : cancelLable;
    data.id = id;
    data.isClose = isClose;
    data.dataObj = dataObj;
    data.cancelHandler = std::move(cancelBack);
    data.okHandler = okCallBack ? std::move(okCallBack) : [this] { defOkHandler(); };

    title_->setText(data.title);
    okLabel_->setText(data.okBtnLable);
    cancelLabel_->setText(data.cancelBtnLable);
    ok_->setVisible(!data.okBtnLable.empty());
    cancel_->setVisible(!data.cancelBtnLable.empty());
    const double buttonsY = dialog::buttonY(kPanelHeight);
    if (ok_->visible() && cancel_->visible()) {
        cancel_->setPosition(kPanelWidth / 2 - kButtonWidth - 10, buttonsY);
        ok_->setPosition(kPanelWidth / 2 + 10, buttonsY);
    } else {
        ok_->setPosition((kPanelWidth - kButtonWidth) / 2, buttonsY);
    }
    closeBtn_->setVisible(isShowCloseBtn);

    if (list_) list_->removeFromParent(true);
    _itemList.clear();
    loadRowPictures();
    // Four rows show at a time; an account with more clubs drags the column to reach the others.
    list_ = ScrollSprint::create(kListWidth, kListHeight, false, 0, 0, -1, -1, false);
    list_->setName("list");
    list_->setPosition((kPanelWidth - 631) / 2, 150);
    list_->setScrollSize(kListStep);
    list_->addClickFunction<PlayerSelectItem>(Callback<DisplayObject&>::bind(this, [this](DisplayObject& o) {
        if (auto* row = dynamic_cast<PlayerSelectItem*>(&o)) select(row->teamId);
    }));
    for (const auto& team : dataObj.elements()) {
        auto row = std::make_shared<PlayerSelectItem>(team);
        row->setPosition(0, static_cast<double>(_itemList.size()) * kRowHeight);
        list_->addItem(row);
        _itemList.push_back(row);
    }
    // Above the band and the prompt, below the buttons.
    panel_->addChildAt(list_, panel_->childIndex(prompt_.get()) + 1);
    if (!_itemList.empty()) select(_itemList.front()->teamId);

    openStaus = true;
    if (Game* game = Game::instance()) game->addChild(sharedFrom(this));
    panel_->setScale(0);
    Juggler::main().tween(panel_, 0.2, Transition::EaseOutBack)->scaleTo(1);
}

void PlayerSelectAlert::select(int teamId) {
    selectId = teamId;
    for (const auto& row : _itemList) row->setSelected(row->teamId == teamId);
}

void PlayerSelectAlert::close() {
    if (list_) list_->clear(true, true);
    _itemList.clear();
    openStaus = false;
    removeFromParent();
}

void PlayerSelectAlert::defOkHandler() {
    if (enterGame) enterGame(selectId);
}

void PlayerSelectAlert::onOk() {
    auto handler = data.okHandler;
    if (data.isClose) close();
    if (handler) handler();
}

void PlayerSelectAlert::onCancel() {
    auto handler = data.cancelHandler;
    if (data.isClose) close();
    if (handler) handler();
    close();
}

}  // namespace dugout
