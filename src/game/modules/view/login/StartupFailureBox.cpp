/*
 * Builds a modal box from plain colours and text, with no texture looked up by name, and reports
 * the player's answer through one of two callbacks. create() stores the callbacks and builds the
 * box; either button takes the box down before its callback runs.
 */
#include "game/modules/view/login/StartupFailureBox.h"

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

constexpr double kPanelWidth = 520;
constexpr double kPanelHeight = 240;

std::shared_ptr<Button> plainButton(const std::string& name, const std::string& text, std::uint32_t argb) {
    auto button = Button::create(Texture::fromColor(180, 60, argb));
    TextFormat format;
    format.style.size = 26;
    format.hAlign = HAlign::Center;
    button->setLabel(std::make_shared<TextField>(180, 60, text, format));
    button->setName(name);
    return button;
}

}  // namespace

std::shared_ptr<StartupFailureBox> StartupFailureBox::create(Callback<> retry, Callback<> quit) {
    auto box = std::make_shared<StartupFailureBox>();
    box->retry_ = std::move(retry);
    box->quit_ = std::move(quit);
    box->setName("startupFailure");
    box->build();
    return box;
}

void StartupFailureBox::build() {
    auto shade = std::make_shared<Quad>(1136, 640, 0x000000);
    shade->setAlpha(0.6);
    addChild(shade);  // takes every touch meant for what lies below

    // Centres the panel on the 1136 by 640 stage: px is 308 and py is 200.
    double px = (1136 - kPanelWidth) / 2;
    double py = (640 - kPanelHeight) / 2;
    auto panel = std::make_shared<Quad>(kPanelWidth, kPanelHeight, 0x1b2f52);
    panel->setVertexColor(2, 0x101d36);
    panel->setVertexColor(3, 0x101d36);
    panel->setPosition(px, py);
    addChild(panel);

    TextFormat format;
    format.style.size = 26;
    format.hAlign = HAlign::Center;
    auto text = std::make_shared<TextField>(kPanelWidth - 60, 110, kMessage, format);
    text->setPosition(px + 30, py + 20);
    addChild(text);

    auto retry = plainButton("retry", "重试", 0xFF2FB455);
    retry->setPosition(px + 50, py + kPanelHeight - 84);
    retry->onTriggered.add(Callback<>(this, &StartupFailureBox::onRetry));
    addChild(retry);
    auto quit = plainButton("quit", "退出游戏", 0xFF4A5A78);
    // The button is 180 wide, so 230 from the right edge leaves a margin of 50, matching the retry
    // button at the left.
    quit->setPosition(px + kPanelWidth - 230, py + kPanelHeight - 84);
    quit->onTriggered.add(Callback<>(this, &StartupFailureBox::onQuit));
    addChild(quit);
}

void StartupFailureBox::onRetry() {
    // Leaving the parent may release the last other reference; keep holds the box until retry_ has
    // been read and called.
    auto keep = sharedFrom(this);
    removeFromParent();
    dispose();
    if (retry_) retry_();
}

void StartupFailureBox::onQuit() {
    auto keep = sharedFrom(this);
    removeFromParent();
    // The box is gone before quit_ runs, as with the retry.
    dispose();
    if (quit_) quit_();
}

}  // namespace dugout
