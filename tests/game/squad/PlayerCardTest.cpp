// The player card: what its number, stars, crest, badge, bands and mark show for the card given, and that
// it lets go of its pictures.
#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/gameConfigData/TeamLogoCofObj.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "squad/SquadFixture.h"

namespace dugout {
namespace {

using Card = NewPlayerCardPanel;

class PlayerCard : public test::SquadKit {};

TEST_F(PlayerCard, TheNumberFollowsTheModeAndItsValue) {
    const Player* striker = footballer(5, 3);
    ASSERT_NE(striker, nullptr);
    auto c = Card::borrow();
    auto tp = card(*striker, 1);
    struct Case {
        int cap, outExp, price;
        std::string_view first, then;
        std::string text;
        bool numberShown;
        const char* icon;
    };
    const Case cases[] = {
        {12345, 0, 0, Card::TYPE_CAP, Card::TYPE_CAP, "123", true, "cap"},  // strength 123.45 rounds to 123
        {0, 0, 0, Card::TYPE_CAP, Card::TYPE_CAP, "0", false, "cap"},
        {0, 15000, 0, Card::TYPE_EXP, Card::TYPE_EXP, "15K", true, "exp"},
        {0, 9999, 0, Card::TYPE_EXP, Card::TYPE_EXP, "9999", true, "exp"},
        {0, 0, 0, Card::TYPE_EXP, Card::TYPE_EXP, "0", false, "exp"},
        // The price keeps the strength's visibility.
        {0, 0, 500, Card::TYPE_CAP, Card::TYPE_MONEY, "500", false, "money"},
        {8000, 0, 12500, Card::TYPE_CAP, Card::TYPE_MONEY, "13K", true, "money"},
    };
    for (const auto& k : cases) {
        tp->cap = k.cap;
        tp->outExp = k.outExp;
        tp->price = k.price;
        c->setTeamPlayer(tp, true, k.first);
        c->showInfoByType(k.then);
        SCOPED_TRACE(k.text);
        EXPECT_EQ(c->numberText(), k.text);
        EXPECT_EQ(c->number().visible(), k.numberShown);
        EXPECT_EQ(c->capIcon().visible(), std::string(k.icon) == "cap");
        EXPECT_EQ(c->expIcon().visible(), std::string(k.icon) == "exp");
        EXPECT_EQ(c->moneyIcon().visible(), std::string(k.icon) == "money");
    }
    // The digits are the mode's own pictures, each at least 18 px into the one before.
    c->showInfoByType(Card::TYPE_CAP);
    EXPECT_EQ(c->numberText(), "80");
    tp->cap = 45800;
    c->setTeamPlayer(tp);
    ASSERT_EQ(c->number().numChildren(), 3);
    auto* d0 = static_cast<Image*>(c->number().children()[0].get());
    auto* d1 = static_cast<Image*>(c->number().children()[1].get());
    EXPECT_EQ(d0->texture(), UiFactory::texture("newCard4"));
    EXPECT_LE(d1->x() - (d0->x() + d0->width()), -18 + 0.5);
    // An unknown mode changes nothing.
    c->showInfoByType("TYPE_OTHER");
    EXPECT_EQ(c->numberText(), "458");
    EXPECT_EQ(c->infoType(), Card::TYPE_CAP);
}

TEST_F(PlayerCard, ABabyCardShowsItsExperienceAndTheStarsFollowTheColour) {
    const Player* baby = footballer(2, -1, Player::TYPE_EXP);
    ASSERT_NE(baby, nullptr);
    auto c = Card::borrow();
    auto tp = card(*baby, 2, R"("outExp":3200)");
    c->setTeamPlayer(tp);
    EXPECT_EQ(c->infoType(), Card::TYPE_EXP);
    EXPECT_TRUE(c->expIcon().visible());
    EXPECT_EQ(c->numberText(), "3200");
    c->setTeamPlayer(tp, true, Card::TYPE_CAP);  // asked for strength, a baby still shows experience
    EXPECT_EQ(c->infoType(), Card::TYPE_EXP);

    for (auto [quality, gold, gray] :
         std::initializer_list<std::tuple<int, int, int>>{{8, 7, 0}, {3, 3, 2}, {6, 5, 0}, {0, 1, 4}}) {
        const Player* p = footballer(quality);
        ASSERT_NE(p, nullptr) << quality;
        c->setTeamPlayer(card(*p, 3));
        EXPECT_EQ(c->stars().goldStars(), gold) << quality;
        EXPECT_EQ(c->stars().grayStars(), gray) << quality;
        EXPECT_EQ(c->background().texture(), UiFactory::texture("newCardBg_" + std::to_string(quality)));
        EXPECT_EQ(c->positionPlate().texture(), UiFactory::texture("playerPosBg_" + std::to_string(quality)));
    }
    // A broken-through card wears its quality's break colour and frame.
    const Player* p = footballer(4);
    auto broken = card(*p, 4, R"("breakCount":2)");
    c->setTeamPlayer(broken);
    int color = PlayerConfigCofobj::getBreakColor(4);
    EXPECT_EQ(c->background().texture(), UiFactory::texture("newCardBg_" + std::to_string(color)));
    EXPECT_EQ(c->breakFrame().texture(), UiFactory::texture("breakFrame_2"));
    EXPECT_EQ(c->levelText().text(), "Lv.12");
}

TEST_F(PlayerCard, TheCrestIsTheFootballersClubOrElseTheUsersOwn) {
    // The club's own crest is one of the crests a club may choose.
    auto lion = std::make_shared<TeamLogoCofObj>();
    lion->id = 101;
    lion->logoId = 9001;
    TeamLogoCofObj::dataHash[lion->id] = lion;
    GameManager::getInstance().playerManager->team->logoId = 9001;
    auto c = Card::borrow();
    const Player* p = footballer(3);
    Player clubless = *p;
    clubless.teamid = 0;
    auto tp = card(*p, 5);
    c->setTeamPlayer(tp);
    EXPECT_EQ(c->logo().url(), Config::getLoadResourceUrl("t_" + std::to_string(p->teamid)));
    EXPECT_EQ(c->portrait().url(), Config::getPortraitResourceUrl("portrait" + std::to_string(p->logoId)));
    PlayerCofObj::dataHash[990001] = std::make_shared<Player>(clubless);
    PlayerCofObj::dataHash[990001]->playerId = 990001;
    auto own = card(*PlayerCofObj::dataHash[990001], 6);
    c->setTeamPlayer(own);
    EXPECT_EQ(c->logo().url(), Config::getLoadResourceUrl("t_9001"));
    // A crest no table holds has no picture: the card shows its placeholder and asks for none.
    GameManager::getInstance().playerManager->team->logoId = 987654321;
    c->setTeamPlayer(card(*PlayerCofObj::dataHash[990001], 7));
    EXPECT_EQ(c->logo().url(), "");
    PlayerCofObj::dataHash.erase(990001);
    TeamLogoCofObj::dataHash.erase(lion->id);

    // A footballer the catalogue lacks shows his card without a crest.
    auto unknown = card(*p, 7);
    unknown->playerId = 990002;
    c->setTeamPlayer(unknown);
    EXPECT_FALSE(c->logo().visible());
    EXPECT_TRUE(c->nameText().visible());

    // The badge marks a card that stands in any lineup.
    auto lineup = std::make_shared<Lineup>();
    lineup->position["5"] = 3;
    DataModules::TeamPlayer::lineupList = [lineup] { return std::vector<std::shared_ptr<Lineup>>{lineup}; };
    c->setTeamPlayer(tp);
    EXPECT_TRUE(c->mainForce().visible());
    c->setTeamPlayer(own);
    EXPECT_FALSE(c->mainForce().visible());
}

TEST_F(PlayerCard, ACardWithAFaceNoFootballerHasIsDrawnWithoutOneAndAsksForNoPicture) {
    const Player* striker = footballer(5, 3);
    ASSERT_NE(striker, nullptr);
    auto c = Card::borrow();
    auto tp = card(*striker, 1);
    c->setTeamPlayer(tp, true);
    EXPECT_FALSE(c->portrait().url().empty()) << "a known face is drawn";
    // A card of a draw whose entry came without its face, or with one the catalogue does not hold. The
    // fixture fails on any picture asked for that the pack lacks.
    for (int logoId : {0, -3, 987654}) {
        SCOPED_TRACE(logoId);
        tp->logoId = logoId;
        c->setTeamPlayer(tp, true);
        loadPictures();
        EXPECT_TRUE(c->portrait().url().empty());
    }
}

TEST_F(PlayerCard, TheEmptyCardTakesNoMarkAndNoBand) {
    auto c = Card::borrow();
    EXPECT_TRUE(c->emptyCard().visible());
    EXPECT_FALSE(c->background().visible());
    c->select();
    EXPECT_FALSE(c->isSelected());
    c->showAllMatchChipsInfo();
    EXPECT_EQ(c->chipBand(), nullptr);

    const Player* p = footballer(6);
    c->setTeamPlayer(card(*p, 8));
    c->select();
    EXPECT_TRUE(c->isSelected());
    EXPECT_EQ(c->children().back().get(), &c->selectedMark());
    c->setTeamPlayer(nullptr);
    c->unSelect();  // no player: the mark stays
    EXPECT_TRUE(c->selectedMark().visible());
    c->setTeamPlayer(card(*p, 8));
    c->unSelect();
    EXPECT_FALSE(c->selectedMark().visible());

    c->showAllMatchChipsInfo();
    ASSERT_NE(c->chipBand(), nullptr);
    EXPECT_DOUBLE_EQ(c->chipBand()->y(), 325);
    // The band ends above the name: a card in decomposition mode still says whose it is.
    EXPECT_LE(c->chipBand()->bounds(c.get()).bottom(), c->nameText().y());
    EXPECT_DOUBLE_EQ(c->nameText().width(), NewPlayerCardPanel::NAME_W);
    EXPECT_LE(c->nameText().x() + c->nameText().width(), NewPlayerCardPanel::CARD_W - 12);
    EXPECT_EQ(c->chipBandText()->text(), "+" + std::to_string(PlayerConfigCofobj::getGainChipCount(6)));
    c->showMiddleExp();
    ASSERT_NE(c->expBand(), nullptr);
    c->showInfoByType(Card::TYPE_CAP);  // a mode change hides both bands
    EXPECT_FALSE(c->chipBand()->visible());
    EXPECT_FALSE(c->expBand()->visible());
}

TEST_F(PlayerCard, TheStripShowsFourPiecesOfWhatTheCardWears) {
    auto& equips = *GameManager::getInstance().equipManager;
    equips.receiveLogin(json::parse(R"([{"id":1,"playerId":9,"type":4,"quality":5,"state":1},
        {"id":2,"playerId":9,"type":1,"quality":2,"state":1},{"id":3,"playerId":9,"type":2,"quality":3,"state":1},
        {"id":4,"playerId":9,"type":3,"quality":4,"state":1},{"id":5,"playerId":9,"type":1,"quality":6,"state":1}])")
                            .value);
    auto c = Card::borrow();
    c->setTeamPlayer(card(*footballer(5), 9));
    EXPECT_EQ(c->equipment().shownSlots(), 4);
    EXPECT_EQ(c->equipment().slot(0).bg->texture(), UiFactory::texture("equipBg_5"));
    EXPECT_EQ(c->equipment().slot(0).icon->texture(), UiFactory::texture("equip_4_icon"));
    // The pieces cover neither the name nor the level, at the longest level a card reaches, and stay on the card.
    auto words = [&](TextField& t) {
        Rectangle r = t.textBounds();
        r.x += t.x();
        r.y += t.y();
        return r;
    };
    c->levelText().setText(LanguageBag::getWords(TextId{102355}) + "100");
    for (int i = 0; i < 4; ++i) {
        const Rectangle piece = c->equipment().slot(i).holder->bounds(c.get());
        EXPECT_TRUE(piece.intersection(words(c->nameText())).empty()) << i;
        EXPECT_TRUE(piece.intersection(words(c->levelText())).empty()) << i;
        EXPECT_LE(piece.right(), NewPlayerCardPanel::CARD_W - 12) << i;
        EXPECT_LE(piece.bottom(), NewPlayerCardPanel::CARD_H - 8) << i;
    }
    c->setTeamPlayer(card(*footballer(5), 10));
    EXPECT_EQ(c->equipment().shownSlots(), 0);
}

TEST_F(PlayerCard, CardsAndFragmentCardsLetGoOfTheirPictures) {
    const Player* p = footballer(7);
    auto c = Card::borrow();
    game->addChild(c);
    c->setTeamPlayer(card(*p, 11));
    auto fragments = FragmentPanel::create(*p, 3);
    auto single = FragmentPanel::create(*p);
    game->addChild(fragments);
    loadPictures();
    std::string portrait = c->portrait().url(), crest = c->logo().url();
    EXPECT_EQ(ImageLAssets::useCount(portrait), 1);
    EXPECT_EQ(fragments->countText()->text(), "X3");
    // The count stands clear of the portrait's face, on the card.
    const Rectangle count = fragments->countText()->bounds(fragments.get());
    const Rectangle face = fragments->portrait()->bounds(fragments.get());
    EXPECT_TRUE(count.intersection(face).empty()) << count.y << " over the portrait down to " << face.bottom();
    EXPECT_LE(count.right(), fragments->width());
    EXPECT_EQ(single->countText(), nullptr);

    c->clear();
    EXPECT_EQ(ImageLAssets::useCount(portrait), 0);
    EXPECT_EQ(ImageLAssets::useCount(crest), 0);
    EXPECT_TRUE(c->teamPlayer());  // the record stays for the next player
    c->setTeamPlayer(card(*p, 11));
    loadPictures();
    c->dispose();
    fragments->dispose();
    single->dispose();
    EXPECT_EQ(ImageLAssets::useCount(portrait), 0);
    EXPECT_EQ(ImageLAssets::useCount(crest), 0);
    EXPECT_EQ(ImageLAssets::useCount(Config::getLoadResourceUrl("p_" + std::to_string(p->logoId))), 0);
}

// A fragment card drawn small writes its footballer's name at 12 px on the stage at least, whole and on the
// card's width: on one line while shrinking keeps it readable, on two when it would not.
TEST_F(PlayerCard, AFragmentCardsNameReadsAtTheSizeItIsDrawn) {
    Player p = *footballer(7);
    p.name = "马里奥·达费马瓦";
    struct Case {
        double scale;
        std::size_t lines;
    };
    // Full size, the fragment screen's list (110 px high) and the mystery shop's slot (100 px).
    for (const Case c : {Case{1.0, 1}, Case{110.0 / 190, 2}, Case{100.0 / 190, 2}}) {
        auto card = FragmentPanel::create(p);
        card->setScale(c.scale);
        game->addChild(card);
        app->step(1.0 / 30);
        auto& name = card->nameText();
        const TextLayout& laid = name.layout();
        EXPECT_GE(name.fontSize() * laid.scale() * c.scale, 12 - 1e-6) << c.scale;
        EXPECT_FALSE(laid.truncated() || laid.ellipsized()) << c.scale;
        EXPECT_EQ(laid.lines().size(), c.lines) << c.scale;
        EXPECT_LE(name.x() + laid.bounds().x + laid.bounds().width, card->background().width()) << c.scale;
        card->dispose();
    }
}

}  // namespace
}  // namespace dugout
