/*
 * Exercises the kit's widgets on the fixture's headless stage: tabs, check boxes, bars, a stepper,
 * counting text, glyph numbers, badges and dialog layout. Most widgets hang under one holder
 * sprite, are driven by setters or injected touches, and are then read back through their
 * accessors. Time passes only in app->step, run and the touch helpers, so animation checks depend
 * on the exact seconds stepped before them. The glyph test measures the rendered pixels instead,
 * and the dialog tests compare positions with the layout constants.
 */
#include <gtest/gtest.h>

#include "DialogRims.h"
#include "game/uiComponent/BarL.h"
#include "game/uiComponent/CheckBoxes.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/NumberBarL.h"
#include "game/uiComponent/NumberFontUtil.h"
#include "game/uiComponent/PosIcon.h"
#include "game/uiComponent/ProgressBar.h"
#include "game/uiComponent/Scale3BarL.h"
#include "game/uiComponent/TabBarL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/ThreeTfs.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/VipItemIcon.h"
#include "platform/anim/Juggler.h"
#include "platform/text/TextField.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class Widgets : public test::UiKit {
protected:
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    void SetUp() override {
        UiKit::SetUp();
        // The base SetUp creates the game, so the holder can join it only afterwards. Callbacks in
        // these tests are bound to the holder too.
        game->addChild(holder);
    }
    // The hold is one single frame of that length between press and release, so a hold of 3 is one
    // three-second step and not many small ones.
    void tapAt(double x, double y, double hold = 1.0 / 30) {
        app->injectTouch(TouchPhase::Began, x, y);
        app->step(hold);
        touch(TouchPhase::Ended, x, y);
    }
};

TEST_F(Widgets, OneTabIsSelectedAtATimeAndRemovingThemClearsTheSelection) {
    std::vector<Value> picked;
    auto bar =
        TabBarL::create(UiFactory::texture("tabBtn"), UiFactory::texture("tabBtnSelected"),
                        Callback<const Value&>::bind(holder, [&](const Value& id) { picked.push_back(id); }), 200);
    holder->addChild(bar);
    bar->selectColor = 0x000000;
    bar->addBtn(10, "排行", 0xFFFFFF);
    bar->addBtn(20, "好友", 0xEEEEEE);
    bar->selectBtnByIndex(0);
    EXPECT_EQ(bar->selectId(), Value(10));
    // The selected tab is disabled while it is selected and takes selectColor, here black, in
    // place of its own colour.
    EXPECT_FALSE(bar->getBtnByIndex(0)->enabled());
    EXPECT_EQ(bar->getBtnByIndex(0)->textField()->color(), 0x000000u);
    // A long press still selects; the old tab returns to the most recent normal colour.
    tapAt(bar->getBtnByIndex(1)->x() + 20, 20, 3);
    EXPECT_EQ(bar->selectId(), Value(20));
    EXPECT_EQ(bar->getBtnByIndex(0)->textField()->color(), 0xEEEEEEu);
    // Selecting the tab that is already selected still reports it, which is the second 20 in the
    // list below.
    bar->selectBtnById(20);
    EXPECT_EQ(picked, (std::vector<Value>{10, 20, 20}));
    // With data set to 1 a tap reports the tab's id, 10, but leaves the selection on 20.
    bar->getBtnByIndex(0)->data = 1;
    tapAt(20, 20);
    EXPECT_EQ(bar->selectId(), Value(20));
    EXPECT_EQ(picked.back(), Value(10));
    bar->removeAll();
    EXPECT_EQ(bar->selected(), nullptr);
    // With no tab left the id is a null Value and not the last one selected, and a tab added later
    // can be selected as usual.
    EXPECT_TRUE(bar->selectId().isNull());
    bar->addBtn(30, "新");
    bar->selectBtnByIndex(0);
    EXPECT_EQ(bar->selectId(), Value(30));
    // An index past the last tab yields null.
    EXPECT_EQ(bar->getBtnByIndex(5), nullptr);
}

TEST_F(Widgets, AGroupOfCheckBoxesTicksAtMostOne) {
    // The starting choice is kept as given, although 7 lies beyond the three boxes. Null textures
    // make the boxes use the kit's own, as the last check shows.
    auto group = CheckBoxes::create(nullptr, nullptr, {"绑定账号一", "绑定账号二", "绑定账号三"}, 7);
    holder->addChild(group);
    EXPECT_EQ(group->select(), 7);
    // Ticking a box directly does not tell the group, which still answers 7. The group follows
    // taps, and the tap on box 1 also clears this tick.
    group->items()[0]->select();
    EXPECT_EQ(group->select(), 7);
    auto boxAt = [&](int i) {
        // Taps are given in stage coordinates, so a point 10 pixels inside the box is converted
        // first.
        Point p = group->items()[static_cast<std::size_t>(i)]->localToGlobal({10, 10});
        tapAt(p.x, p.y);
    };
    boxAt(1);
    EXPECT_EQ(group->select(), 1);
    EXPECT_FALSE(group->items()[0]->isSelected());
    boxAt(1);
    // A tap on the ticked box clears it, and -1 stands for no choice.
    EXPECT_EQ(group->select(), -1);
    EXPECT_EQ(group->items()[2]->background().texture(), UiFactory::texture("fragment_unSelected"));
}

TEST_F(Widgets, BarsShowTheValuesGiven) {
    auto plain = UiFactory::creatBar(holder.get(), 0, 0, "progressBg", "progressGreen", 300, 4, 3);
    plain->update(150, 100, false);
    EXPECT_EQ(plain->currValue(), 150);
    // The value is kept as 150 but the fill stops at full width: 300 less the padding of 4 at both
    // ends is 292.
    EXPECT_DOUBLE_EQ(plain->fill()->width(), 292);
    // A maximum of zero is accepted, and the fill is hidden.
    plain->update(0, 0);
    EXPECT_FALSE(plain->fill()->visible());

    auto bar = UiFactory::creatScale3Bar(holder.get(), 0, 100, "progressBg", "progressGold", 404, 2, 2, 10, 10, true);
    bar->update(80, 100, false);
    // The track is 404 - 2 - 2 = 400 wide, so 80 of 100 fills 320.
    EXPECT_DOUBLE_EQ(bar->fill()->sliceWidth(), 320);
    // Unanimated, the text follows the value too.
    EXPECT_EQ(bar->valueText()->text(), "80/100");
    // A fall runs on to full, empties and runs up to the new value.
    bar->update(20, 100);
    EXPECT_EQ(bar->valueText()->text(), "20/100");
    app->step(0.7);  // on to full at 100 px a second
    // The fill started at 320 and grew by 0.7 x 100 = 70.
    EXPECT_NEAR(bar->fill()->sliceWidth(), 390, 1);
    app->step(0.2);
    // Full width is reached after 0.8 s, so by now the fill has emptied and is on its way up to 20
    // % of 400, which is 80.
    EXPECT_LT(bar->fill()->sliceWidth(), 80);
    run(1);
    EXPECT_DOUBLE_EQ(bar->fill()->sliceWidth(), 80);
    // A new update during a wrap wins.
    bar->update(10, 100);
    bar->update(50, 100);
    run(3);
    // Only the later target counts: 50 % of 400. The first wrap must not finish afterwards and
    // pull the fill back to 40.
    EXPECT_DOUBLE_EQ(bar->fill()->sliceWidth(), 200);

    auto fill = UiFactory::creatImage(nullptr, 0, 0, UiFactory::texture("progressBlue"), false, 200);
    auto pct = ProgressBar::create(UiFactory::creatImage(nullptr, 0, 0, UiFactory::texture("progressBg")), fill);
    holder->addChild(pct);
    // At zero the clip keeps a width of 1 and does not close completely.
    EXPECT_DOUBLE_EQ(pct->clipWidth(), 1);
    pct->setCurrentValue(0);
    EXPECT_DOUBLE_EQ(pct->clipWidth(), 1);
    int levelUps = 0;
    pct->setLevelUpCallBack(Callback<>::bind(holder, [&] { ++levelUps; }));
    pct->setCurrentValue(30, 0.5, 1);
    run(1);
    EXPECT_EQ(levelUps, 1);
    // The fill is 200 wide, so 30 % shows 60. The level-up callback has run once on the way.
    EXPECT_DOUBLE_EQ(pct->clipWidth(), 60);
    EXPECT_EQ(pct->getCurrentValue(), 30);
}

TEST_F(Widgets, ABlinkingBarPulsesItsFillForTwoSecondsAndAPercentageBarSitsAtItsPadding) {
    auto bar = UiFactory::creatScale3Bar(holder.get(), 0, 100, "progressBg", "progressGold", 404, 2, 2, 10, 10, false);
    // The flag is set before the update that starts the blinking.
    bar->setStartLight(true);
    bar->update(50, 100, false);
    app->step(0.5);
    // One pulse lasts a second: the alpha falls from 1 to 0.3 in the first half and rises again in
    // the second, hence the checks at 0.5, 1 and 1.5 s.
    EXPECT_NEAR(bar->fill()->alpha(), 0.3, 0.02);
    app->step(0.5);
    EXPECT_NEAR(bar->fill()->alpha(), 1, 0.02);
    app->step(0.5);
    EXPECT_NEAR(bar->fill()->alpha(), 0.3, 0.02);
    run(2);
    // By 3.5 s the two seconds of blinking are over, and the alpha must rest at exactly 1 and not
    // at a value near it.
    EXPECT_DOUBLE_EQ(bar->fill()->alpha(), 1);
    // Without the flag the fill does not blink.
    bar->setStartLight(false);
    bar->update(60, 100, false);
    app->step(0.5);
    EXPECT_DOUBLE_EQ(bar->fill()->alpha(), 1);

    auto fill = UiFactory::creatImage(nullptr, 0, 0, UiFactory::texture("progressBlue"), false, 200);
    auto pct = ProgressBar::create(UiFactory::creatImage(nullptr, 0, 0, UiFactory::texture("progressBg")), fill);
    pct->setPosition(100, 300);
    holder->addChild(pct);
    pct->setPaddingLeft(6);
    pct->setPaddingTop(3);
    // The fill's origin is taken in stage coordinates, so it includes the bar's own position: 100
    // + 6 and 300 + 3.
    Point at = fill->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(at.x, 106);
    EXPECT_DOUBLE_EQ(at.y, 303);
    // A single padding replaces both the left and the top value set before; it does not add to
    // them.
    pct->setPadding(4);
    at = fill->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(at.x, 104);
    EXPECT_DOUBLE_EQ(at.y, 304);
}

TEST_F(Widgets, TheStepperStepsClampsAndRepeatsWhileHeld) {
    int changes = 0;
    auto stepper = NumberBarL::create(1, 99, Callback<>::bind(holder, [&] { ++changes; }));
    holder->addChild(stepper);
    Point plus = stepper->plusButton().localToGlobal({30, 30});
    Point minus = stepper->minusButton().localToGlobal({30, 30});
    tapAt(plus.x, plus.y);
    EXPECT_EQ(stepper->num(), 2);
    EXPECT_EQ(changes, 2);  // the click and the release
    // Held 0.5 s: steps at 0.3 s and then every 50 ms, plus the click's step on release.
    app->injectTouch(TouchPhase::Began, plus.x, plus.y);
    // Fifteen small frames make up the half second, so the repeat timer is served as in play.
    for (int i = 0; i < 15; ++i) app->step(1.0 / 30);
    touch(TouchPhase::Ended, plus.x, plus.y);
    // From 2, repeats at 0.3, 0.35, 0.4, 0.45 and 0.5 s and the click give 8. Frames of 33 ms do
    // not line up with steps of 50 ms, so the range leaves room for rounding.
    EXPECT_GE(stepper->num(), 6);
    EXPECT_LE(stepper->num(), 9);
    stepper->setNum(1);
    app->injectTouch(TouchPhase::Began, minus.x, minus.y);
    run(0.5);
    touch(TouchPhase::Ended, minus.x, minus.y);
    // Held at the lower limit, neither the repeats nor the click go below 1.
    EXPECT_EQ(stepper->num(), 1);
    stepper->setNum(150);
    // Values set by code are clamped like the steps, and the shown text follows the clamped
    // number.
    EXPECT_EQ(stepper->num(), 99);
    EXPECT_EQ(stepper->numberText().text(), "99");
    changes = 0;
    tapAt(plus.x, plus.y);
    EXPECT_EQ(stepper->num(), 99);
    // The callback tells of the click and the release and not of a changed number: at the limit it
    // still runs twice.
    EXPECT_EQ(changes, 2);
}

TEST_F(Widgets, ACountingTextCountsFrameByFrame) {
    auto tf = std::make_shared<TextfieldWithAnimation>(200, 40, "", "SimHei", 24, 0xFFFFFF);
    holder->addChild(tf);
    tf->setDecreaseColor(0xFF0000);
    // The first value appears at once, with no counting, because there is no earlier number to
    // count from.
    tf->setValue(500);
    EXPECT_EQ(tf->text(), "500");
    EXPECT_FALSE(tf->counting());
    tf->setValue(0);
    // The decrease colour lasts while the number falls, and the normal colour returns at the end.
    EXPECT_EQ(tf->color(), 0xFF0000u);
    int frames = 0;
    // The limit of 500 frames ends the loop even if the counting never stops.
    while (tf->counting() && frames < 500) {
        app->step(1.0 / 30);
        ++frames;
    }
    // The frame counts fit a step of the difference divided by 60, rounded down and at least 1.
    // Here 500 / 60 gives 8, and 500 / 8 needs 63 frames. Below, 119 steps by 1, 120 by 2 (60
    // frames) and 50 by 1.
    EXPECT_EQ(frames, 63);
    EXPECT_EQ(tf->text(), "0");
    EXPECT_EQ(tf->color(), 0xFFFFFFu);
    struct Case {
        int from, to, frames;
    } cases[] = {{100, 219, 119}, {100, 220, 60}, {100, 150, 50}};
    for (const auto& c : cases) {
        tf->setValue(0);
        // Stopping here makes the next value land at once, so each count starts from c.from: 100
        // to 219 takes 119 frames only if it begins at 100.
        tf->stopAnimation();
        tf->setValue(c.from);
        tf->setValue(c.to);
        int n = 0;
        while (tf->counting() && n < 500) {
            app->step(1.0 / 30);
            ++n;
        }
        EXPECT_EQ(n, c.frames) << c.from << " to " << c.to;
    }
    // The text belongs to the counter and is changed through setValue, so writing it directly
    // throws.
    EXPECT_THROW(tf->setText("1"), std::logic_error);
    tf->setWordSpacing(" ");
    // The spacing goes between all characters, the minus sign included.
    EXPECT_EQ(tf->format(1234), "1 2 3 4");
    EXPECT_EQ(tf->format(-5), "- 5");
}

TEST_F(Widgets, GlyphNumbersAndBadgesShowTheirValues) {
    auto one = UiFactory::texture("playerNum1");
    ASSERT_NE(one, nullptr);
    auto digits = NumberFontUtil::getFontSprite("1x2", "playerNum", -18);
    // The x has no glyph and is left out, so two children remain for three characters.
    ASSERT_EQ(digits->numChildren(), 2);
    // The padding is applied before the first figure as well, which shifts the whole number by
    // -18.
    EXPECT_DOUBLE_EQ(digits->childAt(0)->x(), -18);
    EXPECT_LT(digits->childAt(1)->x(), one->width() - 18);
    // Given an existing sprite, the call clears it and fills it again, so a caller can update a
    // number in place without re-adding it.
    auto again = NumberFontUtil::getFontSprite("7", "playerNum", 0, digits);
    EXPECT_EQ(again, digits);
    EXPECT_EQ(digits->numChildren(), 1);

    auto vip = VipItemIcon::create(false);
    EXPECT_FALSE(vip->touchable());
    EXPECT_EQ(vip->levelText().text(), "0");
    // A new badge reads 0, but setting level 0 empties the text and uses the grey plate.
    vip->setVipLevel(0);
    EXPECT_EQ(vip->background().texture(), UiFactory::texture("vip_gray_icon"));
    EXPECT_EQ(vip->levelText().text(), "");
    vip->setVipLevel(6);
    EXPECT_EQ(vip->levelText().text(), "6");

    auto pos = PosIcon::create();
    // The first argument picks the letters and the second the plate: 4 has no letters, while 3
    // reads ST on the same plate.
    pos->setPosAndColor(4, 3);
    EXPECT_EQ(pos->letters().text(), "");
    EXPECT_EQ(pos->plate().texture(), UiFactory::texture("pkinfoq_3"));
    pos->setPosAndColor(3, 3);
    EXPECT_EQ(pos->letters().text(), "ST");

    auto row = ThreeTfs::create("剩余次数：", "3", "/5", 24, 0xFFFFFF, 0x00FF00, 0xFFFFFF);
    double abut = row->field(1).x();
    EXPECT_LT(abut, 300);
    row->setTxt2("3");
    // Setting the middle text places it 5 pixels after the first one, while creation lets them
    // touch. The field therefore moves even though its text is unchanged.
    EXPECT_NEAR(row->field(1).x(), abut + 5, 0.01);
}

// A glyph number reads as one word: a narrow figure opens no hole beside its neighbour ("Lv 1 2", "MAX LV 4 0"),
// whatever the family or the caller's padding.
TEST_F(Widgets, AGlyphNumbersFiguresStandTogether) {
    loadAtlas("equipUpgrade");
    loadAtlas("newCard");
    auto backing = UiFactory::creatQuad(holder.get(), 0, 0, 1136, 200, 1, 0xFF00FF);
    // The widest run of backing columns between the number's first and last inked columns, and its height.
    auto widestHole = [&](const std::string& text, const std::string& prefix, double padding) {
        auto number = NumberFontUtil::getFontSprite(text, prefix, padding);
        number->setPosition(100, 20);
        holder->addChild(number);
        app->step(1.0 / 30);
        const Bitmap shot = app->screenshot();
        const Rectangle r = number->bounds(&app->stage());
        // The number leaves before the next one is drawn at the same place, or both would appear
        // in the next screenshot.
        number->removeFromParent(true);
        int hole = 0, run = 0;
        bool lit = false;
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x) {
            bool ink = false;
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()) && !ink; ++y) {
                const std::uint32_t p = shot.pixel(x, y);
                const int red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
                // The backing is red 255, green 0, blue 255, and a pixel counts as ink when its
                // channels differ from that by more than 120 in total. White differs by 255; a
                // faint edge with green at 60 still passes as backing.
                ink = std::abs(red - 255) + green + std::abs(blue - 255) > 120;
            }
            if (ink) {
                // A gap counts only once ink follows it, and not before the first ink, so empty
                // columns at either end of the bounds are ignored.
                if (lit) hole = std::max(hole, run);
                lit = true;
                run = 0;
            } else {
                ++run;
            }
        }
        return std::pair{hole, r.height};
    };
    struct Case {
        const char* prefix;
        double padding;
    };
    // The families and paddings the screens use: the level and its cap, a shirt number, a card's strength,
    // an equipment's figures.
    for (const Case& c : {Case{"playerLevel", -5}, Case{"playerDetailNewLv", -5}, Case{"playerNum", -2},
                          Case{"playerLevel", 0}, Case{"newCard", -18}, Case{"eqUp_grayNum", -51}}) {
        // Two zeros in the same family and padding set the normal gap against which the narrower
        // figures are judged.
        const auto [twin, height] = widestHole("00", c.prefix, c.padding);
        for (const char* text : {"12", "40", "60", "92", "18", "10", "111"}) {
            const auto [hole, _] = widestHole(text, c.prefix, c.padding);
            // A twin gap of 0 or 1 allows 2 columns and one of 4 allows 5. The second limit holds
            // even if the zeros themselves stand apart: a number 40 high may show at most 6.
            EXPECT_LE(hole, std::max(twin, 1) + 1) << c.prefix << " " << text;
            EXPECT_LE(hole, 0.1 * height + 2) << c.prefix << " " << text;
        }
    }
    backing->removeFromParent(true);
}

TEST_F(Widgets, ADialogTitleStandsAtTheStripsLeftAndShrinksClearOfTheCloseCorner) {
    // The narrowest dialogs and a long club name as a title: the text keeps to the white strip, starts where the
    // message box starts its own and ends before the corner where the close button stands.
    // A title written beside a picture at the strip's left starts past it by the room kept for it.
    const struct {
        double width;
        std::string text;
        double indent = 0;
    } cases[] = {{500, "游戏更新"},
                 {560, "超级无敌宇宙第一足球俱乐部联队"},
                 {710, "超级无敌宇宙第一足球俱乐部联队青年队"},
                 {900, "开始挑战", 56},
                 {560, "超级无敌宇宙第一足球俱乐部联队", 56}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto panel = UiFactory::creatNewViewBg1(*holder, c.width, 400);
        auto title = dialog::title(*panel, c.width, c.text, 32, c.indent);
        // Whole, on one line.
        EXPECT_EQ(title->numLines(), 1u);
        EXPECT_FALSE(title->layout().truncated());
        // The bounds are relative to the field, so its position is added before comparing with the
        // panel.
        const Rectangle text = title->textBounds();
        const double left = title->x() + text.x, top = title->y() + text.y;
        // Without an indent the text starts at 56, and with an indent of 56 at 112. The right
        // limit stays the same, so an indented title has less room and must shrink further.
        EXPECT_NEAR(left, 56 + c.indent, 1);
        EXPECT_LE(left + text.width, c.width - 96);
        EXPECT_GE(top, dialog::kTitleStripY);
        EXPECT_LE(top + text.height, dialog::kTitleStripY + dialog::kTitleStripH);
        // A row of buttons at the foot ends above the well's rim.
        EXPECT_LE(dialog::buttonY(400) + 72, 400 - dialog::kWellFoot - 10);
    }
}

TEST_F(Widgets, TheGallerysRimCheckSeesAButtonOverTheWellsRimAndLetsTheCloseCornerBe) {
    // Two buttons of 322 in a 710-wide dialog, as a wide pair once stood, overhang a well 636 wide; a pair that
    // fits, a close button at the corner and a button outside the panel are no fault.
    struct Case {
        double x, y, width;
        std::size_t faults;
    } cases[] = {{30, dialog::buttonY(490), 322, 1},      {358, dialog::buttonY(490), 322, 1},
                 {55, dialog::buttonY(490), 292, 0},      {363, dialog::buttonY(490), 292, 0},
                 {55, dialog::buttonY(490) + 30, 292, 1}, {626, 12, 72, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.width);
        auto dialogView = std::make_shared<Sprite>();
        holder->addChild(dialogView);
        auto panel = UiFactory::creatNewViewBg1(*dialogView, 710, 490);
        UiFactory::creatScale3Button(panel.get(), c.x, c.y, "buttonImg2", {}, c.width, "确定");
        // This button hangs on the dialog and not on its panel, and must not add to the count in
        // any of the cases.
        UiFactory::creatScale3Button(dialogView.get(), 0, 0, "buttonImg2", {}, 100, "外面");
        EXPECT_EQ(test::dialogRimFaults(*holder).size(), c.faults);
        // The check searches the whole holder, so a dialog left behind would add its faults to the
        // next case.
        dialogView->removeFromParent(true);
    }
}

}  // namespace
}  // namespace dugout
