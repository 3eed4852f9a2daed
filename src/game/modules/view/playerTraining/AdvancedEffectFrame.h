// The result of a training, laid over the training screen: the card grows inside a level-up effect played
// once for every level gained and once more, the gained experience counts down while the bar fills, and the
// attributes count from their old values to the new. A tap skips to the end; a tap at the end closes it.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/playerTraining/MyDynamicTextfield.h"

namespace dugout {

class Image;
class MovieClip;
class NewPlayerCardPanel;
class PButton;
class TextField;
class TrainingBarL;

// The level-up effect: a turning circle, the card, and a burst played once a run.
class AdvancedEffect : public Sprite {
public:
    static constexpr double kBurstFps = 7;
    static constexpr int kShortRunFrames = 12;
    static constexpr int kSkipFrame = 14;
    static std::shared_ptr<AdvancedEffect> create(int times, Callback<> complete);
    void play();
    void countDown(bool finish = false);
    void stop();
    // How long the runs left last, at the burst's current length.
    double getTimes() const;
    int times() const { return times_; }
    void setTeamPlayer(std::shared_ptr<DataModules::TeamPlayer> card);
    NewPlayerCardPanel& card() { return *card_; }
    MovieClip* burst() const { return burst_.get(); }
    MovieClip* circle() const { return circle_.get(); }

protected:
    void onDispose() override;

private:
    void useFrames(int count);
    void onBurstEnd();
    int times_ = 1;
    Callback<> complete_;
    std::shared_ptr<MovieClip> circle_, burst_;
    std::vector<std::shared_ptr<Texture>> frames_;
    std::shared_ptr<NewPlayerCardPanel> card_;
};

// Five attribute rows counting from the old card's values to the new card's.
class PropertyAnimation : public Sprite {
public:
    static constexpr int kRows = 5;
    static std::shared_ptr<PropertyAnimation> create();
    void play(const DataModules::TeamPlayer& old, const DataModules::TeamPlayer& now, double seconds);
    void stop();
    TextField& oldValue(int row) { return *old_[static_cast<std::size_t>(row)]; }
    MyDynamicTextfield& newValue(int row) { return *new_[static_cast<std::size_t>(row)]; }

private:
    static int valueOf(const DataModules::TeamPlayer& card, int row);
    std::vector<std::shared_ptr<TextField>> old_;
    std::vector<std::shared_ptr<MyDynamicTextfield>> new_;
    std::vector<int> targets_;
};

class AdvancedEffectFrame : public BaseSprint {
public:
    // The tutorial step of training after which the result leads home.
    static constexpr int GUIDE_TEAMPLAYER_UPDATELEVEL = 34;
    static inline std::function<int()> currentGuideId;

    static std::shared_ptr<AdvancedEffectFrame> create(std::shared_ptr<DataModules::TeamPlayer> old,
                                                       std::shared_ptr<DataModules::TeamPlayer> now);
    // Told when the frame has closed.
    Callback<> onClosed;

    bool ended() const { return ended_; }
    bool skipped() const { return skipped_; }
    int levelsGained() const { return levels_; }
    const DataModules::TeamPlayer& working() const { return *old_; }
    TextField& levelText() { return *level_; }
    TextField& gainText() { return *gain_; }
    TextField& hint() { return *hint_; }
    TrainingBarL& bar() { return *bar_; }
    PropertyAnimation& properties() { return *props_; }
    AdvancedEffect& effect() { return *effect_; }
    int stars() const { return stars_; }

    void skip();
    void closeFrame();

protected:
    void onDispose() override;

private:
    void build(std::shared_ptr<DataModules::TeamPlayer> old, std::shared_ptr<DataModules::TeamPlayer> now);
    void nextStep();
    void playStar();
    void run();
    void onComplete2();
    void endState();
    void setCounter(double to);
    void showLevel(int grade);
    void onTouch(Event& event);
    int gradeExp(int g) const;

    std::shared_ptr<DataModules::TeamPlayer> old_, new_;
    int gained_ = 0;  // X
    int levels_ = 0;  // G
    int rest_ = 0;    // R
    int step_ = 1;    // k
    int lastA_ = 0;
    double counter_ = 0;
    int stars_ = 0;
    bool ended_ = false, skipped_ = false, closed_ = false;
    std::shared_ptr<TextField> level_, gain_, hint_;
    std::shared_ptr<TrainingBarL> bar_;
    std::shared_ptr<PropertyAnimation> props_;
    std::shared_ptr<AdvancedEffect> effect_;
    std::shared_ptr<MovieClip> star_;
    std::shared_ptr<PButton> close_;
    std::shared_ptr<Sprite> counterBox_;
};

}  // namespace dugout
