// The coach experience dialog: five coach experience props, one used at a time on the coach, a buy offer
// for one the club lacks, and the hand-over to the level-up dialog once the coach's experience is full.
#pragma once

#include <array>
#include <memory>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/view/com/BaseItem.h"

namespace dugout {

class BarL;
class Image;
class ImageL;
class TextField;

// One prop cell, whose count always shows.
class CoachAddExpItem : public BaseItem {
public:
    static std::shared_ptr<CoachAddExpItem> make();
    void setItemData(const std::optional<ItemData>& vo, int exclusivePlayerId = 0) override;
    void updateCount(int value);
    void clear() override;
    int count = 0;
    int propId = 0;
    bool hasProp = false;

private:
    std::shared_ptr<TextField> countText_;
};

class CoachAddExpView : public BaseView {
public:
    static constexpr std::string_view COACHADDEXP = "coachaddexp";
    static constexpr std::size_t kCells = coach::Coach::expPropIds.size();

    CoachAddExpView();
    void open() override;
    void close() override;
    void select(std::size_t cell);
    void use();
    std::size_t selected() const { return selected_; }
    CoachAddExpItem& cell(std::size_t i) { return *cells_[i]; }
    const std::shared_ptr<coach::Coach>& coach() const { return coach_; }

protected:
    void initView() override;

private:
    void onCoach(const EventPayload& payload);
    void onList(const EventPayload&);
    void onProps(const EventPayload&);
    void show(const std::shared_ptr<coach::Coach>& c);
    void onCell(const Value& id);
    void onButton(const Value& id);
    void buy(int propId);
    std::shared_ptr<coach::Coach> coach_;
    std::array<std::shared_ptr<CoachAddExpItem>, kCells> cells_;
    std::shared_ptr<Image> frame_;
    std::shared_ptr<ImageL> head_;
    std::shared_ptr<TextField> name_, level_, barText_;
    std::shared_ptr<BarL> bar_;
    std::size_t selected_ = 0;
};

}  // namespace dugout
