#include "game/modules/view/store/StoreView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/store/StoreItem.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/PagerArrows.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr double kStripY = 92, kBarY = 560, kMargin = 10;
}  // namespace

StoreView::StoreView() : BaseView(UIType::STORE) {
    setName("store");
    addAtlas("storeResource");
    isDestroyAts = true;
}

void StoreView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("storeBg"), false, 1136, 640);
    UiFactory::creatQuad(this, 0, kBarY - 6, 1136, 86, 0.5, 0x050B18);

    // Three whole cards in place of a window onto three and a sliver of the fourth, which read as a card cut
    // in two: the arrows beside the strip tell that it goes on. Where a squarer window cuts the stage's
    // sides, the strip shrinks until it and its arrows fit between the edges.
    const double room = Core::rightEdge(1136) - Core::leftEdge(0) - 2 * kMargin - PagerArrows::kRoom;
    const double scale = std::min(1.0, room / kWindowW);
    strip_ = ScrollSprint::create(kWindowW, static_cast<int>(kWindowH), true, 0, 0, -1, -1, false);
    strip_->setName("strip");
    // A drag comes to rest on whole cards, as the arrows' steps do.
    strip_->setScrollSize(static_cast<int>(kPitch));
    strip_->setScale(scale);
    strip_->setPosition((1136 - kWindowW * scale) / 2, kStripY);
    addChild(strip_);

    auto& store = gm.storeManager;
    auto props = store ? store->getStoreProp() : std::vector<std::shared_ptr<Prop>>{};
    int shownAt = -1;
    for (std::size_t i = 0; i < props.size(); ++i) {
        auto card = StoreItem::create();
        card->update(props[i]);
        card->setPosition(static_cast<double>(i) * kPitch, 0);
        strip_->addItem(card);
        cards_.push_back(card);
        if (store && store->curShowPropId != 0 && props[i]->equipmentId == store->curShowPropId)
            shownAt = static_cast<int>(i);
    }
    // Empty cards fill the strip up to four places; they take no taps.
    placeholders_ = std::max(0, kMinPlaces - static_cast<int>(props.size()));
    for (int i = 0; i < placeholders_; ++i) {
        auto empty = NullItem::create();
        empty->setPosition((static_cast<double>(props.size()) + i) * kPitch, 0);
        strip_->addItem(empty);
    }
    strip_->addClickFunction<StoreItem>(Callback<DisplayObject&>(this, &StoreView::onCard));
    // The card asked for stands at the strip's left edge.
    if (shownAt > 0) strip_->setContentXY(-shownAt * kPitch);
    arrows_ = PagerArrows::add(*this, strip_, kPitch);
    // Only goods beyond the window call for the arrows: with three or fewer the places after them are
    // empty ones, and an empty shop shows its empty places and nothing else.
    arrows_->setVisible(props.size() > static_cast<std::size_t>(kShown));

    auto button = [this](double x, const char* texture, const char* name, auto action) {
        auto b = UiFactory::creatButton(this, x, kBarY, UiFactory::texture(texture),
                                        ButtonL::Click::bind(this, [this, action](const Value&) { action(*this); }));
        b->setName(name);
        // A taller button (the round ones are 96 high in some atlases, the recharge plate 84) rises so as to keep
        // the kit's 8 px above the stage's foot.
        b->setY(std::min(kBarY, 640 - 8 - b->height()));
    };
    button(Core::leftEdge(20), "funBtn_back", "back", [](StoreView& v) { v.back(); });
    button(Core::leftEdge(120), "funBtn_main", "main", [](StoreView& v) {
        if (v.gm.viewManager) v.gm.viewManager->openView(UIType::MAIN_FACE);
    });
    button(Core::leftEdge(220), "funBtn_601", "bag", [](StoreView& v) {
        if (v.gm.viewManager) v.gm.viewManager->openView(UIType::BAG);
    });
    // The recharge button ends 10 px before the chat button, which stands at the window's right edge.
    button(Core::rightEdge(Game::kSpeakerX - 10 - 280), "vip_charge_btn", "recharge", [](StoreView& v) {
        if (v.gm.sdkManger) v.gm.sdkManger->recharge();
    });

    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();
}

void StoreView::onCard(DisplayObject& card) {
    auto* item = dynamic_cast<StoreItem*>(&card);
    if (item && item->prop() && gm.storeManager) gm.storeManager->buyProp(item->prop());
}

void StoreView::back() {
    if (!gm.viewManager) return;
    // The club-info card is not a screen to come back to: the main face stands in for it.
    const int last = gm.viewManager->lastOpenViewId;
    gm.viewManager->openView(last == UIType::TEAM_INFO ? UIType::MAIN_FACE : last);
}

void StoreView::close() {
    if (strip_) strip_->clear(true, true);
    cards_.clear();
    if (gm.storeManager) gm.storeManager->curShowPropId = 0;
    BaseView::close();
}

}  // namespace dugout
