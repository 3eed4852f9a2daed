// The share prompt of a cleared legend copy: the copy's card on the share picture, the clearing and a
// dare under it, a close button and a share button where the platform lets the player share. Closing it
// lets the clearing rest.
#pragma once

#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class ButtonL;
class LegendBaseItem;

class ShareLegendChengba : public BaseView {
public:
    static constexpr const char* TITLE_TEXT = "通关传奇之路";
    static constexpr const char* DARE_TEXT = "你也敢来挑战吗？";
    // Opens the prompt over the current screen for legend copy `id`.
    static void show(int id);

    ShareLegendChengba();
    int copy() const { return copy_; }
    LegendBaseItem* card() const { return card_.get(); }
    ButtonL* shareButton() const { return share_.get(); }
    void close() override;

protected:
    void initView() override;

private:
    void buildContent();
    void onButton(int id);
    static inline int nextId_ = 0;
    int copy_ = 0;
    std::shared_ptr<LegendBaseItem> card_;
    std::shared_ptr<ButtonL> share_;
};

}  // namespace dugout
