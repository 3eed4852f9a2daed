#include "game/modules/view/notice/NoticeMoveFace.h"

#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

constexpr TextId kNoticeLabel{101665};
constexpr double kStripHeight = 42;
constexpr double kWindowX = 120;
constexpr double kFadeWidth = 48;
constexpr double kStripAlpha = 0.9;
constexpr std::uint32_t kStripTop = 0xFFF4D6, kStripBottom = 0xE9D9A8;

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
    bg->setAlpha(kStripAlpha);
    s->addChild(bg);
    return s;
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
    noticeStrip_ = strip(kStripTop, kStripBottom);
    auto label = std::make_shared<TextField>(100, kStripHeight, LanguageBag::getWords(kNoticeLabel),
                                             lineFormat(0x608A00, true, HAlign::Center));
    label->setPosition(10, 0);
    noticeStrip_->addChild(label);
    noticeWindow_ = std::make_shared<Sprite>();
    noticeWindow_->setClipRect(Rectangle{0, 0, kWindowWidth, kStripHeight});
    noticeWindow_->setPosition(kWindowX, 0);
    noticeStrip_->addChild(noticeWindow_);
    // A line comes out of the strip rather than from beyond the screen's edge: the window's right end fades
    // into the strip's own colours, so that a line is never seen cut square at the edge of the screen. (At
    // its left end a line goes under the label, which is cut enough.)
    auto fade = std::make_shared<Quad>(kFadeWidth, kStripHeight, kStripTop);
    fade->setVertexColor(2, kStripBottom);
    fade->setVertexColor(3, kStripBottom);
    fade->setVertexAlpha(0, 0);
    fade->setVertexAlpha(2, 0);
    fade->setAlpha(kStripAlpha);
    fade->setX(kWindowX + kWindowWidth - kFadeWidth);
    fade->setTouchable(false);
    noticeStrip_->addChild(fade);
}

void NoticeMoveFace::buildSpeakerStrip() {
    speakerStrip_ = strip(0x1B2F52, 0x101D36);
    speakerName_ = std::make_shared<TextField>(200, kStripHeight, "", lineFormat(0xFED700, true, HAlign::Right));
    speakerName_->setPosition(20, 0);
    speakerStrip_->addChild(speakerName_);
    auto window = std::make_shared<Sprite>();
    window->setClipRect(Rectangle{0, 0, kWindowWidth - 230, kStripHeight});
    window->setPosition(230, 0);
    speakerText_ = std::make_shared<TextField>(kWindowWidth - 230, kStripHeight, "", lineFormat(0xFFFFFF));
    window->addChild(speakerText_);
    speakerStrip_->addChild(window);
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
