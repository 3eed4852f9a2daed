// The union match: the season's standing of the own union and club, the formation to play with, and the
// matchmaking that counts up to sixty seconds while it asks the server for an opponent; the battle report,
// the rankings, the cheering and the rules open over it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/view/unionMatch/UnionMatchRecords.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class DelayedCall;
class TextField;
class Timer;

class UnionMatchView : public BaseView {
public:
    static constexpr int kTicks = 60, kRetryUntil = 55;
    static constexpr double kRetryDelay = 5;
    // Uniform in [0, 1): the first attempt's second is drawn from it.
    static inline std::function<double()> random;

    UnionMatchView();
    void close() override;

    // A place as shown: the number up to 100, "(未上榜)" beyond.
    static std::string placeText(int rank);
    // The count as the field shows it: two digits.
    static std::string twoDigits(int n);

    const std::optional<UnionMatchPageInfoData>& page() const { return page_; }
    TextField& countdown() { return *countdown_; }
    TextField& unionLine() { return *unionReputation_; }
    TextField& ownRank() { return *ownRank_; }
    TextField& winsText() { return *wins_; }
    ButtonL& formationButton(int type) { return *formations_[static_cast<std::size_t>(type - 1)]; }
    TextField& formationLevel(int type) { return *levels_[static_cast<std::size_t>(type - 1)]; }
    bool searching() const { return search_ != nullptr; }
    int firstAttempt() const { return firstAttempt_; }

    void matchPlayer();

protected:
    void initView() override;

private:
    void onEnter(const Value& reply);
    void onTeam(const EventPayload& = {});
    void onFormation(const Value& id);
    void showFormations(int selected);
    void onButton(const Value& id);
    void onTick();
    void attempt();
    void onMatched(const Value&);
    void onRefused(const Value&);
    void endSearch();
    void lock(bool on);

    std::optional<UnionMatchPageInfoData> page_;
    std::shared_ptr<TextField> unionReputation_, unionRank_, ownReputation_, ownRank_, wins_, losses_, cap_, countdown_;
    std::array<std::shared_ptr<ButtonL>, 3> formations_;
    std::array<std::shared_ptr<TextField>, 3> levels_;
    std::shared_ptr<ButtonL> match_;
    std::shared_ptr<Timer> search_;
    std::shared_ptr<DelayedCall> retry_;
    int firstAttempt_ = 0;
};

}  // namespace dugout
