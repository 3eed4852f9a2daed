#include "game/modules/view/alertWithTallo/ShareFiveCircuitChengba.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/modules/DataModules/Circuit.h"
#include "game/modules/view/wordCircuit/NewWordCircuitItem.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Texture.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr int kTitle = 50002110, kClose = 50010113;
constexpr int kCloseId = 0, kShareId = 1;
constexpr double kBgW = 620, kBgH = 560;
constexpr double kBgX = (1136 - kBgW) / 2, kBgY = (640 - kBgH) / 2;
constexpr double kPictureH = 210;
}  // namespace

void ShareFiveCircuitChengba::show(int circuitId) {
    if (circuitId < 1 || circuitId > 5) return;
    auto& views = GameManager::getInstance().viewManager;
    if (!views) return;
    nextId_ = circuitId;
    views->openView(UIType::SHARE_FIVE_CIRCUIT_CHENG_BA, false);
}

int ShareFiveCircuitChengba::fullStars(int circuitId) {
    const int index = circuitId * 3 - 1;
    if (index < 0 || index >= static_cast<int>(Circuit::circuitCrowns.size())) return 0;
    return Circuit::circuitCrowns[static_cast<std::size_t>(index)];
}

ShareFiveCircuitChengba::ShareFiveCircuitChengba() : BaseView(UIType::SHARE_FIVE_CIRCUIT_CHENG_BA) {
    setName("shareFiveCircuit");
    addAtlas("wordCircuitResource");
    addAtlas("generalShareBg");
    isDestroyAts = true;
}

void ShareFiveCircuitChengba::initView() {
    // Opened by its id alone, without a league handed over, it shows the first.
    circuitId_ = nextId_ >= 1 && nextId_ <= 5 ? nextId_ : 1;
    nextId_ = 0;
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    UiFactory::creatImage(this, kBgX, kBgY, UiFactory::texture("shareBgPicture"));
    // The league's button as the map shows a league held in full, 210 high and centred at the top.
    item_ = std::make_shared<NewWordCircuitItem>(circuitId_);
    item_->build();
    const int stars = fullStars(circuitId_);
    item_->updateStarInfo(stars, 3, stars, false);
    item_->setTouchable(false);
    const double scale = kPictureH / std::max(1.0, item_->height());
    item_->setScale(scale);
    // Centred on its button: the hidden reward mark reaches past it.
    const double face = item_->button() ? item_->button()->width() : item_->width();
    item_->setPosition(kBgX + (kBgW - face * scale) / 2, kBgY + 34);
    addChild(item_);

    UiFactory::creatQuad(this, kBgX + 20, kBgY + 270, kBgW - 40, 150, 0.75, 0x000000);
    const std::string conquest = LanguageBag::getWords(kTitle, {Value(CircuitMapItem::circuitName(circuitId_))});
    title_ =
        UiFactory::creatTextField(this, kBgX + 20, kBgY + 282, kBgW - 40, 64, conquest, 48, 0xFFD34D, true, "center");
    auto dare =
        UiFactory::creatTextField(this, kBgX + 20, kBgY + 350, kBgW - 40, 64, DARE_TEXT, 48, 0xFFFFFF, true, "center");
    for (auto* t : {title_.get(), dare.get()}) {
        t->setWordWrap(false);
        t->setAutoScale(true);
    }

    // The two buttons side by side, centred on the picture.
    auto shareFace = UiFactory::texture("gamesharebtn_2");
    const double shareW = shareFace ? shareFace->width() : 0;
    const double closeX = kBgX + (kBgW - 330 - 10 - shareW) / 2, rowY = kBgY + kBgH - 110;
    auto close = UiFactory::creatScale3Button(this, closeX, rowY, "buttonImg1",
                                              Callback<int>(this, &ShareFiveCircuitChengba::onButton), 330,
                                              LanguageBag::getWords(kClose), kCloseId, 0x1B2F52);
    close->setName("shareFiveCircuit.close");
    share_ = UiFactory::creatButton(this, closeX + 330 + 10, rowY, shareFace,
                                    Callback<const Value&>::bind(this, [this](const Value&) { onButton(kShareId); }));
    share_->setName("shareFiveCircuit.share");
    // A guest of the publisher's iOS edition may not share; alone, the close button stands in the middle.
    const bool sharing = !gm.sdkManger || gm.sdkManger->notGuestState(false);
    share_->setVisible(sharing);
    share_->setTouchable(sharing);
    if (!sharing) close->setX(kBgX + (kBgW - 330) / 2);
}

void ShareFiveCircuitChengba::onButton(int id) {
    if (id == kShareId) {
        // The target picker opens over the prompt, which stays to be the picture.
        if (gm.sdkManger) gm.sdkManger->share(true);
        return;
    }
    auto keep = sharedFrom(this);
    if (gm.viewManager) gm.viewManager->closeView(viewId);
}

void ShareFiveCircuitChengba::close() {
    // The conquest has been offered; the next won match does not offer it again.
    if (gm.circuitManager) gm.circuitManager->showShareType = 0;
    item_.reset();
    BaseView::close();
}

}  // namespace dugout
