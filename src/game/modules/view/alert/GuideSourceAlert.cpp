/*
 * Shows where a footballer or his fragments can be had and leads to the stage picked. Two dialogs,
 * one per kind, are made on first use and kept in file-level pointers, to which the static classes
 * at the end forward. showWith stores the request in showData, builds the fixed widgets on the
 * first showing, then replaces the card and the source rows and puts the dialog on the root.
 * Buttons come back through onBottom or onSource, and closeNow drops the card and rows but keeps
 * the panel for the next showing.
 */
#include "game/modules/view/alert/GuideSourceAlert.h"

#include "game/core/Config.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/effect/EffectUtile.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/modules/DataModules/Circuit.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/wordCircuit/WordCircuitView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/utils/GoViewUtil.h"

namespace dugout {

namespace {
constexpr int kCareerLead = 108021, kLegendLead = 90000018, kCancel = 100355;
constexpr double kW = 710, kH = 485;
constexpr double kRowGap = 55;
// The source buttons keep within their 55-pixel rows, and the bottom pair side by side within the panel's
// well, above its lower edge: 300 pixels each rather than 330, which would run over the well's sides.
constexpr double kSourceScale = 0.72, kSourceW = 380;
constexpr double kButtonW = 300, kButtonInset = 47, kButtonY = kH - 114;
// The rows that fit between the top of the card and the bottom buttons; more scroll.
constexpr double kSourcesH = 5 * kRowGap;

struct KindTexts {
    // title and ok are language ids for the labels used when the caller gives none; marketPanel is
    // the value the default OK puts into GuideSourceAlert::marketPanel.
    int title, ok, marketPanel;
};
KindTexts textsOf(GuideSourceAlert::Kind kind) {
    return kind == GuideSourceAlert::Kind::Player ? KindTexts{90000025, 90000027, 1} : KindTexts{90000026, 90000028, 2};
}
// The source rows: a player's drops or his fragments'.
const std::vector<int>& sourcesOf(GuideSourceAlert::Kind kind, const Player& p) {
    return kind == GuideSourceAlert::Kind::Player ? p.playerProduce : p.chipProduce;
}
}  // namespace

void GuidePlayerAlertData::clear() {
    okBtnLable.clear();
    cancelBtnLable.clear();
    title.clear();
    content.clear();
    okHandler.reset();
    cancelHandler.reset();
}

GuideSourceAlert::GuideSourceAlert(Kind kind) : kind_(kind) {
    setName(kind == Kind::Player ? "guidePlayer" : "guideFragment");
}

std::string GuideSourceAlert::sourceLabel(int circuitId) {
    auto it = Circuit::circuitData.find(circuitId);
    // A null entry counts as a missing stage. The empty result tells showWith to leave that row
    // without a button.
    if (it == Circuit::circuitData.end() || !it->second) return {};
    const Circuit& stage = *it->second;
    // Ids from LEGEND_BLOCK upwards are legend stages and lower ones career stages; goToSource
    // splits them at the same point, so the two must change together.
    if (circuitId >= Circuit::LEGEND_BLOCK) return "   " + LanguageBag::getWords(kLegendLead) + "-" + stage.clubName;
    const auto& names = WordCircuitView::nameArr();
    // Types count from 1, so type 1 takes names[0]. With three names, type 5 takes names[2], and
    // so does a type of 0 or less.
    const int type = stage.circuitType;
    // Types past the named list (the later super circuits) show the last name the list holds.
    std::string league = type >= 1 && type <= static_cast<int>(names.size())
                             ? names[static_cast<std::size_t>(type - 1)]
                             : (names.empty() ? std::string() : names.back());
    return "   " + LanguageBag::getWords(kCareerLead) + "-" + league + "-" + stage.clubName;
}

void GuideSourceAlert::goToSource(int circuitId) {
    auto& gm = GameManager::getInstance();
    if (circuitId < Circuit::LEGEND_BLOCK) {
        if (gm.circuitManager) gm.circuitManager->inCircuitById(circuitId);
        return;
    }
    // The hub is also the way out when there is no legend manager to ask.
    if (gm.legendManager && gm.legendManager->isCanopenFb(circuitId)) {
        GoViewUtil::gotoFbById(circuitId);
    } else if (gm.viewManager) {
        gm.viewManager->openView(UIType::LEGEND_VIEW);
    }
}

// Runs once per dialog, from the first showWith. Title and button labels start empty because each
// showing sets them again.
void GuideSourceAlert::build() {
    built_ = true;
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    panel_ = UiFactory::creatNewViewBg1(*this, kW, kH);
    UiFactory::creatQuad(panel_.get(), 39, kButtonY - 4, kW - 78, 80, 0.12, 0x1b2f52);
    title_ = dialog::title(*panel_, kW, "");
    auto close = UiFactory::creatButton(panel_.get(), kW - 60, 10, UiFactory::texture("closeBtn"),
                                        Callback<const Value&>::bind(this, [this] { closeNow(); }));
    close->setName("guide_close");
    closeBtn_ = close;
    okBtn_ = UiFactory::creatScale3Button(panel_.get(), 0, kButtonY, "buttonImg2",
                                          Callback<int>(this, &GuideSourceAlert::onBottom), kButtonW, "", 1, 0xFFFFFF,
                                          -10, 28);
    okBtn_->setName("guide_ok");
    cancelBtn_ = UiFactory::creatScale3Button(panel_.get(), 0, kButtonY, "buttonImg1",
                                              Callback<int>(this, &GuideSourceAlert::onBottom), kButtonW, "", 0,
                                              0x1B2F52, -10, 28);
    cancelBtn_->setName("guide_cancel");
    sources_ = ScrollSprint::create(400, static_cast<int>(kSourcesH), false, 0, 0, -1, -1, false);
    sources_->setPosition(270, 104);
    panel_->addChild(sources_);
}

void GuideSourceAlert::buildCard() {
    // showWith can run while the dialog is still open, so the card of the previous showing goes
    // before its pointer is overwritten.
    releaseCard();
    const Player* p = showData.dataObj.get();
    if (!p) return;
    std::shared_ptr<DisplayObject> card;
    if (kind_ == Kind::Player) {
        // The catalogue's card of the player, at 0.4 of its size.
        playerPanel = NewPlayerCardPanel::borrow();
        playerPanel->setTeamPlayer(DataModules::TeamPlayer::getTeamPlayerByPlayerId(p->playerId));
        playerPanel->setScale(0.4);
        card = playerPanel;
    } else {
        fragmentPanel = FragmentPanel::create(*p, 1);
        fragmentPanel->setScale(182 / 150.0);
        card = fragmentPanel;
    }
    // The card is for looking at only and takes no touches.
    card->setTouchable(false);
    card->setPosition(60, 104);
    panel_->addChild(card);
}

// Called before each new card and on each close, so it must cope with either pointer, or both,
// being empty. Resetting them makes a repeated call do nothing.
void GuideSourceAlert::releaseCard() {
    if (playerPanel) playerPanel->dispose();
    if (fragmentPanel) fragmentPanel->dispose();
    playerPanel.reset();
    fragmentPanel.reset();
}

void GuideSourceAlert::showWith(const std::string& title, const std::shared_ptr<Player>& player,
                                const Callback<>& okCallBack, const std::string& okLable,
                                const std::string& cancelLable, int id, bool isClose, const Callback<>& cancelBack,
                                bool showCloseBtn) {
    const KindTexts texts = textsOf(kind_);
    isShowCloseBtn = showCloseBtn;
    showData.clear();
    openStaus = true;
    showData.okBtnLable = okLable == "ok" ? LanguageBag::getWords(texts.ok) : okLable;
    showData.cancelBtnLable = cancelLable == "cancel" ? LanguageBag::getWords(kCancel) : cancelLable;
    // The panel number is copied into the lambda because texts is a local that is gone by the time
    // the button is pressed. A caller's own handler replaces this one entirely, and marketPanel
    // then stays as it was.
    showData.okHandler = okCallBack ? okCallBack : Callback<>::bind(this, [panel = texts.marketPanel] {
        auto& gm = GameManager::getInstance();
        if (gm.viewManager) gm.viewManager->openView(UIType::TRANSFER_VIEW);
        GuideSourceAlert::marketPanel = panel;
    });
    showData.cancelHandler = cancelBack;
    showData.isClose = isClose;
    showData.id = id;
    showData.title = title.empty() ? LanguageBag::getWords(texts.title) : title;
    showData.dataObj = player;
    // The widgets used from here on exist only after build, so it has to come before the first
    // setText.
    if (!built_) build();
    title_->setText(showData.title);
    okBtn_->setText(showData.okBtnLable);
    cancelBtn_->setText(showData.cancelBtnLable);
    for (auto* b : {okBtn_.get(), cancelBtn_.get()}) {
        b->setFontSize(28);
        b->setFontBold(true);
    }
    okBtn_->setFontColor(0xFFFFFF);
    cancelBtn_->setFontColor(0x1B2F52);
    okBtn_->setVisible(!showData.okBtnLable.empty());
    cancelBtn_->setVisible(!showData.cancelBtnLable.empty());
    buildCard();
    // The list outlives a showing, so rows left from the last one are cleared before new ones are
    // added.
    sources_->clear(true, true);
    btnList_.clear();
    // Without a player the dialog still opens, with its title and bottom buttons but no card and
    // no rows.
    if (player) {
        const auto& ids = sourcesOf(kind_, *player);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const std::string label = sourceLabel(ids[i]);
            // The null keeps btnList_ in step with the source ids. If the second of three stages
            // is unknown, the list holds button, null, button, and the third button still sits at
            // y 110.
            if (label.empty()) {
                btnList_.push_back(nullptr);  // its row stays empty
                continue;
            }
            // The width is divided by the scale that setScale applies below: 380 / 0.72 is about
            // 528, which comes out 380 wide on screen. The label shrinks with the button.
            auto b = Scale3ButtonL::create({UiFactory::texture("buttonImg3")}, kSourceW / kSourceScale, label,
                                           Callback<int>(this, &GuideSourceAlert::onSource));
            // The button carries its stage id, which onSource passes on to goToSource.
            b->id = ids[i];
            b->setName("guide_source" + std::to_string(i));
            b->setFontSize(30);
            b->setFontColor(0xFFFFFF);
            b->setTextHAlign(HAlign::Left);
            b->setPosition(0, kRowGap * static_cast<double>(i));
            b->setScale(kSourceScale);
            sources_->addItem(b);
            btnList_.push_back(b);
        }
    }
    // Together, cancel spans 47 to 347 and OK 363 to 663, with 16 between them and equal margins
    // in the 710 panel. A button left alone is centred at x 205.
    const bool both = okBtn_->visible() && cancelBtn_->visible();
    cancelBtn_->setX(both ? kButtonInset : (kW - kButtonW) / 2);
    okBtn_->setX(both ? kW - kButtonInset - kButtonW : (kW - kButtonW) / 2);
    closeBtn_->setVisible(isShowCloseBtn);
    // Each close takes the dialog off its parent, so each showing has to add it again.
    if (Game* root = Game::instance()) root->addChild(sharedFrom(this));
    panel_->setScale(0);
    EffectUtile::openViewEffect1(panel_);
}

void GuideSourceAlert::onBottom(int id) {
    // Every caller closes the dialog before its handler runs.
    auto ok = showData.okHandler;
    // Both handlers are copied out before anything runs, since a handler may show this dialog
    // again and so overwrite showData.
    auto cancel = showData.cancelHandler;
    if (showData.isClose) closeNow();
    // Id 1 is OK; any other id counts as cancel.
    if (id == 1) {
        ok();
    } else {
        cancel();
        // This matters when isClose is false: OK then leaves the dialog open, while cancel still
        // closes it, after its handler has run.
        closeNow();
    }
}

// Closing clears the list that holds the pressed button. The id is passed by value, so it is still
// good for the jump, and the dialog is gone before the new screen opens.
void GuideSourceAlert::onSource(int id) {
    closeNow();
    goToSource(id);
}

void GuideSourceAlert::closeNow() {
    // Only a dialog that is both marked closed and off the display is skipped. One shown without a
    // root to sit on has no parent but still gets its card and rows released.
    if (!openStaus && !rawParent()) return;
    if (sources_) sources_->clear(true, true);
    btnList_.clear();
    openStaus = false;
    releaseCard();
    // The file-level pointer still owns the dialog, so leaving the parent does not destroy it.
    removeFromParent();
}

namespace {
// The kinds have separate objects, so one of each can be open at the same time.
std::shared_ptr<GuideSourceAlert> playerDialog, fragmentDialog;

// Makes the dialog on first demand, which means that instance and close create it too. Its widgets
// still wait for the first showWith.
std::shared_ptr<GuideSourceAlert>& holder(GuideSourceAlert::Kind kind) {
    auto& h = kind == GuideSourceAlert::Kind::Player ? playerDialog : fragmentDialog;
    if (!h) h = std::make_shared<GuideSourceAlert>(kind);
    return h;
}
}  // namespace

void GuideSourceAlert::shutdown() {
    // Goes to the pointers directly, because holder would create a missing dialog just to close
    // it.
    for (auto* h : {&playerDialog, &fragmentDialog}) {
        if (!*h) continue;
        (*h)->closeNow();
        (*h)->dispose();
        h->reset();
    }
}

void GuidePlayerAlert::show(const std::string& title, const std::shared_ptr<Player>& dataObj,
                            const Callback<>& okCallBack, const std::string& okLable, const std::string& cancelLable,
                            int id, bool isClose, const Callback<>& cancelBack, bool isShowCloseBtn) {
    holder(GuideSourceAlert::Kind::Player)
        ->showWith(title, dataObj, okCallBack, okLable, cancelLable, id, isClose, cancelBack, isShowCloseBtn);
}

// The id is ignored: there is one player dialog, and it closes whatever id it was shown with.
void GuidePlayerAlert::close(int) {
    holder(GuideSourceAlert::Kind::Player)->closeNow();
}

// Never null, but shutdown lets the object go, so the pointer should not be kept beyond it.
GuideSourceAlert* GuidePlayerAlert::instance() {
    return holder(GuideSourceAlert::Kind::Player).get();
}

void GuideFragmentAlert::show(const std::string& title, const std::shared_ptr<Player>& dataObj,
                              const Callback<>& okCallBack, const std::string& okLable, const std::string& cancelLable,
                              int id, bool isClose, const Callback<>& cancelBack, bool isShowCloseBtn) {
    holder(GuideSourceAlert::Kind::Fragment)
        ->showWith(title, dataObj, okCallBack, okLable, cancelLable, id, isClose, cancelBack, isShowCloseBtn);
}

void GuideFragmentAlert::close(int) {
    holder(GuideSourceAlert::Kind::Fragment)->closeNow();
}

GuideSourceAlert* GuideFragmentAlert::instance() {
    return holder(GuideSourceAlert::Kind::Fragment).get();
}

}  // namespace dugout
