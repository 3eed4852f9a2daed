// The bench drawer of the lineup editor: it slides up from the bottom edge with two tabs, the bench (the
// cards that stand in no slot, strongest first, seven a page) and the player combinations. Pulling a card out
// of either closes the drawer and starts a drag on the pitch.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"

namespace dugout {

class Image;
class PlayerListSprint;
class PlayerGrop;
class Quad;
struct Touch;
namespace DataModules {
class TeamPlayer;
}

class SubstituteList : public BaseSprint {
public:
    using CardPtr = std::shared_ptr<DataModules::TeamPlayer>;
    using DragStart = Callback<const CardPtr&, const Touch&, int>;

    static constexpr double MIN_Y = 330;
    static constexpr double MAX_Y = 590;
    static constexpr int kPerPage = 7;
    static constexpr int kCardGap = 133;

    static std::shared_ptr<SubstituteList> create(DragStart addCurMoveItem, std::shared_ptr<Quad> mask);

    // The bench: every card that may stand on the pitch and holds no slot of the formation in use, by
    // strength, highest first.
    static std::vector<CardPtr> benchCards();

    // The slot that the tutorial's drag from the drawer ends on, while such a step shows; 0 otherwise.
    std::function<int()> lessonSlot;

    void init();
    void update();
    void clear();
    // A tab button was pressed: 1 the bench, 2 the combinations.
    void onTab(int id);
    void open();
    void close(bool slide = true);

    bool isOpen() const { return open_; }
    int curShow() const { return curShow_; }
    const std::vector<CardPtr>& benchData() const { return bench_; }
    PlayerListSprint& benchList() { return *list_; }
    PlayerGrop& playerGrop() { return *playerGrop_; }
    std::shared_ptr<Image> showBtn, comBtn;  // the bench tab (1) and the combinations tab (2)

protected:
    void onDispose() override;

private:
    void build();
    void showBench();
    void onPlayer(const EventPayload& card);
    void onMaskTouch(Event& event);
    void onPull(const CardPtr& card, const Touch& touch);
    void sortBench();
    void putLessonCardFirst();
    void afterSlide(bool opened);

    DragStart addCurMoveItem_;
    std::shared_ptr<Quad> mask_;
    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    std::shared_ptr<Image> showBack_, comBack_;
    std::shared_ptr<PlayerListSprint> list_;
    std::shared_ptr<PlayerGrop> playerGrop_;
    std::vector<CardPtr> bench_;
    int curShow_ = 0;
    bool built_ = false;
    bool open_ = false;
    bool listening_ = false;
};

}  // namespace dugout
