// The break-through screen on the stage: the card it is opened with, kept as an id and placed only while the
// club owns it and it may break; and the effect, whose card changes at the burst's frame 26 (or at the last
// frame of a shorter burst) and which a tap before frame 21 skips; and the first-visit prompt. Pictures of the
// screen are written when DUGOUT_SCREENS_DIR is set.
#include <gtest/gtest.h>

#include "StagedPicture.h"
#include "VeteranWorld.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/TeamPlayerBreakManager.h"
#include "game/modules/view/teamplayerbreak/PlayerUpgradeEffect.h"
#include "game/modules/view/teamplayerbreak/TeamPlayerBreakView.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/utils/LocalStorage.h"
#include "market/GrowthFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace dugout::test {
namespace {

class BreakScreens : public GrowthScreens {
protected:
    void SetUp() override {
        GrowthScreens::SetUp();
        gm().teamPlayerBreakManager = std::make_shared<TeamPlayerBreakManager>();
        // The cost map is already held, so the list fills without a request.
        gm().teamPlayerBreakManager->fpNeed = Value::object();
        // The veteran's cards as the sandbox sends them: his strongest card stands at its level cap, with spare
        // first-level copies of it on the bench, and these two are the cards the screen is shown.
        veteran::seatWorld(gm());
        for (const auto& c : pm().teamPlayerList)
            if (c->grade == c->maxLevel && (!main || c->cap > main->cap)) main = c;
        ASSERT_TRUE(main);
        for (const auto& c : pm().teamPlayerList)
            if (c != main && c->playerId == main->playerId) dup = c;
        ASSERT_TRUE(dup) << "a spare copy of " << main->playerId;
        pm().teamPlayerList = {main, dup};
    }
    void TearDown() override {
        TeamPlayerBreakView::presetCardId = 0;
        gm().teamPlayerBreakManager.reset();
        GrowthScreens::TearDown();
    }
    PlayerManager& pm() { return *gm().playerManager; }
    void screen(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        EXPECT_TRUE(dugout::test::stagedPicture(*app).writePng((std::filesystem::path(dir) / (name + ".png")).string()))
            << name;
    }
    std::shared_ptr<DataModules::TeamPlayer> main, dup;
};

TEST_F(BreakScreens, ThePresetCardIsPlacedOnlyWhileOwnedAndAbleToBreak) {
    struct Case {
        const char* what;
        bool owned;
        int grade;
        int breakCount;
        bool placed;
    };
    const int cap = main->maxLevel;
    const Case cases[] = {
        {"owned at its cap", true, cap, 0, true},
        {"sold since", false, cap, 0, false},
        {"below its cap", true, cap - 1, 0, false},
        {"broken through three times", true, cap, 3, false},
    };
    for (const auto& c : cases) {
        main->grade = c.grade;
        main->breakCount = c.breakCount;
        if (!c.owned) pm().teamPlayerList = {};
        TeamPlayerBreakView::presetCardId = main->id;
        EXPECT_EQ(TeamPlayerBreakView::presetCard() != nullptr, c.placed) << c.what;
        pm().teamPlayerList = {main};
    }
    main->grade = cap;
    main->breakCount = 0;
    pm().teamPlayerList = {main, dup};
    TeamPlayerBreakView::presetCardId = main->id;
    auto view = open<TeamPlayerBreakView>(UIType::TEAMPLAYER_BREAK);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->mainCard());
    EXPECT_EQ(view->mainCard()->id, main->id);
    run(3);  // the parts come in, the list fills
    ASSERT_EQ(view->shownList().size(), 1u);
    EXPECT_EQ(view->shownList()[0]->id, dup->id);
    EXPECT_EQ(view->materialPanel().heading().text(), LanguageBag::getWords(106200, {Value(2.0)}));
}

// A club's first visit lays the intro prompt over the step it opens at: the choice of the main card when none is
// handed in, the choice of its copies when one is; a club that has seen it gets none. The prompt's black box
// stands where the screen's left panels stand, so the picture of the second step is taken on a later visit, where
// the preview rows under it read.
TEST_F(BreakScreens, AFirstVisitPromptsForTheStepItOpensAtAndALaterOneDoesNot) {
    const struct {
        const char* what;
        bool preset;
        bool seen;
        std::int64_t text;  // 0: no prompt
        const char* picture;
    } cases[] = {
        {"first visit, no card handed in", false, false, 106502, "158"},
        {"first visit, a card handed in", true, false, 106505, "158-preset-prompt"},
        {"later visit, a card handed in", true, true, 0, "158-preset"},
    };
    for (const auto& c : cases) {
        const auto own = storage / c.picture;
        std::filesystem::create_directories(own);
        LocalStorage::open(own, "growth");
        if (c.seen) LocalStorage::setPlayerBreakHasPrompt(pm().team->teamId);
        TeamPlayerBreakView::presetCardId = c.preset ? main->id : 0;
        auto view = open<TeamPlayerBreakView>(UIType::TEAMPLAYER_BREAK);
        ASSERT_TRUE(view) << c.what;
        run(3);
        EXPECT_EQ(view->mainCard() != nullptr, c.preset) << c.what;
        auto mask = gm().viewManager->getView(UIType::TRAINING_AND_BREAK_MASK);
        const bool prompted = mask && mask->openState;
        EXPECT_EQ(prompted, c.text != 0) << c.what;
        if (c.text) {
            EXPECT_EQ(pm().trainingAndBreakMaskmsg, LanguageBag::getWords(c.text)) << c.what;
        }
        EXPECT_TRUE(LocalStorage::getPlayerBreakHasPrompt(pm().team->teamId)) << c.what;
        screen(c.picture);
        gm().viewManager->closeView(UIType::TRAINING_AND_BREAK_MASK);
        gm().viewManager->closeView(UIType::TEAMPLAYER_BREAK);
        run(1);
    }
}

TEST_F(BreakScreens, TheCardChangesAtFrameTwentySixOrAtTheLastFrameOfAShortBurst) {
    auto view = open<TeamPlayerBreakView>(UIType::TEAMPLAYER_BREAK);
    ASSERT_TRUE(view);
    auto after = main->copy();
    after->breakCount = 1;
    after->maxLevel = main->maxLevel + 5;
    for (int frames : {30, 10}) {
        auto effect = PlayerUpgradeEffect::create(main, after);
        view->addChild(effect);
        ASSERT_NE(effect->burst(), nullptr);
        while (effect->burst()->numFrames() > frames) effect->burst()->removeFrameAt(effect->burst()->numFrames() - 1);
        bool ended = false;
        effect->onEnd = Callback<>::unowned([&] { ended = true; });
        run(1.0);  // the burst starts at 1 s, 10 frames a second
        const int changeAt = std::min(PlayerUpgradeEffect::kChangeFrame, frames - 1);
        run(0.1 * (changeAt - 1));
        EXPECT_FALSE(effect->changed()) << frames;
        run(0.25);
        EXPECT_TRUE(effect->changed()) << frames;
        EXPECT_EQ(effect->card().teamPlayer(), after);
        if (frames == 30) screen("158-effect");
        run(PlayerUpgradeEffect::kLinger + 0.1);
        EXPECT_TRUE(ended) << frames;
    }
}

TEST_F(BreakScreens, ATapBeforeFrameTwentyOneSkipsToTheEndOfTheBurst) {
    auto view = open<TeamPlayerBreakView>(UIType::TEAMPLAYER_BREAK);
    ASSERT_TRUE(view);
    auto effect = PlayerUpgradeEffect::create(main, main->copy());
    view->addChild(effect);
    run(0.5);
    effect->skip();
    EXPECT_TRUE(effect->skipped());
    EXPECT_GE(effect->burst()->currentFrame(), PlayerUpgradeEffect::kSkipFrame);
    run(0.6);  // frames 22 to 26
    EXPECT_TRUE(effect->changed());

    // Once the burst has reached frame 21, a tap no longer skips.
    auto late = PlayerUpgradeEffect::create(main, main->copy());
    view->addChild(late);
    run(1.0 + 2.15);
    late->skip();
    EXPECT_FALSE(late->skipped());
}

// The red strip across the top names the screen, by the feature's own name, and keeps the name to the left
// of the wallet plate (x 596).
TEST_F(BreakScreens, TheTopStripNamesTheScreen) {
    auto view = open<TeamPlayerBreakView>(UIType::TEAMPLAYER_BREAK);
    ASSERT_TRUE(view);
    run(1);
    auto top = std::dynamic_pointer_cast<DisplayObjectContainer>(view->childByName("break.top"));
    ASSERT_TRUE(top);
    auto title = std::dynamic_pointer_cast<TextField>(top->childByName("break.title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), LanguageBag::getFunInfo(UIType::TEAMPLAYER_BREAK));
    EXPECT_EQ(title->text(), "球员突破");
    EXPECT_LT(title->x() + title->textWidth(), 596);
}

// A main card with no duplicate to give: where the duplicates would stand the list says so, after the toast
// has gone; taking the card back brings the cards that may break, and the line goes.
TEST_F(BreakScreens, AnEmptyListSaysWhyWhereItsCardsWouldStand) {
    pm().teamPlayerList = {main};
    TeamPlayerBreakView::presetCardId = main->id;
    auto view = open<TeamPlayerBreakView>(UIType::TEAMPLAYER_BREAK);
    ASSERT_TRUE(view);
    run(6);
    ASSERT_TRUE(view->mainCard());
    EXPECT_TRUE(view->shownList().empty());
    auto group = std::dynamic_pointer_cast<DisplayObjectContainer>(view->childByName("break.panels"));
    ASSERT_TRUE(group);
    auto list = std::dynamic_pointer_cast<ScrollSprint>(group->childByName("break.list"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->showsEmptyLine());
    auto line = std::find_if(list->children().begin(), list->children().end(), [](const auto& c) {
        auto t = std::dynamic_pointer_cast<TextField>(c);
        return t && t->visible() && t->text() == LanguageBag::getWords(106504);
    });
    EXPECT_NE(line, list->children().end()) << "the line names what is missing";
    screen("158-empty");

    // A tap on the card on the main panel takes it back.
    const Rectangle b = view->mainPanel().childByName("break.mainCard")->bounds(&app->root());
    touch(TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
    touch(TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
    run(1);
    EXPECT_FALSE(view->mainCard());
    ASSERT_EQ(view->shownList().size(), 1u);
    EXPECT_FALSE(list->showsEmptyLine());
}

}  // namespace
}  // namespace dugout::test
