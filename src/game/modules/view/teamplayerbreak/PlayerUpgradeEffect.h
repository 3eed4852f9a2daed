// The break-through animation laid over the whole screen: a ring, the card before the break, two card
// flashes and a burst, at whose frame 26 the card turns into the card after the break; 1.5 s later it
// removes itself. A tap before the burst's frame 21 skips to the burst's end.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/core/Callback.h"

namespace dugout {

class DelayedCall;
class MovieClip;
class NewPlayerCardPanel;

class PlayerUpgradeEffect : public BaseSprint {
public:
    using Card = std::shared_ptr<DataModules::TeamPlayer>;
    static constexpr int kChangeFrame = 26, kSkipLimit = 21, kSkipFrame = 22;
    static constexpr double kBurstAt = 1, kFlashAt = 2.5, kLinger = 1.5;

    static std::shared_ptr<PlayerUpgradeEffect> create(Card before, Card after);
    // Runs once the animation has removed itself.
    Callback<> onEnd;

    bool changed() const { return changed_; }
    bool skipped() const { return skipped_; }
    NewPlayerCardPanel& card() { return *card_; }
    MovieClip* burst() const { return burst_.get(); }
    // A touch that ends on the animation.
    void skip();

protected:
    void onDispose() override;

private:
    void start();
    void startBurst();
    void startFlashes();
    void watch();
    void change();
    void finish();
    void onTouchEnd(Event& event);
    // The burst's frame that stands for the given one: a shorter burst ends on its last frame.
    int frameFor(int frame) const;
    void cancel(std::shared_ptr<DelayedCall>& call);

    Card before_, after_;
    std::shared_ptr<MovieClip> ring_, flash1_, flash2_, burst_;
    std::shared_ptr<NewPlayerCardPanel> card_;
    std::shared_ptr<DelayedCall> burstCall_, flashCall_, watchCall_, endCall_;
    bool burstStarted_ = false, changed_ = false, skipped_ = false, finished_ = false;
};

}  // namespace dugout
