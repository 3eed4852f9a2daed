// The reward fly-in layer: every gain (a prop, equipment, a new player, fragments, a golden-egg box,
// coins, coupons, experience) pops up in the middle of the screen, one at a time, over a dimmed screen;
// a tap anywhere goes on to the next, and the layer comes down with "fly_finsh" when nothing is left.
//
// Screens steer it with a mode (`flyType`), a page that asks for special handling (`currPage`) and a
// hold (`delyCall`). The layer always comes down: a gain it cannot show is skipped, not waited for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/events/EventDrive.h"

namespace dugout {

class DelayedCall;
class Event;
class Image;
class Quad;
class Sprite;
class TextField;
class Texture;
class Tween;

// One gain as the layer shows it. The layer's events carry the records that server updates build (a
// list of UserProp, a UserEquipment, a TeamPlayer, a PlayerChip, each by shared pointer) or, for gains
// that have no record (a golden-egg box), one of these.
struct FlyGain {
    enum class Kind { Prop, Equipment, Player, Chip, Box };
    Kind kind = Kind::Prop;
    // The gained object, so that one object queued twice stays one entry.
    const void* identity = nullptr;
    int id = 0;          // propId, equipmentId or playerId (0 for a universal fragment)
    std::string name;    // the prop's base name, the equipment's or the player's name; may be empty
    int count = 1;       // a prop's or a fragment's gained count
    int type = 0;        // equipment only
    int quality = 0;     // equipment only
    int updateType = 0;  // new players: 1 when added
    std::shared_ptr<Texture> boxTexture;
    std::string title;  // a box's title
};

// Gains held back while the lucky board spins; its screen raises them again afterwards.
struct FlyWaitQueue {
    std::vector<FlyGain> equips;
    std::vector<FlyGain> props;
    std::vector<FlyGain> players;
    std::vector<FlyGain> playerChips;
    int moneyNum = 0;
    int expNum = 0;
};

class FlyManager : public BaseManager {
public:
    static constexpr const char* FLAY_PROP_ITEM = "flay_prop_item";
    static constexpr const char* FLAY_EQUIP_ITEM = "flay_equip_item";
    static constexpr const char* FLAY_CHIPS = "flay_chips";
    static constexpr const char* FLY_FINSH = "fly_finsh";
    static constexpr const char* UPDATE_PLAYER = "playerManager_update_player";
    static constexpr const char* UPDATE_TEAM = "playerManager_update_team";
    static constexpr const char* BOX_FLY_EVENT = "box_fly_event";
    static constexpr const char* LUCKY_BOARD_PAGE = "crazyTurning::CrazyTurningView";
    static constexpr const char* EQUIP_MAKE_PAGE = "equip::EquipMakeView";

    ~FlyManager() override;

    // Builds the display and listens; run at every entry into the game.
    void init();
    // Lifts the hold and starts showing.
    void show();
    void destroy() override;

    int flyType = 0;
    int moneyNum = 0;
    int expNum = 0;
    int cashNum = 0;
    // Training and tactical points a reward paid: shown after coins, experience and coupons, as a task's
    // reward line lists them.
    int trainNum = 0;
    int tacticNum = 0;
    // Prestige a reward added (a level pack's "声望"), shown after the tactical points.
    int prestigeNum = 0;
    // Stamina a reward refilled (the stamina pack's "补满体力"), shown last of the counters.
    int powerNum = 0;
    // Experience a reward gave each card of the eleven (a package's "球员经验"), shown after the stamina.
    int playerExpNum = 0;
    std::string currPage;
    bool delyCall = false;
    FlyWaitQueue waitQueue;

    // What is on show, for tests and the layer's own checks.
    bool flying() const { return flying_; }
    bool isUp() const;
    std::size_t queued() const { return queue_.size(); }
    std::string heading() const;
    std::string line() const;
    std::string iconName() const { return iconName_; }
    // A tap anywhere on the stage while a pop-up shows.
    void tap();
    // The club's stamina rose by `points` with a statistics update: in the reward mode the layer names it
    // after whatever else the reward paid, or at once when nothing else shows.
    void staminaRefilled(int points);
    // A claimed reward grew each card of the eleven by `experience`: named as the stamina is.
    void elevenGainedExp(int experience);

    // The exclusive player of an equipment id (0 for ordinary equipment); the equipment table answers
    // unless a test installs its own.
    static inline std::function<int(int equipmentId)> exclusivePlayerOf;

private:
    struct Entry {
        FlyGain gain;
        int count = 1;
    };
    void build();
    void enqueue(const FlyGain& gain);
    bool showNext();
    void counters();
    void present();
    void fillGain(const Entry& entry);
    // The heading, the icon and the line "x" + amount, after the name of what was gained when it has one.
    void fillCounter(int textId, const char* icon, int amount, const std::string& name = "");
    void setIcon(const std::string& name);
    void restartAnimations();
    void stopAnimations();
    void armClose();
    void cancelClose();
    void closeLayer();
    void standAside();
    void onStageTouch(Event& event);

    void onProps(const EventPayload& p);
    void onEquip(const EventPayload& p);
    void onPlayer(const EventPayload& p);
    void onChips(const EventPayload& p);
    void onBox(const EventPayload& p);
    void onTeam(const EventPayload& p);

    std::vector<Entry> queue_;
    bool flying_ = false;
    bool counterUp_ = false;  // what is on show is a counter (coins, experience …), not a record's gain
    bool built_ = false;
    std::string iconName_;
    std::shared_ptr<Sprite> container_;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<Image> light_;
    std::shared_ptr<TextField> heading_;
    std::shared_ptr<Image> icon_;
    std::shared_ptr<TextField> line_;
    std::shared_ptr<Image> star1_;
    std::shared_ptr<Image> star2_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::shared_ptr<DelayedCall> closeTimer_;
    bool listeningStage_ = false;
};

}  // namespace dugout
