// The announcement of a newly opened feature: over a dark backdrop a badge grows, wings spread, stars
// light up round the feature's name, and a panel slides in with its explanation texts, one per tap.
// Once the last text is tapped away the badge flares out, a particle trail flies to the feature's button
// on the main face, and the tutorial looks for the next announcement.
//
// The tutorial drives it directly: it is never listed by the view manager, so neither the gate nor the
// screen switch applies to it.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "game/modules/view/guide/OpenFunCofData.h"

namespace dugout {

class DelayedCall;
class Image;
class ParticleEffect;
class Quad;
class TextField;
class Tween;

class OpenFunView : public BaseView {
public:
    OpenFunView();

    // Announces the feature; while an announcement shows, only the remembered feature changes.
    void openNewFun(std::shared_ptr<OpenFunCofData> data);
    // Ends the announcement and starts the next pass of the tutorial.
    void close() override;

    // The next pass of announcements; the tutorial manager installs it.
    std::function<void()> onClosed;

    const std::shared_ptr<OpenFunCofData>& feature() const { return data_; }
    const std::string& nameText() const;
    const std::string& panelText() const;
    bool listening() const { return listening_; }

protected:
    void initView() override;

private:
    void start();
    void showWings();
    void showStar(int index);
    void onFifthStar();
    void blink();
    void listen(bool on);
    void onTouch(Event& event);
    void showNextText();
    void showLine(std::string text);
    void playExit();
    void onWingsIn();
    void flyTrail();
    void stopAll();

    std::shared_ptr<OpenFunCofData> data_;
    std::size_t index_ = 0;
    bool listening_ = false;
    bool built_ = false;

    std::shared_ptr<Quad> backdrop_;
    std::array<std::shared_ptr<Image>, 2> wings_;
    std::shared_ptr<Image> badge_;
    std::shared_ptr<TextField> name_;
    std::array<std::shared_ptr<Image>, 5> stars_;
    std::shared_ptr<Sprite> panel_;
    std::shared_ptr<Image> nextMark_;
    std::shared_ptr<TextField> line_;
    std::shared_ptr<Tween> blink_;
    std::shared_ptr<ParticleEffect> trail_;
};

}  // namespace dugout
