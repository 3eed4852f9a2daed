// The candidate board: the question's 20 candidate characters in five columns and four rows. A tap offers
// the candidate to the answer sheet, which hides it once it has taken it; a character given back shows again.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;

class SelectWordSheet : public Sprite {
public:
    static constexpr int kCandidates = 20, kColumns = 5;
    static constexpr double kPitchX = 84, kPitchY = 84;

    static std::shared_ptr<SelectWordSheet> create();

    // Sets the candidates' texts in order and shows all of them; places beyond the list stay empty.
    void updateTxt(const std::vector<std::string>& list);
    ButtonL& candidate(int index) { return *words_[static_cast<std::size_t>(index)]; }

protected:
    void onDispose() override;

private:
    void onTap(const Value& id);
    void onTaken(const std::any& payload);
    void onReturned(const std::any& payload);

    std::array<std::shared_ptr<ButtonL>, kCandidates> words_;
};

}  // namespace dugout
