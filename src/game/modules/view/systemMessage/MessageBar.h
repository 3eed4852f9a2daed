// One row of the message screen: a mail written out from its type's template, with its time and the
// new-mail mark, or a pushed system message as the chat store formatted it. The white box grows with
// the text.
#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class Image;
class Quad;
class TextField;
struct Mail;
struct ServerAdminMessage;

class MessageBar : public Sprite {
public:
    static constexpr double kWidth = 860, kMinBox = 70;
    static std::shared_ptr<MessageBar> create();

    // A mail: shown, and marked read in memory (the server is not told).
    void update(Mail& mail);
    void update(const ServerAdminMessage& message);

    TextField* text() const { return text_.get(); }
    TextField* time() const { return time_.get(); }
    bool newMark() const;
    double boxHeight() const { return boxH_; }

private:
    void build();
    void setText(const std::string& text);
    std::shared_ptr<Quad> box_, edge_;
    std::shared_ptr<TextField> label_, text_, time_;
    std::shared_ptr<Image> mark_;
    double boxH_ = kMinBox;
};

}  // namespace dugout
