#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/core/Config.h"
#include "game/effect/EffectMange.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "gameConfigData/FreshTables.h"
#include "platform/data/Json.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

namespace fs = std::filesystem;

class TimelineScreens : public test::UiKit {
protected:
    fs::path dir;
    void SetUp() override {
        UiKit::SetUp();
        // A folder with a dot in its name: the kind of a file comes from the file's own extension.
        dir = fs::temp_directory_path() / ("dugout-effects-" + std::to_string(::getpid())) / "view.v1.2";
        fs::create_directories(dir);
        for (const char* name : {"startshoot", "scoreeff"})
            fs::copy_file(fs::path(DUGOUT_PACK_DIR) / "assets/buildAssets/view" / (std::string(name) + ".binary"),
                          dir / (std::string(name) + ".binary"), fs::copy_options::overwrite_existing);
        std::ofstream(dir / "damaged.binary") << "not a frame file";
        // The effects' files here are stored copies.
        Config::setStorageDirectory(dir.parent_path());
    }
    void TearDown() override {
        Config::setStorageDirectory({});
        fs::remove_all(dir.parent_path());
        UiKit::TearDown();
    }
    std::shared_ptr<Sprite> stageLayer() {
        auto s = std::make_shared<Sprite>();
        game->addChild(s);
        return s;
    }
};

// The pictures of the effect's layer that are the footballers' small portraits (120 x 120).
std::vector<std::weak_ptr<Texture>> portraitsShown(const Sprite& layer) {
    std::vector<std::weak_ptr<Texture>> found;
    for (const auto& child : layer.children())
        if (auto img = std::dynamic_pointer_cast<Image>(child); img && img->visible() && img->texture() &&
                                                                img->texture()->width() == 120 &&
                                                                img->texture()->height() == 120)
            found.push_back(img->texture());
    return found;
}

TEST_F(TimelineScreens, TheShotDuelPlaysItsFramesFreesItsPartsAndCallsBackOnce) {
    auto parent = stageLayer();
    int calls = 0;
    // The twelve lines the match hands it, from the veteran's league match as the sandbox describes it: his
    // forward's quality and name, shooting, dribbling and strength (divided by 100, as every card shows it),
    // then the stage rival's goalkeeper's, with saving and coming out.
    const Value match =
        test::veteran::answers({{"PKService.startCircuit", R"({"circuitId": "60"})"}, {"PKService.pkMain", "{}"}})
            .elements()
            .back()["pkMain"];
    const auto side = [&](const char* club, int position) {
        for (const auto& p : match[club]["playerList"].elements())
            if (p["position"].asInt() == position) return p;
        return Value();
    };
    const Value shooter = side("homeClub", 3), keeper = side("awayClub", 0);
    ASSERT_TRUE(shooter.isObject());
    ASSERT_TRUE(keeper.isObject());
    const auto named = [](const Value& p) {
        return LanguageBag::getQualityStr(p["quality"].asInt()) + " " + p["name"].asString();
    };
    const auto strength = [](const Value& p) {
        return std::to_string(static_cast<long long>(std::floor(p["cap"].asInt64() / 100.0 + 0.5)));
    };
    std::vector<SWFeffect::TextEntry> texts;
    for (const std::string& line :
         {named(shooter), LanguageBag::getWords(100606), shooter["shoot"].asString(), LanguageBag::getWords(104202),
          shooter["breakThrough"].asString(), strength(shooter), named(keeper), LanguageBag::getWords(100627),
          keeper["save"].asString(), LanguageBag::getWords(100628), keeper["hitOut"].asString(), strength(keeper)})
        texts.push_back(Value::object({{"text", line}}));
    // The shooter's card is one of the veteran's own: his squad list shows the same strength.
    const auto squad = json::parse(test::veteran::kSquad);
    ASSERT_TRUE(squad.ok());
    bool own = false;
    for (const auto& card : squad.value.elements())
        if (card["id"].asInt64() == shooter["id"].asInt64()) {
            own = true;
            EXPECT_EQ(strength(shooter), std::to_string(DataModules::TeamPlayer::getData(card)->displayCapValue()));
        }
    EXPECT_TRUE(own) << shooter["name"].asString();
    // The shooter's and the keeper's small portraits, as the match asks for them.
    std::vector<std::string> faces;
    for (const Value* p : {&shooter, &keeper})
        faces.push_back(std::string(DUGOUT_PACK_DIR) + "/assets/dynamicAssets/img/p_" + (*p)["logoId"].asString() +
                        ".png");
    auto fx = EffectMange::playEffect(parent, (dir / "startshoot.binary").string(), {}, 2.3, true, faces, texts,
                                      Callback<>::bind(parent, [&] { ++calls; }));
    app->step(1.0 / 30);
    app->step(1.0 / 30);
    ASSERT_TRUE(fx->playing());
    int n = fx->frameCount();
    EXPECT_GT(n, 1);
    run(1.15);
    EXPECT_GT(fx->layer()->numChildren(), 0);
    auto shown = portraitsShown(*fx->layer());
    EXPECT_EQ(shown.size(), 2u) << "both portraits are on show";
    test::UiKit::picture("startshoot");
    run(1.3 + 2.3 / n);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(fx->destroyed());
    EXPECT_EQ(parent->numChildren(), 0);
    for (const auto& t : shown) EXPECT_TRUE(t.expired()) << "a portrait the effect loaded is freed";
    fx->destroy();
    EXPECT_EQ(calls, 1);
}

// The goal is handed the scorer's card twice: the first stands, the second only flashes out of it as it
// lands, swelling about the same middle while it fades, so the card is never seen twice side by side.
TEST_F(TimelineScreens, TheGoalRaisesTheCardsItIsHandedAndDisposesThemAtItsEnd) {
    loadAtlas("newCard");
    // The card wears his portrait and the quality his catalogue entry gives him.
    const std::string resources = Config::resourceUrl;
    Config::resourceUrl = "assets";
    test::usePackedTables([] {
        ConfigManager tables;
        for (const auto& name : tables.fileNames())
            tables.getGameCof(name, test::packedFile("dynamicAssets/config/" + name + ".dp"));
    });
    auto parent = stageLayer();
    int calls = 0;
    auto scorer = NewPlayerCardPanel::borrow(), echo = NewPlayerCardPanel::borrow();
    // The veteran's forward who scored, as the match hands his card to both.
    const auto squad = json::parse(test::veteran::kSquad);
    ASSERT_TRUE(squad.ok());
    auto card = DataModules::TeamPlayer::getData(squad.value.elements()[9]);
    ASSERT_EQ(card->storedName, "西蒙·塔加");
    EXPECT_GT(card->quality(), 1) << "the scorer's card as the catalogue has it, not the plainest";
    scorer->setTeamPlayer(card);
    echo->setTeamPlayer(card);
    auto fx = EffectMange::playEffect(parent, (dir / "scoreeff.binary").string(), {}, 2, true, {}, {},
                                      Callback<>::bind(parent, [&] { ++calls; }), {scorer, echo});
    auto middle = [&](DisplayObject& o) {
        const Rectangle r = o.bounds(parent.get());
        return std::pair{r.x + r.width / 2, r.y + r.height / 2};
    };
    run(1);
    ASSERT_TRUE(fx->playing());
    EXPECT_EQ(scorer->rawParent(), fx->layer());
    EXPECT_EQ(echo->rawParent(), fx->layer());
    EXPECT_TRUE(scorer->visible());
    EXPECT_NEAR(scorer->alpha(), 1, 0.01);
    // Mid-flash: the copy is larger than the card and centred on it.
    EXPECT_GT(echo->bounds(parent.get()).width, scorer->bounds(parent.get()).width * 1.2);
    EXPECT_NEAR(middle(*echo).first, middle(*scorer).first, 8);
    EXPECT_NEAR(middle(*echo).second, middle(*scorer).second, 8);
    EXPECT_LT(echo->alpha(), 0.6);
    test::UiKit::picture("scoreeff");
    run(0.5);
    EXPECT_NEAR(scorer->alpha(), 1, 0.01);
    EXPECT_TRUE(!echo->visible() || echo->alpha() < 0.01) << "only the one card stands";
    run(0.7);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scorer->isDisposed());
    EXPECT_TRUE(echo->isDisposed());
    EXPECT_EQ(parent->numChildren(), 0);
    Config::resourceUrl = resources;
}

TEST_F(TimelineScreens, AMissingOrDamagedFileEndsTheEffectWithOneCallback) {
    auto parent = stageLayer();
    for (const auto& data : {(dir / "gone.binary").string(), (dir / "damaged.binary").string()}) {
        int calls = 0;
        auto fx =
            EffectMange::playEffect(parent, data, {}, 2, true, {}, {}, Callback<>::bind(parent, [&] { ++calls; }));
        run(0.5);
        EXPECT_EQ(calls, 1) << data;
        EXPECT_TRUE(fx->destroyed());
        EXPECT_EQ(fx->shownFrames(), 0);
        EXPECT_EQ(parent->numChildren(), 0);
    }
    // A portrait that cannot be had ends the effect as well, before any frame, with one callback; the
    // picture that did load is freed.
    Bitmap(120, 120, 0xFF2F7FE0).writePng((dir / "p_1001.png").string());
    int calls = 0;
    auto fx = EffectMange::playEffect(parent, (dir / "startshoot.binary").string(), {}, 2, true,
                                      {(dir / "p_1001.png").string(), (dir / "p_missing.png").string()}, {},
                                      Callback<>::bind(parent, [&] { ++calls; }));
    run(0.5);
    EXPECT_TRUE(fx->destroyed());
    EXPECT_EQ(fx->shownFrames(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parent->numChildren(), 0);
    run(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimelineScreens, NamesComeFromTheFileNameAndAFrameClipRemovesItself) {
    EXPECT_EQ(EffectMange::getName("a.b/c%20d/p_1204.png"), "p_1204");
    EXPECT_EQ(EffectMange::getName("C:\\res\\t_12.atf"), "t_12");
    EXPECT_THROW(EffectMange::getName("view/scoreeff.binary"), std::invalid_argument);  // six letters
    EXPECT_THROW(EffectMange::getName("folder/noextension"), std::invalid_argument);
    auto parent = stageLayer();
    auto frames = AssetManager::main().getTextures("starEff1400");
    ASSERT_FALSE(frames.empty());
    auto clip = EffectMange::playMC(*parent, 10, 10, frames);
    run(static_cast<double>(frames.size()) / 12 + 0.2);
    EXPECT_EQ(parent->numChildren(), 0);
}

}  // namespace
}  // namespace dugout
