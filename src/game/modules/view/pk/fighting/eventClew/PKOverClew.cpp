#include "game/modules/view/pk/fighting/eventClew/PKOverClew.h"

#include <fmt/format.h>

#include "game/modules/view/pk/PKDraw.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Num.h"
#include "platform/display/Quad.h"

namespace dugout {

namespace {
constexpr int kMatchRounds = 2000;
// Match minutes a round.
constexpr double kMinutesPerRound = 0.045;
}  // namespace

std::vector<std::string> PKOverClew::scorerLines(int goalsShown,
                                                 const std::vector<soccerengine::domain::GoalInfo>& goals,
                                                 const std::vector<std::string>& fillNames,
                                                 const std::function<double()>& random) {
    std::vector<std::string> lines;
    int missing = goalsShown - static_cast<int>(goals.size());
    int step = 0;
    int lastRound = 0;
    for (int i = 0; i < goalsShown; ++i) {
        if (i < static_cast<int>(goals.size())) {
            const auto& g = goals[static_cast<std::size_t>(i)];
            lines.push_back(fmt::format("{}({}′)", g.playerName, toInt(g.round * kMinutesPerRound)));
            // Only unrecorded goals need a step; with none left there is nothing to divide among.
            if (missing > 0) step = (kMatchRounds - g.round) / missing;
            lastRound = g.round;
            continue;
        }
        if (step < 1) step = kMatchRounds / missing;
        lastRound += step;
        std::string name;
        if (!fillNames.empty()) {
            auto pick = static_cast<std::size_t>(toInt(random() * static_cast<double>(fillNames.size())));
            name = fillNames[std::min(pick, fillNames.size() - 1)];
        }
        lines.push_back(fmt::format("{}( {}′)", name, toInt(lastRound * kMinutesPerRound)));
    }
    return lines;
}

PKOverClew::PKOverClew(Side home, Side away, bool half) : home_(std::move(home)), away_(std::move(away)), half_(half) {
    setTouchable(false);
}

void PKOverClew::play() {
    setY(220);
    auto band = std::make_shared<Quad>(1136, 130, 0x000000);
    band->setAlpha(0.6);
    band->setScaleY(0);
    addChild(band);
    auto& j = Juggler::main();
    j.tween(band, 0.2)->animate(TweenProperty::ScaleY, 1);
    auto whistle = pkdraw::image(this, "pkImg14", 120, 10);
    whistle->setScale(2);
    whistle->setAlpha(0);
    j.tween(whistle, 0.3)->scaleTo(1).fadeTo(1);
    auto five = pkdraw::image(this, "pkoverImg_5", -300, 20);
    j.tween(five, 0.6, Transition::EaseIn)->moveTo(430, 20);
    const std::vector<std::string> titles =
        half_ ? std::vector<std::string>{"pkoverImg_1", "pkoverImg_2", "pkoverImg_3", "pkoverImg_4"}
              : std::vector<std::string>{"pkoverImg_11", "pkoverImg_12", "pkoverImg_3", "pkoverImg_4"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto t = pkdraw::image(this, titles[i], 1136 + 300.0 * static_cast<double>(i), 30);
        t->setScale(2);
        j.tween(t, 0.2)->setDelay(0.2 + 0.1 * static_cast<double>(i)).moveTo(450 + 110.0 * static_cast<double>(i), 30);
    }
    timers_.push_back(j.delayCall(Callback<>(sharedFrom(this), &PKOverClew::showBoard), 1.0));
    timers_.push_back(j.delayCall(Callback<>(sharedFrom(this), &PKOverClew::fadeAway), 4.0));
}

void PKOverClew::showBoard() {
    board_ = std::make_shared<Sprite>();
    addChild(board_);
    auto& j = Juggler::main();
    pkdraw::image(board_.get(), "pkoverImg_6", 300, 120);
    pkdraw::image(board_.get(), "pkoverImg_8", 300, 120);
    pkdraw::text(board_.get(), 250, 150, 250, 40, home_.name, 24, 0xFFFFFF, true, HAlign::Right);
    pkdraw::text(board_.get(), 636, 150, 250, 40, away_.name, 24, 0xFFFFFF, true, HAlign::Left);
    pkdraw::text(board_.get(), 508, 140, 120, 60, "VS", 30, 0xFFD34D, true, HAlign::Center);
    pkdraw::text(board_.get(), 440, 140, 70, 60, std::to_string(home_.goals), 40, 0xFFFFFF, true, HAlign::Center);
    pkdraw::text(board_.get(), 626, 140, 70, 60, std::to_string(away_.goals), 40, 0xFFFFFF, true, HAlign::Center);
    int rows = std::max(home_.goals, away_.goals);
    auto panel = pkdraw::image(board_.get(), "pkoverImg_10", 230, 315 - 30.0 * rows - 20);
    panel->setHeight(30.0 * rows + 20);
    auto lines = std::make_shared<Sprite>();
    lines->setPosition(260, 280);
    board_->addChild(lines);
    bool homeWins = home_.goals > away_.goals;
    auto column = [&](const Side& side, double x, double w, HAlign align, bool winner) {
        for (std::size_t i = 0; i < side.scorers.size(); ++i) {
            double y = -30.0 * static_cast<double>(i);
            if (winner && i % 2 == 1) pkdraw::image(lines.get(), "pkoverImg_13", -10, y);
            pkdraw::text(lines.get(), x, y, w, 30, side.scorers[i], 18, 0xFFFFFF, false, align);
        }
    };
    column(home_, 0, 250, HAlign::Left, homeWins);
    column(away_, 410, 200, HAlign::Right, !homeWins);
    board_->setScale(0.01);
    j.tween(board_, 0.2)->scaleTo(1);
}

void PKOverClew::fadeAway() {
    std::weak_ptr<PKOverClew> weak = sharedFrom(this);
    Juggler::main().tween(sharedFrom(this), 0.5)->fadeTo(0).onComplete(Callback<>::bind(sharedFrom(this), [weak] {
        if (auto o = weak.lock()) o->dispose();
    }));
}

void PKOverClew::onDispose() {
    for (auto& t : timers_) Juggler::main().remove(t.get());
    timers_.clear();
    Juggler::main().removeTweens(this);
    removeFromParent();
    // The end action runs once; it is taken before the call so that it cannot run again.
    Callback<> end = std::move(callBack);
    callBack.reset();
    Sprite::onDispose();
    end();
}

}  // namespace dugout
