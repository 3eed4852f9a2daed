#include "game/modules/view/tips/TipsManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/tips/BaseTips.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class Tips : public test::UiKit {
protected:
    void TearDown() override {
        TipsManager::destroyAll();
        UiKit::TearDown();
    }
    static std::vector<std::string> texts(const BaseTips& tip) {
        std::vector<std::string> out;
        for (const auto& c : tip.container->children())
            if (auto* tf = dynamic_cast<TextField*>(c.get())) out.push_back(tf->text());
        return out;
    }
    // How far the panel reaches below the lowest of its texts.
    static double marginBelowText(const BaseTips& tip) {
        double lowest = 0;
        for (const auto& c : tip.container->children()) {
            if (auto* tf = dynamic_cast<TextField*>(c.get())) {
                const Rectangle r = tf->textBounds();
                lowest = std::max(lowest, tf->y() + r.y + r.height);
            }
        }
        return tip.container->height() - lowest;
    }
};

TEST_F(Tips, ScreensOfAnItemTipStayOnTheStageAndATouchClosesEveryTipAndRemovesThem) {
    int below = 0;
    UiFactory::creatButton(game->viewContainer.get(), 0, 0, UiFactory::texture("buttonImg2"),
                           ButtonL::Click::bind(game, [&] { ++below; }));
    ItemData prop;
    prop.name = "体力药水";
    prop.summary = "恢复20点体力";
    auto tip = TipsManager::showBaseItemTips(prop, {1100, 600});
    EXPECT_DOUBLE_EQ(tip->container->x(), 1136 - 450);
    EXPECT_DOUBLE_EQ(tip->container->y(), 640 - tip->container->height()) << "kept on the stage";
    const double margin = marginBelowText(*tip);
    EXPECT_GT(margin, 10);
    EXPECT_LT(margin, 40) << "the panel is as tall as its text";
    EXPECT_EQ(texts(*tip)[1], "体力药水");
    EXPECT_EQ(texts(*tip).size(), 4u);  // no skill-book button
    auto second = TipsManager::showTeamExpTips(LevelExp{12, 300, 1000});
    EXPECT_EQ(TipsManager::openTips().size(), 2u);
    EXPECT_EQ(game->uiContainer->numChildren(), 2);
    run(0.3);
    picture("itemTip");
    touch(TouchPhase::Began, 10, 10);
    touch(TouchPhase::Ended, 10, 10);
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(TipsManager::openTips().empty());
    EXPECT_EQ(game->uiContainer->numChildren(), 0);
    EXPECT_TRUE(second->isDisposed());
    EXPECT_EQ(EventDrive::handlerCount("timer_second"), 0u);
}

TEST_F(Tips, EquipmentListsItsNonZeroAttributesWithTheirSigns) {
    OwnedEquipment owned;
    owned.equipment.name = "金靴";
    owned.equipment.shoot = -3;
    owned.equipment.pass = 5;
    owned.exp = 40;
    auto tip = TipsManager::showEquipmentTips(owned, {0, 0});
    auto t = texts(*tip);
    EXPECT_EQ(t[5], "0");  // no levelling: the experience reads 0
    EXPECT_EQ(t[7], LanguageBag::getWords(50000129) + "-3\n" + LanguageBag::getWords(50000131) + "+5\n");
    OwnedEquipment plain;
    auto none = TipsManager::showEquipmentTips(plain, {0, 0});
    EXPECT_EQ(texts(*none)[7], LanguageBag::getWords(106704));
    for (const auto* panel : {tip.get(), none.get()}) {
        const double margin = marginBelowText(*panel);
        EXPECT_GT(margin, 10);
        EXPECT_LT(margin, 40) << "the panel is as tall as its attributes";
    }
}

TEST_F(Tips, LevelTipsOpenBesideTheTouchAndShowOnlyTheTimeWithoutARecord) {
    auto tip = TipsManager::showTeamExpTips(LevelExp{5, 10, 50}, 625, 128);
    EXPECT_DOUBLE_EQ(tip->container->x(), 485);
    EXPECT_DOUBLE_EQ(tip->container->y(), 208);
    auto keep = TipsManager::showTeamExpTips(LevelExp{5, 10, 50}, 200, 100);
    EXPECT_DOUBLE_EQ(keep->container->x(), 360);
    auto noUnion = TipsManager::showUnionExpTips(std::nullopt);
    EXPECT_EQ(texts(*noUnion).size(), 2u);
    run(0.3);
    EXPECT_DOUBLE_EQ(tip->container->scaleX(), 1);
}

}  // namespace
}  // namespace dugout
