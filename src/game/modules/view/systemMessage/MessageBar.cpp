/*
 * Builds the parts of a message row once and then fills them from a mail or a pushed message. Both
 * update overloads pass their words to setText, which measures them and sizes the background to
 * fit. A caller that stacks rows must therefore update a row before reading its boxHeight.
 */
#include "game/modules/view/systemMessage/MessageBar.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/modules/DataModules/Mail.h"
#include "game/modules/view/systemMessage/MailLanguage.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/StringUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr TextId kLabel{105720};
// The text column is 860 - 150 - 20 = 690 wide.
constexpr double kTextX = 150, kTextW = MessageBar::kWidth - kTextX - 20, kTextY = 10;
}  // namespace

std::shared_ptr<MessageBar> MessageBar::create() {
    auto bar = std::make_shared<MessageBar>();
    bar->build();
    return bar;
}

void MessageBar::build() {
    setName("messageBar");
    // The box comes first so that the parts added after it are drawn on top.
    box_ = UiFactory::creatQuad(this, 0, 0, kWidth, kMinBox, 1, 0xF3F7FB);
    edge_ = UiFactory::creatQuad(this, 0, 0, 8, kMinBox, 1, 0x2F7FE0);
    label_ = UiFactory::creatTextField(this, 20, 8, 120, 30, LanguageBag::getWords(kLabel), 22, 0x2F5EA8, true);
    time_ = UiFactory::creatTextField(this, 20, 38, 130, 26, "", 16, 0x6C7789);
    time_->setAutoScale(true);
    mark_ = UiFactory::creatImage(this, kWidth - 80, 4, UiFactory::texture("systemMessage_new"));
    text_ = UiFactory::creatTextField(this, kTextX, kTextY, kTextW, 40, "", 22, 0x1B2F52);
    text_->setWordWrap(true);
    setTouchable(false);
}

void MessageBar::update(Mail& mail) {
    setText(MailLanguage::text(mail));
    time_->setText(MailLanguage::time(mail.createTime));
    // The mark has to be set before the next line changes the flag, or a new mail would not show
    // it. The flag is written through the reference: an element of the stored list stays marked as
    // read, while a caller's copy leaves the list as it was.
    mark_->setVisible(mail.isRead == 0);
    if (mail.isRead == 0) mail.isRead = 1;
}

void MessageBar::update(const ServerAdminMessage& message) {
    setText(message.content);
    // A pushed message carries no time of its own: its row shows when it arrived, by the server's clock.
    time_->setText(MailLanguage::time(Core::getServerTime()));
    mark_->setVisible(false);
}

void MessageBar::setText(const std::string& text) {
    // Measured in a tall box: a box holds only the lines that fit it.
    text_->setHeight(2000);
    text_->setText(StringUtil::trim(text));
    text_->setHeight(text_->textHeight() + 10);
    // A text 100 high gives a field of 110 and a box of 130; up to a text height of 40 the box
    // stays at its minimum of 70.
    boxH_ = std::max(kMinBox, text_->height() + 20);
    box_->setHeight(boxH_);
    edge_->setHeight(boxH_);
}

// Asks the picture, not the mail, whose flag update has already set to read.
bool MessageBar::newMark() const {
    return mark_->visible();
}

}  // namespace dugout
