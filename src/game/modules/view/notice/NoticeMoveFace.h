// The banner across the top of the screen: operators' rolling notices scroll through it one after the
// other, and the latest loudspeaker line stands above them for three seconds. It never takes touches.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "game/events/EventDrive.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class DelayedCall;
class Image;
class TextField;

class NoticeMoveFace : public Sprite {
public:
    static constexpr double speed = 90;  // design pixels a second
    static constexpr double kWindowWidth = 1000;
    static constexpr double kLineStartX = 920;
    static constexpr double kSpeakerSeconds = 3;

    NoticeMoveFace();

    void addSpeaker(const std::string& name, const std::string& content);
    void addNotice(const std::string& content);
    // Hides the banner and drops every waiting line.
    void close();
    // Listens for the notice switch and the match; again after a teardown has cleared the bus.
    void listen();

    bool isScrolling() const { return scrolling_; }
    std::size_t waiting() const { return queue_.size(); }
    bool speakerShowing() const { return speakerStrip_ && speakerStrip_->parent(); }
    bool noticeShowing() const { return noticeStrip_ && noticeStrip_->parent(); }
    double noticeStripY() const { return noticeStrip_ ? noticeStrip_->y() : 0; }

private:
    void onClose(const EventPayload&);
    void buildNoticeStrip();
    void buildSpeakerStrip();
    void nextLine();
    void onLineMoved();
    void hideSpeaker();
    void updateLayer();
    void layout();

    std::shared_ptr<Sprite> noticeStrip_;
    std::shared_ptr<Image> noticeIcon_;
    std::shared_ptr<TextField> noticeLabel_;
    std::shared_ptr<Sprite> noticeWindow_;
    std::shared_ptr<Sprite> fadeIn_, fadeOut_;
    std::shared_ptr<Sprite> speakerStrip_;
    std::shared_ptr<Image> speakerIcon_;
    std::shared_ptr<Sprite> speakerWindow_;
    std::shared_ptr<TextField> speakerName_;
    std::shared_ptr<TextField> speakerText_;
    std::deque<std::shared_ptr<TextField>> queue_;
    std::shared_ptr<TextField> current_;
    std::shared_ptr<DelayedCall> speakerTimer_;
    bool scrolling_ = false;
};

}  // namespace dugout
