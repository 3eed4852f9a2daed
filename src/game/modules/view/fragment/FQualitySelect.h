// The fragments screen's quality filter: a header showing the choice and, while open, five entries over a
// dark backing (every quality, then gold, orange, red and purple). Choosing an entry, even the one already
// chosen, closes the list and hands its display quality to the host.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace dugout {

class FQualitySelect : public BaseSprint {
public:
    static constexpr int kEntries = 5;
    static constexpr double kWidth = 181, kHeaderH = 56, kPitch = 58;
    // The display quality each entry passes on; -1 is every quality.
    static constexpr std::array<int, kEntries> kQualities = {-1, 6, 5, 4, 3};

    static std::shared_ptr<FQualitySelect> create();
    // The seven quality texts from the language table; the selector shows the first five.
    static std::vector<std::string> textArr();

    int openStatu = 0;  // 0 closed, 1 open
    Callback<int> clickFunction;

    int highlighted() const { return lit_; }
    const std::string& headerText() const { return label_->text(); }
    DisplayObject& header() { return *face_; }
    DisplayObject& entry(int i) { return *entries_[static_cast<std::size_t>(i)].box; }
    TextField& entryText(int i) { return *entries_[static_cast<std::size_t>(i)].text; }
    Image& arrow() { return *arrow_; }

protected:
    void onDispose() override;

private:
    struct Entry {
        std::shared_ptr<Sprite> box;
        std::shared_ptr<Scale3Image> plain, lit;
        std::shared_ptr<TextField> text;
    };
    void build();
    void onTouch(Event& event);
    void setOpen(bool open);
    void highlight(int index);
    int entryOf(const DisplayObject* target) const;
    bool onHeader(const DisplayObject* target) const;

    std::shared_ptr<Image> face_, arrow_;
    std::shared_ptr<TextField> label_;
    std::shared_ptr<Quad> backing_;
    std::array<Entry, kEntries> entries_;
    int lit_ = 0;
    int pressed_ = -1;
    bool pressedHeader_ = false;
};

}  // namespace dugout
