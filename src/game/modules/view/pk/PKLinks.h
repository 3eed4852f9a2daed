// What a match needs of the rest of the client: the server, the sound, the user's club, the tutorial,
// the screens and the toasts. The match manager and driver reach everything outside the match through
// here, so that the client wires each link once and tests replace them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Value.h"

namespace dugout {

class DisplayObjectContainer;
namespace DataModules {
class TeamPlayer;
}

// Request parameters from name and value pairs: pkParams("circuitId", 3).
void setPkParam(Value& params, std::string_view key, std::int64_t value);
void setPkParam(Value& params, std::string_view key, const std::string& value);
inline void addPkParams(Value&) {}
template <class V, class... Rest>
void addPkParams(Value& v, std::string_view key, const V& value, const Rest&... rest) {
    setPkParam(v, key, value);
    addPkParams(v, rest...);
}
template <class... A>
Value pkParams(const A&... pairs) {
    Value v = Value::object();
    addPkParams(v, pairs...);
    return v;
}

struct PKLinks {
    using Reply = std::function<void(const Value&)>;

    // Sends a request: the service id, its parameters, the success and error handlers (an empty error
    // handler leaves the error to the global one), and whether the wait overlay shows.
    std::function<void(const std::string&, const Value&, Reply, Reply, bool)> invoke;
    std::function<void(const std::string&)> playSound;
    // Uniform in [0, 1).
    std::function<double()> random;
    std::function<int()> userTeamId;
    std::function<int()> userGrade;
    std::function<int()> userCoupons;
    // Whether the user holds `need` coupons; if not, the shortage message with its way to buy them.
    std::function<bool(int need)> judgeFK;
    // The shot skill of the user's own card with that card id; 0 when the user has no such card.
    std::function<int(int cardId)> ownCardShootSkill;
    // The average shot skill of the user's eleven.
    std::function<int()> teamShootSkill;
    std::function<bool()> isLowEnd;
    std::function<void(const std::string&)> toast;
    std::function<void(int viewId, bool closeOther)> openView;
    std::function<void(int viewId)> closeView;
    std::function<bool(int viewId)> isOpenView;
    // An open screen as a display container, or null.
    std::function<std::shared_ptr<DisplayObjectContainer>(int viewId)> viewContainer;
    // The layer above every screen.
    std::function<std::shared_ptr<DisplayObjectContainer>()> topLayer;
    // The tutorial.
    std::function<bool(int step)> guideComplete;
    std::function<void()> startAddspeedGuide;
    std::function<bool()> startDefendGuide;
    std::function<void()> startShootGuide;
    std::function<bool(int)> isPkGuideing;
    std::function<void()> overPkGuide;
    std::function<void(int)> setCurrentStep;
    std::function<void(int)> nextGuide;
    std::function<void()> startJumpGuide;
    // Plays a frame-data effect over `seconds` on a layer: its image, text and card slots filled in
    // order, `onEnd` when it has played.
    struct EffectText {
        std::string text;
        std::uint32_t color = 0xFFFFFF;
    };
    std::function<void(const std::string& file, double seconds, const std::vector<std::string>& images,
                       const std::vector<EffectText>& texts, std::function<void()> onEnd)>
        playEffect;
    // Plays a frame-data effect whose two card slots show `card` (none: the slots stay empty), `onEnd` when
    // it has played.
    std::function<void(const std::string& file, double seconds, std::shared_ptr<DataModules::TeamPlayer> card,
                       std::function<void()> onEnd)>
        playCardEffect;
    // The display stage's frame rate.
    std::function<void(int)> setFrameRate;
    // The reward fly-in layer's mode: 1 holds back gained props and equipment while a result shows.
    std::function<void(int)> setFlyType;

    // The links in use; every one is set to a harmless default until the client replaces it.
    static PKLinks& get();
    // Puts every link back to its default.
    static void reset();
    // Points the links at the running client: its connection, the user's club, the toasts and the
    // frame-data effects. The tutorial's links stay with the tutorial.
    static void connect();
};

}  // namespace dugout
