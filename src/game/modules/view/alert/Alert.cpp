/*
 * Shows messages in one box that the whole game shares and refills for each message. show() either
 * runs the ok callback at once, for a message id the player has ticked away, or fills data_, lets
 * refresh() lay out the box and puts it on the Game root. Both buttons report to onButton, which
 * closes the box and runs a callback that may itself show the next message. doClose undoes the
 * settings made for one message, so the next starts from the defaults.
 */
#include "game/modules/view/alert/Alert.h"

#include "game/core/EmptyStage.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/effect/EffectUtile.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/StatusButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {
constexpr int kNoticeWebView = 1061;
constexpr double kPanelW = 710;
constexpr double kPanelH = 485;
// The band behind the buttons, and the two buttons side by side on it with even margins.
constexpr double kBandX = 38, kBandY = 340, kBandW = 634, kBandH = 105;
constexpr double kButtonW = 290;
// The 54 left over by two buttons make three margins of 18. The left button thus starts at 56 and
// the right one at 364, ending at 654, which is 18 short of the band's end at 672.
constexpr double kButtonGap = (kBandW - 2 * kButtonW) / 3;
constexpr double kButtonY = 356;
constexpr double kLeftX = kBandX + kButtonGap;
constexpr double kRightX = kLeftX + kButtonW + kButtonGap;
constexpr double kCentreX = (kPanelW - kButtonW) / 2;

std::shared_ptr<Alert>& holder() {
    static std::shared_ptr<Alert> box;
    return box;
}
// Counts shows, so an answer can tell whether its callback put up a new message.
int gShowCount = 0;

// The words "ok" and "cancel" act as keys for the translated labels. Other text is used as it is,
// and an empty label stays empty, which hides the button in refresh().
std::string defaultLabel(const std::string& label, const char* fallback, int textId) {
    return label == fallback ? LanguageBag::getWords(textId) : label;
}
}  // namespace

Alert* Alert::instance() {
    return holder().get();
}

// Also drops the ticked ids and the pending alignments, which are shared state and would otherwise
// carry over into the next start of the game.
void Alert::shutdown() {
    if (holder()) {
        holder()->removeFromParent();
        holder()->dispose();
        holder().reset();
    }
    noClewHash.clear();
    hAlign.reset();
    vAlign.reset();
}

Alert& Alert::ensure() {
    // A box disposed with the display tree of an earlier start of the game would show without answering.
    if (!holder() || holder()->isDisposed()) {
        holder() = std::make_shared<Alert>();
        holder()->build();
    }
    return *holder();
}

void Alert::build() {
    mask_ = UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    panel_ = UiFactory::creatNewViewBg1(*this, kPanelW, kPanelH);
    UiFactory::creatQuad(panel_.get(), kBandX, kBandY, kBandW, kBandH, 0.5, 0xB9D4E0);
    title_ = dialog::title(*panel_, kPanelW, LanguageBag::getWords(101472));
    message_ = UiFactory::creatTextField(panel_.get(), 65, 102, 580, 190, "", 28, 0x000000, false, "center");
    message_->setAutoScale(true);
    closeBtn_ = UiFactory::creatButton(panel_.get(), 0, 0, UiFactory::texture("containerclosebtn"),
                                       ButtonL::Click::bind(this, [] { Alert::close(); }));
    closeBtn_->setPosition(kPanelW - closeBtn_->width() - 16, 14);
    // The tick's own callback does nothing; its state is read when the ok button is pressed.
    tick_ = UiFactory::creatStatusButton(panel_.get(), 80, 296, UiFactory::texture("buttonImg_19"),
                                         UiFactory::texture("buttonImg_20"), Callback<int>::bind(this, [] {}));
    tickLabel_ = UiFactory::creatTextField(panel_.get(), 80 + tick_->width() + 10, 296, 400, tick_->height(),
                                           LanguageBag::getWords(101473), 24, 0x414141);
    tickLabel_->setTouchable(true);
    tickLabel_->addEventListener(Event::kTouch, EventListener(this, &Alert::onTickLabel));
    // One handler serves both buttons and tells them apart by the id given below: 0 for cancel, 1
    // for ok.
    Callback<int> answer(this, &Alert::onButton);
    cancel_ =
        UiFactory::creatScale3Button(panel_.get(), kLeftX, kButtonY, "buttonImg1", answer, kButtonW, " ", 0, 0x000000);
    ok_ =
        UiFactory::creatScale3Button(panel_.get(), kRightX, kButtonY, "buttonImg2", answer, kButtonW, " ", 1, 0xFFFFFF);
    cancel_->setFontBold(false);
}

void Alert::show(const std::string& content, const Callback<>& okCallBack, const std::string& okLable,
                 const std::string& cancelLable, int id, bool isClose, const std::string& fontName,
                 const Callback<>& cancelBack, bool isShowCloseBtn) {
    auto& gm = GameManager::getInstance();
    if (gm.viewManager && gm.viewManager->getView(kNoticeWebView)) gm.viewManager->closeView(kNoticeWebView);
    std::string ok = defaultLabel(okLable, "ok", 100451);
    std::string cancel = defaultLabel(cancelLable, "cancel", 100355);
    if (id > 0) {
        // The answer is given without a box, and a message already on show stays untouched. The
        // return comes before the counter, so such a message does not count as shown.
        auto it = noClewHash.find(id);
        if (it != noClewHash.end() && it->second == 1) {
            if (okCallBack) okCallBack();
            return;
        }
    }
    Alert& box = ensure();
    ++gShowCount;
    box.data_.clear();
    // Set while the closing effect of an earlier message may still be running; onClosedShrink then
    // leaves the box alone.
    box.open_ = true;
    box.data_.okBtnLable = ok;
    box.data_.cancelBtnLable = cancel;
    box.data_.content = content;
    box.data_.okHandler = okCallBack;
    box.data_.cancelHandler = cancelBack;
    box.data_.isClose = isClose;
    box.data_.id = id;
    box.refresh(fontName, isShowCloseBtn);
    if (Game* root = Game::instance()) root->addChild(holder());
    EffectUtile::openViewEffect1(box.panel_);
}

void Alert::refresh(const std::string& fontName, bool showClose) {
    message_->setText(data_.content);
    bool hasOk = !data_.okBtnLable.empty();
    bool hasCancel = !data_.cancelBtnLable.empty();
    ok_->setText(data_.okBtnLable);
    cancel_->setText(data_.cancelBtnLable);
    ok_->setVisible(hasOk);
    cancel_->setVisible(hasCancel);
    // A lone ok button moves to the centre, (710 - 290) / 2 = 210. A lone cancel button keeps its
    // place on the left.
    ok_->setX(hasOk && hasCancel ? kRightX : kCentreX);
    cancel_->setX(kLeftX);
    // Cleared for each message, or a tick set for one id would be stored for the next.
    tick_->setStatus(false);
    tick_->setVisible(data_.id > 0);
    tickLabel_->setVisible(data_.id > 0);
    message_->setHAlign(hAlign.value_or(HAlign::Center));
    message_->setVAlign(vAlign.value_or(VAlign::Center));
    message_->setFontName(fontName);
    closeBtn_->setVisible(showClose);
}

// Lets a touch on the words switch the tick as well, once the finger is lifted.
void Alert::onTickLabel(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (te && te->getTouch(*tickLabel_, TouchPhase::Ended)) tick_->setStatus(!tick_->status());
}

void Alert::onButton(int id) {
    // Holds the box until this method ends, because a callback may reach shutdown(), which drops
    // the shared pointer.
    auto keep = holder();
    if (id == 1) {
        // Closing comes before the callback, so that a message shown by the callback is not closed
        // again. doClose leaves data_ and the tick alone, and both are still read below.
        if (data_.isClose) doClose();
        if (data_.id > 0) noClewHash[data_.id] = tick_->status() ? 1 : 0;
        // Copied first, since a callback that calls show() overwrites data_ while it is running.
        auto cb = data_.okHandler;
        if (cb) cb();
        return;
    }
    auto cb = data_.cancelHandler;
    if (data_.isClose) doClose();
    // If the callback shows nothing, the count stays equal and the box closes even when isClose is
    // false. The cancel path does not store the tick.
    int shows = gShowCount;
    if (cb) cb();
    // A message that the callback showed stays up.
    if (gShowCount == shows) doClose();
}

void Alert::close(int) {
    if (holder()) holder()->doClose();
}

void Alert::doClose() {
    title_->setText(LanguageBag::getWords(101472));
    message_->setHAlign(HAlign::Center);
    message_->setVAlign(VAlign::Center);
    hAlign.reset();
    vAlign.reset();
    // The content came from the caller and is only taken out. The small title was made here, so it
    // is removed with the extra flag.
    if (pops_) {
        panel_->removeChild(pops_.get());
        pops_.reset();
    }
    if (smallTitle_) {
        panel_->removeChild(smallTitle_.get(), true);
        smallTitle_.reset();
    }
    open_ = false;
    // The box may have been the only thing on show (the message of an ended session).
    keepAWayOn();
    // A box that is not on show has had its settings reset by now and needs no effect; onButton's
    // second doClose after a cancel ends here.
    if (!rawParent()) return;
    removeFromParent();
    EffectUtile::closeViewEffect1(panel_, Callback<>(this, &Alert::onClosedShrink));
}

void Alert::onClosedShrink() {
    if (!open_) removeFromParent();
}

void Alert::PopContent(const std::shared_ptr<DisplayObject>& pops, const std::string& content, const std::string& title,
                       const Callback<>& func1, const std::string& label1, const std::string& label2,
                       const std::string& smallTitle, std::string_view halign, std::string_view valign) {
    // Has to come first: refresh() sets the alignments itself and would overwrite the ones given
    // here.
    show(content, func1, label1, label2);
    Alert* box = instance();
    if (!box) return;
    box->message_->setHAlign(UiFactory::hAlignOf(halign));
    box->message_->setVAlign(UiFactory::vAlignOf(valign));
    if (!title.empty()) box->title_->setText(title);
    if (box->smallTitle_) {
        box->panel_->removeChild(box->smallTitle_.get(), true);
        box->smallTitle_.reset();
    }
    if (!smallTitle.empty())
        box->smallTitle_ = UiFactory::creatTextField(box->panel_.get(), kPanelW - 290, 44, 200, 40, smallTitle, 20,
                                                     0x000000, true, "right");
    if (pops) {
        pops->setName("pops");
        box->pops_ = pops;
        box->panel_->addChild(pops);
    }
}

// Clears the whole record when either callback matches, so the other one goes too. An empty `fun`
// is turned away, since it could equal an unset handler.
void Alert::clearFunc(const Callback<>& fun) {
    Alert* box = instance();
    if (!box || !fun) return;
    if (box->data_.okHandler == fun || box->data_.cancelHandler == fun) box->data_.clear();
}

}  // namespace dugout
