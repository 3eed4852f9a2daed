#include "game/modules/view/pk/fighting/eventClew/PKOverClew.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/modules/view/pk/PKDraw.h"
#include "game/uiComponent/imgTobren/PictureName.h"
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
        // Written as a recorded goal's line, with no blank after the bracket: "( 66′)" beside "(22′)" reads
        // as a slip, not as a goal the server reported.
        lines.push_back(fmt::format("{}({}′)", name, toInt(lastRound * kMinutesPerRound)));
    }
    return lines;
}

PKOverClew::PKOverClew(int homeG, int awayG, std::string leftTeam, std::string rightTeam, int leftTeamLogo,
                       int rightTeamLogo, bool half)
    : homeGl_(homeG),
      awayGl_(awayG),
      leftTeam(std::move(leftTeam)),
      rightTeam(std::move(rightTeam)),
      leftTeamLogo(leftTeamLogo),
      rightTeamLogo(rightTeamLogo),
      half_(half) {
    setTouchable(false);
}

void PKOverClew::setScorers(std::vector<std::string> home, std::vector<std::string> away) {
    homeScorers_ = std::move(home);
    awayScorers_ = std::move(away);
}

void PKOverClew::play() {
    setY(220);
    auto band = std::make_shared<Quad>(1136, 130, 0x000000);
    band->setAlpha(0.6);
    band->setScaleY(0);
    addChild(band);
    auto& j = Juggler::main();
    j.tween(band, 0.2)->animate(TweenProperty::ScaleY, 1);
    auto whistle = pkdraw::image(this, "pkImg14", 120, 20);
    whistle->setScale(2);
    whistle->setAlpha(0);
    j.tween(whistle, 0.3)->scaleTo(1).fadeTo(1);
    auto five = pkdraw::image(this, "pkoverImg_5", -300, 20);
    j.tween(five, 0.6, Transition::EaseIn)->moveTo(430, 20);
    const std::vector<std::string> titles =
        half_ ? std::vector<std::string>{"pkoverImg_1", "pkoverImg_2", "pkoverImg_3", "pkoverImg_4"}
              : std::vector<std::string>{"pkoverImg_11", "pkoverImg_12", "pkoverImg_3", "pkoverImg_4"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto t = pkdraw::image(this, titles[i], 1136 + 300.0 * static_cast<double>(i), 17);
        t->setScale(2);
        j.tween(t, 0.2)->setDelay(0.2 + 0.1 * static_cast<double>(i)).moveTo(450 + 110.0 * static_cast<double>(i), 17);
    }
    timers_.push_back(j.delayCall(Callback<>(sharedFrom(this), &PKOverClew::showBoard), 1.0));
    timers_.push_back(j.delayCall(Callback<>(sharedFrom(this), &PKOverClew::fadeAway), 4.0));
}

// The score board builds in a chain of 0.2 s steps: its plate grows from nothing with the clubs and the goals
// on it, its band opens, its face settles; then the scorer panel rises.
void PKOverClew::showBoard() {
    auto& j = Juggler::main();
    // The scorers read in the order of the goals, down a panel that opens under the board. Laid upward from
    // a fixed foot, as the bare offsets would have it, the list read newest first and from the fifth goal on
    // ran in under the score plate; this one keeps to the stage, closing its rows up for a long list.
    const int rows = std::max({homeGl_, awayGl_, 1});
    const double pitch = std::min(kScorerPitch, std::floor((kScorerFloor - kScorerTop) / rows));
    panel_ = pkdraw::image(this, "pkoverImg_10", 230, kScorerTop - kScorerPad);
    panel_->setHeight(0);
    lines_ = std::make_shared<Sprite>();
    lines_->setPosition(260, kScorerTop);
    lines_->setVisible(false);
    addChild(lines_);
    const bool homeWins = homeGl_ > awayGl_;
    const double size = std::min(18.0, pitch - 4);
    auto column = [&](const std::vector<std::string>& scorers, double x, double w, HAlign align, bool winner) {
        for (std::size_t i = 0; i < scorers.size(); ++i) {
            double y = pitch * static_cast<double>(i);
            if (winner && i % 2 == 1) pkdraw::image(lines_.get(), "pkoverImg_13", -10, y)->setHeight(pitch);
            pkdraw::text(lines_.get(), x, y, w, pitch, scorers[i], size, 0xFFFFFF, false, align);
        }
    };
    column(homeScorers_, 0, 250, HAlign::Left, homeWins);
    column(awayScorers_, 410, 200, HAlign::Right, !homeWins);
    scorerPitch_ = pitch;

    board_ = std::make_shared<Sprite>();
    addChild(board_);
    auto plate = pkdraw::image(board_.get(), "pkoverImg_6", 296, 124);
    auto strip = pkdraw::image(board_.get(), "pkoverImg_7", 300, 180);
    auto face = pkdraw::image(board_.get(), "pkoverImg_8", 302, 129);
    // Each part grows and settles about its own middle.
    for (const auto& img : {plate, strip, face}) {
        const double w = img->width() / 2, h = img->height() / 2;
        img->setPivot(w, h);
        img->setPosition(img->x() + w, img->y() + h);
    }
    plate->setScale(0);
    strip->setScaleY(0);
    face->setVisible(false);

    // The clubs, crests and goals grow with the plate, about its middle, rather than waiting for its face to
    // settle: shown after it, the plate stood empty for 0.6 s under "全场结束".
    names_ = std::make_shared<Sprite>();
    board_->addChild(names_);
    names_->setPivot(plate->x(), plate->y());
    names_->setPosition(plate->x(), plate->y());
    names_->setScale(0);
    for (auto [logo, x] : {std::pair{leftTeamLogo, 312.0}, std::pair{rightTeamLogo, 780.0}}) {
        auto crest = pkdraw::image(names_.get(), PictureName::crest(logo), x, 128);
        crest->setScale(0.5);
        if (crest->texture()) crest->setScale(48 / std::max(1.0, crest->texture()->height()));
    }
    auto home = pkdraw::text(names_.get(), 362, 134, 136, 40, leftTeam, 24, 0xFFFFFF, true, HAlign::Right);
    auto away = pkdraw::text(names_.get(), 638, 134, 136, 40, rightTeam, 24, 0xFFFFFF, true, HAlign::Left);
    for (const auto& t : {home, away}) t->setAutoScale(true);
    pkdraw::text(names_.get(), 543, 130, 50, 48, "VS", 26, 0xFFD34D, true, HAlign::Center);
    pkdraw::text(names_.get(), 498, 128, 50, 50, std::to_string(homeGl_), 36, 0xFFFFFF, true, HAlign::Center);
    pkdraw::text(names_.get(), 588, 128, 50, 50, std::to_string(awayGl_), 36, 0xFFFFFF, true, HAlign::Center);

    std::weak_ptr<PKOverClew> weak = sharedFrom(this);
    auto settle = std::make_shared<Tween>(face, 0.2);
    settle->scaleTo(1).onComplete(Callback<>::bind(sharedFrom(this), [weak] {
        if (auto o = weak.lock()) o->openScorers();
    }));
    auto open = std::make_shared<Tween>(strip, 0.2);
    open->animate(TweenProperty::ScaleY, 1).onComplete(Callback<>::bind(sharedFrom(this), [face, settle] {
        face->setScale(1.1);
        face->setVisible(true);
        Juggler::main().add(settle);
    }));
    j.tween(plate, 0.2)->scaleTo(1).setNextTween(open);
    j.tween(names_, 0.2)->scaleTo(1);
}

void PKOverClew::openScorers() {
    const int rows = std::max(homeGl_, awayGl_);
    // With no goal there is no list, and no panel to stand empty under the board (the Part's panel is 20 high
    // then).
    if (rows == 0) {
        panel_->setVisible(false);
        return;
    }
    const double h = scorerPitch_ * rows + 2 * kScorerPad;
    // The lines come into view as the panel opens under them: shown only once it had grown, the panel stood
    // empty for a moment.
    const Rectangle opening{panel_->x() - lines_->x(), -kScorerPad, panel_->width(), 0};
    lines_->setClipRect(opening);
    lines_->setVisible(true);
    std::weak_ptr<Sprite> lines = lines_;
    std::weak_ptr<Image> panel = panel_;
    Juggler::main()
        .tween(panel_, 0.2)
        ->animate(TweenProperty::Height, h)
        .onUpdate(Callback<>::bind(sharedFrom(this),
                                   [lines, panel, opening] {
                                       auto l = lines.lock();
                                       auto p = panel.lock();
                                       if (!l || !p) return;
                                       Rectangle shown = opening;
                                       shown.height = p->height();
                                       l->setClipRect(shown);
                                   }))
        .onComplete(Callback<>::bind(sharedFrom(this), [lines] {
            if (auto l = lines.lock()) l->setClipRect(std::nullopt);
        }));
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
