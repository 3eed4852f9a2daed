/*
 * Lays out the fragments screen and switches between its two panels. A tab reaches onTab(), which
 * hides both panels, shows one and calls its show(), so the data is read afresh at each switch.
 * The first display takes the same path, through the selection at the end of initView(). Both
 * onMain() and close() set the guide step through guideDone() before going on.
 */
#include "game/modules/view/fragment/FragmentView.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/fragment/FragmentPanels.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/transfer/PlayerMarketView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/TabBarL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr TextId kComposeTab{50001007}, kDecomposeTab{50001008};
constexpr double kTabX = 40, kTabY = 130, kTabPitch = 92;
constexpr double kPanelX = 300, kPanelY = 104;
constexpr int kMarketFragments = 2;
}  // namespace

FragmentView::FragmentView() : BaseView(UIType::FRAGMENT_VIEW) {
    setName("fragment");
    addAtlas("newCard");
    addAtlas("fragment");
    addAtlas("teamplyerlist");
    isDestroyAts = true;
}

void FragmentView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("circuitBg"), false, 1136, 640);
    UiFactory::creatImage(this, kTabX - 14, kTabY - 22, UiFactory::texture("fragment_menuBg"));
    UiFactory::creatImage(this, kPanelX - 20, kPanelY - 14, UiFactory::texture("fragment_panelBg"));
    tabs_ = TabBarL::create(UiFactory::texture("fragment_tab"), UiFactory::texture("fragment_tabSelected"),
                            Callback<const Value&>(this, &FragmentView::onTab), kTabPitch, false);
    tabs_->selectColor = 0x000000;
    tabs_->setPosition(kTabX, kTabY);
    tabs_->addBtn(Value(kCompose), LanguageBag::getWords(kComposeTab), 0xFFFFFF, 28)->setName("fragment.tab1");
    tabs_->addBtn(Value(kDecompose), LanguageBag::getWords(kDecomposeTab), 0xFFFFFF, 28)->setName("fragment.tab2");
    addChild(tabs_);

    // Both panels stand at one place; the decompose panel goes under the compose panel's open selector.
    decompose_ = DecomposeFragmentPanel::create();
    decompose_->setPosition(kPanelX, kPanelY);
    // Children added later are drawn over earlier ones, hence the order: decompose panel first,
    // compose panel second.
    addChild(decompose_);
    compose_ = FragmentCompositionPanel::create();
    compose_->setPosition(kPanelX, kPanelY);
    addChild(compose_);

    UiFactory::creatButton(this, Core::leftEdge(40), 548, UiFactory::texture("fragment_btn"),
                           ButtonL::Click(this, &FragmentView::onMarket))
        ->setName("fragment.market");
    UiFactory::creatButton(this, Core::rightEdge(1036), 556, UiFactory::texture("funBtn_main"),
                           ButtonL::Click(this, &FragmentView::onMain))
        ->setName("fragment.main");
    addChild(TeamInfoFace::getInstance());
    // Comes last because the selection runs onTab(), which uses both panels.
    tabs_->selectBtnById(Value(kCompose));
}

void FragmentView::onTab(const Value& id) {
    tab_ = static_cast<int>(id.asInt());
    // Hiding both first means the previous tab needn't be known. Any id other than kCompose shows
    // the decompose panel.
    compose_->setVisible(false);
    decompose_->setVisible(false);
    if (tab_ == kCompose) {
        compose_->setVisible(true);
        // More than a change of visibility: this chooses between the ready and not-ready lists
        // again, just as the other branch scrolls its list back to the top.
        compose_->show();
    } else {
        decompose_->setVisible(true);
        decompose_->show();
    }
}

void FragmentView::guideDone() {
    // Called from close() as well as onMain(), so a departure that closes the view without the
    // main button sets the step too.
    if (gm.guideManager) gm.guideManager->setCurrentStep(kGuideGroup);
}

void FragmentView::onMain(const Value&) {
    guideDone();
    gm.viewManager->openView(UIType::MAIN_FACE);
}

void FragmentView::onMarket(const Value&) {
    PlayerMarketView::show(kMarketFragments);
}

void FragmentView::close() {
    // Done while the view is still whole, before the base class takes it down.
    guideDone();
    // The panels go with the screen's children, and their event handlers with them.
    BaseView::close();
}

}  // namespace dugout
