// What the rows of the friendly-match lists share: the background that takes the row's tap, the team
// crest and the portrait in its frame (both tappable), two lines of text, and the right-hand slot that
// holds the challenge button, the online label, the count-down or the score.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/data/Value.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class CountDownPanel;
class FriendlyHead;
class ScorePanel;

class FriendlyRow : public PageBaseItem {
public:
    static constexpr double kWidth = 840;  // on the full stage; a squarer window narrows it
    static constexpr double kHeight = 86;
    // The row's parts, laid out for a row `width` wide: what the row loses against its full width comes
    // off the text in the middle, and the right-hand slot keeps its size at the row's right end.
    struct Layout {
        double width, line1W, line2W, capX, barW, slotX, coinX;
        static Layout of(double width);
    };

    // The entry the row shows, as the server sent it.
    const Value& data() const { return data_; }
    // Which part of the right slot is on show.
    enum class Slot { None, Button, Online, CountDown, Score };
    Slot slot() const { return slot_; }
    const std::shared_ptr<Button>& button() const { return button_; }
    const std::shared_ptr<CountDownPanel>& countDown() const { return countDown_; }
    const std::shared_ptr<ScorePanel>& score() const { return score_; }
    std::string firstLine() const { return line1_->text(); }
    std::string secondLine() const { return line2_->text(); }

    void clear() override;

protected:
    // Builds the parts once; `buttonTexture` and `buttonLabel` make the right-hand button.
    void build(const std::string& buttonTexture, const std::string& buttonLabel);
    void setEntry(const Value& entry, int logoId, const std::string& figureUrl);
    // The choice shared by an opponent and a challenger that was played against: while the other
    // club is protected, the count-down to `beginPkTime`; afterwards the online label or the button.
    void showChallengeOrWait(std::int64_t beginPkTime, bool online);
    void showScore(int first, int second);
    void showButtonOnly(const std::string& texture, const std::string& label);
    void hideSlot();

    // A tap on the background; on the crest or the portrait.
    virtual void onRowTap() = 0;
    virtual void onHeadTap() = 0;
    virtual void onButton() = 0;

    std::shared_ptr<Image> bg_;
    std::shared_ptr<TextField> line1_, line2_, right2_;
    std::shared_ptr<Image> bar_;
    std::shared_ptr<Sprite> extra_;  // the coin line of a won challenge
    Layout layout_ = Layout::of(kWidth);

    void onDispose() override;

private:
    void onBgTouch(Event& event);
    void onOffStage(Event&);
    void setButton(const std::string& texture, const std::string& label);
    Value data_;
    Slot slot_ = Slot::None;
    std::shared_ptr<FriendlyHead> head_;
    std::shared_ptr<Button> button_;
    std::shared_ptr<TextField> buttonText_;
    std::shared_ptr<TextField> online_;
    std::shared_ptr<CountDownPanel> countDown_;
    std::shared_ptr<ScorePanel> score_;
    std::string buttonTexture_, buttonLabel_;
};

}  // namespace dugout
