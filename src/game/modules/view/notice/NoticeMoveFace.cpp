#include "game/modules/view/notice/NoticeMoveFace.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

constexpr TextId kNoticeLabel{101665};
constexpr double kStripHeight = 42;
constexpr double kWindowHeight = 50;
constexpr double kWindowX = 120;
constexpr double kSpeakerWindowX = 230;
constexpr double kFadeWidth = 48;
constexpr double kIconX = 14, kIconY = 6;
// Both strips cover what lies beneath them whole, where their Part draws them at 0.9: so drawn, a screen's
// light words (the top bar's name and id, its figures, the login's build label) read through beside and under
// the line, a ghost of a second line.
constexpr double kNoticeAlpha = 1, kSpeakerAlpha = 1;

TextFormat lineFormat(std::uint32_t color, bool bold = false, HAlign align = HAlign::Left) {
    TextFormat f;
    f.style.size = 22;
    f.style.color = color;
    f.style.bold = bold;
    f.hAlign = align;
    f.wordWrap = false;
    return f;
}

std::shared_ptr<Sprite> strip(std::uint32_t top, std::uint32_t bottom) {
    auto s = std::make_shared<Sprite>();
    auto bg = std::make_shared<Quad>(1136, kStripHeight, top);
    bg->setVertexColor(2, bottom);
    bg->setVertexColor(3, bottom);
    bg->setAlpha(kSpeakerAlpha);
    s->addChild(bg);
    return s;
}

// The notices' band: its picture across the stage.
std::shared_ptr<Image> band(double width) {
    return UiFactory::creatImage(nullptr, 0, 0, UiFactory::texture("noticeBannerBg"), false, width, kStripHeight);
}

// The band going from see-through on one side to whole on the other, in slices of it each of one alpha, so
// that where nothing lies beneath the line it is the band's own colour to the pixel. It is whole over its last
// slices, so that a line is covered to the window's edge.
std::shared_ptr<Sprite> fade(bool wholeAtLeft) {
    constexpr int kSlices = 16;
    constexpr double kSlice = kFadeWidth / kSlices;
    auto s = std::make_shared<Sprite>();
    s->setTouchable(false);
    for (int i = 0; i < kSlices; ++i) {
        auto slice = band(kSlice);
        slice->setX(i * kSlice);
        const int fromClear = wholeAtLeft ? kSlices - 1 - i : i;
        slice->setAlpha(std::min(1.0, (fromClear + 1.0) / (kSlices - 2)));
        s->addChild(slice);
    }
    return s;
}

// What the window shows of the stage: the strips keep their label and their words inside it.
double shownLeft() {
    return Core::leftEdge(0);
}
double shownRight() {
    return Core::rightEdge(Core::maxWidth);
}

}  // namespace

NoticeMoveFace::NoticeMoveFace() {
    setName("noticeBanner");
    setTouchable(false);
}

void NoticeMoveFace::listen() {
    EventDrive::registerEvent(NoticeManager::CLOSE_SYSTEM_NOTICE, EventHandler(this, &NoticeMoveFace::onClose));
}

void NoticeMoveFace::onClose(const EventPayload&) {
    close();
}

void NoticeMoveFace::buildNoticeStrip() {
    noticeStrip_ = std::make_shared<Sprite>();
    auto bg = band(Core::maxWidth);
    bg->setAlpha(kNoticeAlpha);
    noticeStrip_->addChild(bg);
    noticeIcon_ =
        UiFactory::creatImage(noticeStrip_.get(), 0, 0, UiFactory::texture("noticeBannerIcon"), false, 30, 30);
    noticeLabel_ = std::make_shared<TextField>(kWindowX - 48, kStripHeight, LanguageBag::getWords(kNoticeLabel),
                                               lineFormat(0x608A00, true));
    noticeLabel_->setName("noticeBanner.label");
    noticeStrip_->addChild(noticeLabel_);
    noticeWindow_ = std::make_shared<Sprite>();
    noticeWindow_->setName("noticeBanner.window");
    noticeStrip_->addChild(noticeWindow_);
    // A line comes out of the strip at the window's right end and goes under it at the left, beside the label,
    // rather than being cut square at either: each end fades into the strip's own colours.
    fadeIn_ = fade(false);
    fadeOut_ = fade(true);
    noticeStrip_->addChild(fadeIn_);
    noticeStrip_->addChild(fadeOut_);
}

void NoticeMoveFace::buildSpeakerStrip() {
    speakerStrip_ = strip(0x1B2F52, 0x101D36);
    speakerIcon_ =
        UiFactory::creatImage(speakerStrip_.get(), 0, 0, UiFactory::texture("speakerBannerIcon"), false, 30, 30);
    speakerName_ =
        std::make_shared<TextField>(kSpeakerWindowX - 58, kStripHeight, "", lineFormat(0xFED700, true, HAlign::Right));
    speakerStrip_->addChild(speakerName_);
    speakerWindow_ = std::make_shared<Sprite>();
    speakerText_ = std::make_shared<TextField>(kWindowWidth - kSpeakerWindowX, kStripHeight, "", lineFormat(0xFFFFFF));
    speakerWindow_->addChild(speakerText_);
    speakerStrip_->addChild(speakerWindow_);
}

// The label keeps to the left edge of what the window shows of the stage, and the words' window ends at its
// right edge: a squarer window cuts up to 88 px off each side of the stage.
void NoticeMoveFace::layout() {
    const double left = shownLeft(), right = shownRight();
    if (noticeStrip_) {
        noticeIcon_->setPosition(left + kIconX, kIconY);
        noticeLabel_->setPosition(left + 48, 0);
        const double x = left + kWindowX;
        const double width = std::max(2 * kFadeWidth, std::min(kWindowWidth, right - x));
        noticeWindow_->setPosition(x, 0);
        noticeWindow_->setClipRect(Rectangle{0, 0, width, kWindowHeight});
        fadeOut_->setX(x);
        fadeIn_->setX(x + width - kFadeWidth);
    }
    if (speakerStrip_) {
        speakerIcon_->setPosition(left + kIconX, kIconY);
        speakerName_->setPosition(left + 48, 0);
        const double x = left + kSpeakerWindowX;
        speakerWindow_->setPosition(x, 0);
        speakerWindow_->setClipRect(
            Rectangle{0, 0, std::max(0.0, std::min(kWindowWidth - kSpeakerWindowX, right - x)), kStripHeight});
    }
}

void NoticeMoveFace::addSpeaker(const std::string& name, const std::string& content) {
    listen();
    if (!speakerStrip_) buildSpeakerStrip();
    speakerName_->setText("[" + name + "]");
    speakerText_->setText(content);
    addChild(speakerStrip_);
    if (speakerTimer_) speakerTimer_->dispose();
    speakerTimer_ = Juggler::main().delayCall(Callback<>(this, &NoticeMoveFace::hideSpeaker), kSpeakerSeconds);
    updateLayer();
}

void NoticeMoveFace::hideSpeaker() {
    speakerTimer_.reset();
    if (speakerStrip_) speakerStrip_->removeFromParent();
    updateLayer();
}

void NoticeMoveFace::addNotice(const std::string& content) {
    listen();
    auto& gm = GameManager::getInstance();
    bool inMatch = gm.viewManager && gm.viewManager->curOpenViewId == UIType::PK;
    if (inMatch || (gm.noticeManager && !gm.noticeManager->systemMsgOpen())) {
        close();
        return;
    }
    if (!noticeStrip_) buildNoticeStrip();
    auto format = lineFormat(0x000000);
    format.html = true;
    auto line = std::make_shared<TextField>(4000, kStripHeight, content, format);
    // A notice with nothing to read (no text, or markup alone) would hold an empty strip over the top of the
    // screen for its whole crossing: it is dropped.
    if (line->textWidth() <= 0) {
        line->dispose();
        return;
    }
    line->setPosition(kLineStartX, 0);
    line->setVisible(false);
    queue_.push_back(line);
    if (!scrolling_) nextLine();
}

void NoticeMoveFace::nextLine() {
    if (current_) {
        current_->removeFromParent();
        current_->dispose();
        current_.reset();
    }
    if (queue_.empty()) {
        scrolling_ = false;
        if (noticeStrip_) noticeStrip_->removeFromParent();
        updateLayer();
        return;
    }
    addChild(noticeStrip_);
    updateLayer();
    scrolling_ = true;
    current_ = queue_.front();
    queue_.pop_front();
    double w = current_->textWidth() + 150;
    current_->setVisible(true);
    noticeWindow_->addChild(current_);
    Juggler::main()
        .tween(current_, (kLineStartX + w) / speed)
        ->moveTo(95 - w, 0)
        .onUpdate(Callback<>(this, &NoticeMoveFace::onLineMoved))
        .onComplete(Callback<>(this, &NoticeMoveFace::nextLine));
}

// The line ends its crossing 55 px past the window's left edge: the strip goes as soon as the last of its
// text has left, so that it never stands over the screen's title with nothing in it. The next line still
// waits for the crossing's end.
void NoticeMoveFace::onLineMoved() {
    if (!current_ || !noticeShowing() || current_->x() + current_->textWidth() > 0) return;
    noticeStrip_->removeFromParent();
    updateLayer();
}

void NoticeMoveFace::updateLayer() {
    bool speaker = speakerShowing();
    bool notice = noticeShowing();
    if (!speaker && !notice) {
        removeFromParent();
        return;
    }
    layout();
    if (notice) noticeStrip_->setPosition(0, speaker ? kStripHeight : 0);
    if (speaker) speakerStrip_->setPosition(0, 0);
    if (Game* game = Game::instance()) game->addChild(sharedFrom(this));  // on top of everything
}

void NoticeMoveFace::close() {
    for (auto& line : queue_) line->dispose();
    queue_.clear();
    if (current_) {
        Juggler::main().removeTweens(current_.get());
        current_->removeFromParent();
        current_->dispose();
        current_.reset();
    }
    scrolling_ = false;
    if (noticeStrip_) noticeStrip_->removeFromParent();
    removeFromParent();
}

}  // namespace dugout
