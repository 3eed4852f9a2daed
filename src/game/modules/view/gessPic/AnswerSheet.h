// The answer sheet: a row of up to ten slots centred under the portrait. A tapped candidate goes into the
// first empty slot; once every shown slot holds a character the answer goes to the server, and a wrong
// one makes the slots blink.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "game/modules/view/gessPic/AnswerEvent.h"
#include "platform/data/Value.h"

namespace dugout {

class AnswerItem;

class AnswerSheet : public Sprite {
public:
    static constexpr int kSlots = 10;
    static constexpr double kPitch = 78, kRowWidth = 560;

    static std::shared_ptr<AnswerSheet> create();

    // Shows that many slots (0 to 10) in a centred row and hides the others.
    void setCount(int count);
    int count() const { return count_; }
    int examId = 0;
    // Empties every slot.
    void clear();

    AnswerItem& slot(int index) { return *slots_[static_cast<std::size_t>(index)]; }
    // The answer text of the shown slots, or "" while one of them is empty.
    std::string answer() const;

protected:
    void onDispose() override;

private:
    void onSelect(const std::any& payload);
    void trySend();
    void onJudged(const Value& reply);

    std::array<std::shared_ptr<AnswerItem>, kSlots> slots_;
    std::array<std::shared_ptr<WordPick>, kSlots> records_;
    int count_ = 0;
};

}  // namespace dugout
