// The friends screen's search panel: the club's own id, a box for another club's id, and the result,
// which a friend request is sent from. A result already a friend is remembered and shown again when the
// panel comes back.
#pragma once

#include <memory>
#include <optional>

#include "game/events/EventDrive.h"
#include "platform/data/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class FriendItem;
class TextField;
class TextInput;

class FriendSearch : public Sprite {
public:
    static constexpr int kMaxId = 10000000;
    static constexpr double kSlide = 82;
    static std::shared_ptr<FriendSearch> create();

    // What the search button does with the text typed, before anything is sent.
    enum class Check { Empty, Own, AlreadyFriend, NoSuchTeam, Ask };
    static Check check(const std::string& typed, int ownTeamId, bool (*isFriend)(int));

    void show();
    void close();
    TextInput* input() const { return input_.get(); }
    FriendItem* result() const { return row_.get(); }
    bool resultShown() const;
    const std::optional<Value>& remembered() const { return last_; }

private:
    void build();
    void onSearch(const Value&);
    void onTeam(const Value& msg);
    void showResult(bool slide);
    void hideResult();
    void onAdded(const EventPayload&);
    std::shared_ptr<Sprite> box_, block_;
    std::shared_ptr<TextInput> input_;
    std::shared_ptr<TextField> ownId_;
    std::shared_ptr<FriendItem> row_;
    std::optional<Value> last_;
    double boxY_ = 0;
    bool listening_ = false;
};

}  // namespace dugout
