#include "game/modules/view/login/RexFilm.h"

#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/login/CreatRole.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {
namespace {

constexpr double kStageW = 1136;
constexpr double kStageH = 640;
constexpr double kCreditRight = 998;
constexpr double kCreditTop = 62;
constexpr double kGap = 5;
constexpr std::uint32_t kYellow = 0xFFFF01;
// The nickname credited for the story; Latin letters in every edition.
constexpr const char* kCreditedNickname = "Vell Orsano";
constexpr const char* kYellowLine1 = "Bom! Olhe para o meu";

constexpr int kCreditHeading = 50000351;
constexpr int kStarringName = 50000352;
constexpr int kStarringCountry = 50000353;
// The starring list has a text of its own: 50000364 is the task feature's name in the unlock notices, and
// the film would credit "任务" if it shared that id.
constexpr int kStarringList = 50000360;
constexpr int kBottom1 = 50000354;
constexpr int kYellowLine2 = 50000355;
constexpr int kCreditHeading2 = 50000356;
constexpr int kStarringName2 = 50000357;
constexpr int kCreditHeading3 = 50000358;
constexpr int kBottom2 = 50000359;
constexpr int kBottom3 = 50000361;

double frames(int thirtieths) {
    return thirtieths / 30.0;
}

}  // namespace

RexFilm::RexFilm(int type, std::function<void()> completion) : completion_(std::move(completion)) {
    setName("film");
    setTouchable(false);
    const std::string typeName = CreatRole::typeNmae(type);
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        scenes_[i] =
            UiFactory::creatImage(this, 0, 0, UiFactory::texture("film_" + typeName + "0" + std::to_string(i + 1)));
        scenes_[i]->setVisible(false);
    }
    scenes_[0]->setSize(1389, 720);
    scenes_[0]->setAlpha(0.5);
    scenes_[0]->setVisible(true);
    // The layer drifts from x 0 to x 290; its picture is wider than the stage by that drift and stands to
    // the layer's left, its right end at the stage's right edge, so that it covers the stage all the way.
    foreground_ = std::make_shared<Sprite>();
    addChild(foreground_);
    auto crowd = UiFactory::creatImage(foreground_.get(), 0, 0, UiFactory::texture("film_rex"));
    crowd->setX(kStageW - crowd->width());

    auto credit = [this](int textId, float size, double w, double h) {
        auto field =
            UiFactory::creatTextField(this, 0, 0, w, h, LanguageBag::getWords(textId), size, 0xFFFFFF, false, "right");
        field->setAlpha(0.8);
        return field;
    };
    tips1_ = credit(kCreditHeading, 30, 500, 40);
    starringName1_ = credit(kStarringName, 40, 500, 52);
    starringNameCounty_ = credit(kStarringCountry, 30, 500, 40);
    starringNames_ = credit(kStarringList, 36, 500, 300);
    starringNames_->setVisible(false);
    alignCredits();

    auto caption = [this](const std::string& text, double y, std::uint32_t color) {
        auto field = UiFactory::creatTextField(this, 0, y, kStageW, 46, text, 36, color, true, "center");
        field->setVisible(false);
        return field;
    };
    bottomCaption_ = caption(LanguageBag::getWords(kBottom1), 560, 0xFFFFFF);
    bottomCaption2_ = caption(kYellowLine1, 530, kYellow);
    bottomCaption3_ = caption(LanguageBag::getWords(kYellowLine2), 530 + 46 + kGap, kYellow);
}

std::shared_ptr<RexFilm> RexFilm::create(int type, std::function<void()> completion) {
    auto film = std::make_shared<RexFilm>(type, std::move(completion));
    film->play();
    film->playSubtitle();
    return film;
}

void RexFilm::alignCredits() {
    tips1_->setPosition(kCreditRight - tips1_->width(), kCreditTop);
    double below = kCreditTop + tips1_->height() + kGap;
    starringName1_->setPosition(kCreditRight - starringName1_->width(), below);
    starringNameCounty_->setPosition(kCreditRight - starringNameCounty_->width(),
                                     below + starringName1_->height() + kGap);
    starringNames_->setPosition(kCreditRight - starringNames_->width(), below);
}

void RexFilm::at(double seconds, std::function<void()> what) {
    Juggler::main().delayCall(Callback<>::bind(sharedFrom(this), std::move(what)), seconds);
}

void RexFilm::setCredit(const std::shared_ptr<TextField>& field, int textId) {
    field->setText(LanguageBag::getWords(textId));
}

void RexFilm::play() {
    auto s1 = scenes_[0];
    auto s2 = scenes_[1];
    auto s3 = scenes_[2];
    auto fg = foreground_;
    Juggler::main().tween(s1, 0.5)->fadeTo(1);
    Juggler::main().tween(s1, 6)->moveTo(-250, 0).setDelay(0.5);
    Juggler::main().tween(fg, 6)->moveTo(290, 0).setDelay(0.5);
    at(6.5, [this, s1] {
        foreground_->removeFromParent(true);
        foreground_.reset();
        auto zoom = Juggler::main().tween(s1, 0.3);
        zoom->moveTo(-1100, -540).animate(TweenProperty::Width, 3819.75).animate(TweenProperty::Height, 1760);
    });
    at(6.8, [s2] {
        s2->setSize(kStageW, kStageH);
        s2->setVisible(true);
    });
    at(frames(214), [this] {
        bottomCaption2_->setVisible(true);
        bottomCaption3_->setVisible(true);
    });
    at(7.4, [s3] {
        // The zoom heads into the same spot of the stage whatever the picture's own size.
        s3->setPivot(s3->width() * 760 / kStageW, s3->height() * 368 / kStageH);
        s3->setSize(kStageW, kStageH);
        s3->setPosition(760, 368);
        s3->setVisible(true);
    });
    at(frames(229), [s3] { Juggler::main().tween(s3, 0.2)->scaleTo(10); });
    // The yellow lines stay to the end, and go with it: the completion asks for the new club with the wait
    // box up, which would else stand over them on the film's last picture.
    at(kLength, [this] {
        finished_ = true;
        bottomCaption2_->setVisible(false);
        bottomCaption3_->setVisible(false);
        if (completion_) completion_();
    });
}

void RexFilm::playSubtitle() {
    at(frames(35), [this] {
        starringName1_->setVisible(false);
        starringNameCounty_->setVisible(false);
    });
    at(frames(40), [this] { starringNames_->setVisible(true); });
    at(frames(80), [this] { starringNames_->setVisible(false); });
    at(frames(85), [this] {
        setCredit(tips1_, kCreditHeading2);
        setCredit(starringName1_, kStarringName2);
        starringName1_->setVisible(true);
    });
    at(frames(125), [this] { starringName1_->setVisible(false); });
    at(frames(130), [this] {
        setCredit(tips1_, kCreditHeading3);
        starringName1_->setText(kCreditedNickname);
        starringName1_->setVisible(true);
    });
    at(frames(175), [this] {
        tips1_->setVisible(false);
        starringName1_->setVisible(false);
    });
    at(frames(20), [this] { bottomCaption_->setVisible(true); });
    at(2.0, [this] { setCredit(bottomCaption_, kBottom2); });
    at(frames(100), [this] { setCredit(bottomCaption_, kBottom3); });
    at(frames(140), [this] { bottomCaption_->setVisible(false); });
}

std::vector<std::string> RexFilm::shownTexts() const {
    std::vector<std::string> shown;
    for (const auto& field : {tips1_, starringName1_, starringNameCounty_, starringNames_, bottomCaption_,
                              bottomCaption2_, bottomCaption3_}) {
        if (field->visible()) shown.push_back(field->text());
    }
    return shown;
}

}  // namespace dugout
