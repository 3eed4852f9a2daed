// The equipment screens and the prop bag on a headless stage: what each draws from the club's equipment
// and props, the requests their taps send, and the failures they refuse on the client. Pictures 4001,
// 120, 4002, 6001, 5000, 5001 and 601 are written when DUGOUT_SCREENS_DIR is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "StagedPicture.h"
#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/core/Config.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PropCofObj.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/ItemManager.h"
#include "game/modules/DataModules/PlayerChip.h"
#include "game/modules/DataModules/PlayerUtile.h"
#include "game/modules/view/bag/BagView.h"
#include "game/modules/view/com/EquipGrid.h"
#include "game/modules/view/equip/EquipMakeView.h"
#include "game/modules/view/equipChange/EquipChangeView.h"
#include "game/modules/view/equipListView/EquipListView.h"
#include "game/modules/view/equipUpgrade/EquipUpgradeView.h"
#include "game/modules/view/equiphandbook/EquipHandbookView.h"
#include "game/modules/view/equiphandbook/EquipSynthesisView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/list/ListPool.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "platform/data/Json.h"
#include "squad/SquadFixture.h"

namespace dugout {
namespace {

// A piece as the server sends it: the catalogue row's name, slot, grade and footballer with the owner's
// quality, state and wearer, and the row's attributes at the share its quality gives them, truncated.
std::string piece(int id, int equipmentId, int quality, int state, int playerId = 0, int exp = 0) {
    // An id missing from the catalogue throws here, so the equipment table has to be loaded before
    // any piece is written.
    const auto& row = *EquipCofObj::dataHash.at(equipmentId);
    // The coefficient is a percentage: quality 3 with an entry of 80 gives a share of 0.8. A
    // quality outside the row's list leaves the attributes whole.
    const double share = quality >= 0 && quality < static_cast<int>(row.propertyCoefficients.size())
                             ? row.propertyCoefficients[static_cast<std::size_t>(quality)] / 100
                             : 1;
    // Each attribute brings its own leading comma, so the text can follow directly after the exp
    // field below.
    std::string attributes;
    for (auto [name, value] : {std::pair{"shoot", row.shoot},
                               {"breakThrough", row.breakThrough},
                               {"pass", row.pass},
                               {"velocity", row.velocity},
                               {"interception", row.interception},
                               {"slideTackle", row.slideTackle},
                               {"save", row.save},
                               {"hitOut", row.hitOut}})
        attributes += R"(,")" + std::string(name) + R"(":)" + std::to_string(static_cast<int>(value * share));
    return R"({"id":)" + std::to_string(id) + R"(,"equipmentId":)" + std::to_string(equipmentId) + R"(,"name":")" +
           row.name + R"(","type":)" + std::to_string(row.type) + R"(,"grade":)" + std::to_string(row.grade) +
           R"(,"exclusivePlayerId":)" + std::to_string(row.exclusivePlayerId) + R"(,"quality":)" +
           std::to_string(quality) + R"(,"state":)" + std::to_string(state) + R"(,"playerId":)" +
           std::to_string(playerId) + R"(,"exp":)" + std::to_string(exp) + attributes + "}";
}

// Joins pieces into a JSON array. Without an update type the array has the form the session load
// reads; with one, every piece carries the field that push() needs.
std::string list(std::initializer_list<std::string> pieces, int updateType = 0) {
    std::string out = "[";
    for (const auto& p : pieces) {
        std::string e = p;
        // Position 1 is just behind the piece's opening brace, so the new field becomes its first
        // and needs the comma after it.
        if (updateType) e.insert(1, R"("updateType":)" + std::to_string(updateType) + ",");
        out += (out.size() > 1 ? "," : "") + e;
    }
    return out + "]";
}

// One request caught on its way to the server. The test plays the server by calling reply or
// onError itself, so it can look at the screen between request and answer. Prop requests are
// stored with both empty, and calling an empty one would throw.
struct Sent {
    std::string id;
    Value params;
    EquipManager::Reply reply, onError;
};

// Puts the equipment screens on the squad kit's stage with their outgoing ports replaced: requests
// land in `sent` and questions in `offers`, and nothing is answered until a test does it. Tests
// file pieces with equip(), change them with push(), open a screen, and then call its handlers
// directly instead of simulating touches.
class EquipScreens : public test::SquadKit {
protected:
    void SetUp() override {
        // The base set-up comes first, because the equipment and player managers used below are
        // taken from it and not created here.
        SquadKit::SetUp();
        auto& g = GameManager::getInstance();
        g.viewManager = std::make_shared<ViewManager>();
        g.itemManager = std::make_shared<ItemManager>();
        g.itemManager->propList = &PropCofObj::dataHash;
        g.flyManager = std::make_shared<FlyManager>();
        auto& em = *g.equipManager;
        em.allEquipmentList = &EquipCofObj::dataHash;
        em.ports.alert = [this](PlayerManager::Offer o) { offers.push_back(std::move(o)); };
        em.ports.toast = [this](const std::string& t) { toasts.push_back(t); };
        // No question counts as silenced, so each one reaches the alert port where the tests can
        // see it.
        em.ports.isMuted = [](int) { return false; };
        // The callbacks are only stored, so a request stays open until the test answers it.
        em.ports.send = [this](std::string_view id, Value params, EquipManager::Reply r, EquipManager::Reply e) {
            sent.push_back({std::string(id), std::move(params), std::move(r), std::move(e)});
        };
        g.itemManager->send = [this](std::string_view id, Value params) {
            sent.push_back({std::string(id), std::move(params), {}, {}});
        };
        auto& t = *g.playerManager->team;
        test::veteran::seat(t);
        // One cell more than a page of 12, so the wear screen needs a second page with one open
        // cell and locked ones behind it.
        g.playerManager->teamStat->storageSize = 13;
        TeamInfoFace::services.team = [] {
            const auto& c = *GameManager::getInstance().playerManager->team;
            return std::optional<TeamRecord>(
                TeamRecord{c.teamId, c.teamName, c.logoId, c.grade, c.fp, c.fk, c.exp, c.maxExp});
        };
        // Two of the veteran's cards as the server sends them: the strongest of his bench, whom the pieces
        // below dress as the sandbox dresses him, and his keeper; their strength is counted again as pieces
        // are filed.
        const auto squad = json::parse(test::veteran::kSquad);
        const auto& cards = squad.value.elements();
        // The first and the last card are used below; a shorter squad would not give the players
        // these tests expect.
        ASSERT_GE(cards.size(), 12u);
        star = DataModules::TeamPlayer::getData(cards.back());
        keeper = DataModules::TeamPlayer::getData(cards.front());
        ASSERT_EQ(keeper->position, 0);
        // Fixed ids let the piece texts name their wearer: playerId 41 is the star.
        star->id = 41;
        keeper->id = 42;
        g.playerManager->teamPlayerList = {star, keeper};
        // This is static and outlives a test, so the return screen left by an earlier one is
        // cleared here.
        EquipChangeView::_LastViewId = EquipChangeView::NO_RETURN;
    }
    void TearDown() override {
        auto& g = GameManager::getInstance();
        // The views are destroyed while the managers still exist, and the short run lets the stage
        // work through what the closing left behind. Only then are the managers released, and the
        // base kit goes last.
        if (g.viewManager) g.viewManager->destroy();
        run(0.1);
        // The services are static as well; resetting them keeps this fixture's team source out of
        // later tests.
        TeamInfoFace::services = {};
        g.viewManager.reset();
        g.itemManager.reset();
        g.flyManager.reset();
        SquadKit::TearDown();
    }
    // Pieces as the session load files them: `worn` ones on the star. Each card's strength is then the one
    // the server counts: its attributes with those of the pieces it wears.
    void equip(const std::string& list) {
        auto& g = GameManager::getInstance();
        g.equipManager->receiveLogin(json::parse(list).value);
        for (const auto& c : g.playerManager->teamPlayerList) {
            // The attributes are added to a copy. Adding them to the card itself would raise it
            // again with every call and count the pieces as its own strength.
            auto dressed = c->copy();
            for (const auto& e : g.equipManager->getPlayerEquipsById(c->id)) {
                dressed->shoot += e->shoot;
                dressed->breakThrough += e->breakThrough;
                dressed->pass += e->pass;
                dressed->velocity += e->velocity;
                dressed->interception += e->interception;
                dressed->slideTackle += e->slideTackle;
                dressed->save += e->save;
                dressed->hitOut += e->hitOut;
            }
            c->cap = DataModules::PlayerUtile::getBaseCap(*dressed);
        }
    }
    // A card's twelve attributes at a grade, as the server makes a card: base + base × (grade − 1) / 60.
    static std::string attributesAt(const Player& p, int grade) {
        std::string out;
        auto add = [&](const char* name, int base) {
            out += (out.empty() ? "\"" : ",\"") + std::string(name) +
                   "\":" + std::to_string(base + base * (grade - 1) / 60);
        };
        add("shoot", p.shoot);
        add("breakThrough", p.breakThrough);
        add("attack", p.attack);
        add("pass", p.pass);
        add("velocity", p.velocity);
        add("organize", p.organize);
        add("interception", p.interception);
        add("slideTackle", p.slideTackle);
        add("defense", p.defense);
        add("save", p.save);
        add("hitOut", p.hitOut);
        add("goalkeep", p.goalkeep);
        return out;
    }
    // Sends a change down the path of a server message. Each entry needs an updateType: 1 brings a
    // new piece, 2 takes one away by its id alone, and 3 changes a piece already known.
    void push(const std::string& list) {
        GameManager::getInstance().equipManager->updateEquip(json::parse(list).value);
    }
    template <class View>
    std::shared_ptr<View> open(int id) {
        auto v = std::dynamic_pointer_cast<View>(GameManager::getInstance().viewManager->openView(id));
        // Waits at most 300 frames of 1/30 s, ten seconds of stage time, and stops early once the
        // view is built or if none was opened.
        for (int i = 0; i < 300 && v && !v->isInit; ++i) app->step(1.0 / 30);
        // This check does not end the test, and the view returned may be null, so callers assert
        // on it before using it.
        EXPECT_TRUE(v && v->isInit) << id;
        loadPictures();
        run(0.5);
        return v;
    }
    void screen(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        // Without the directory the call does nothing, so an ordinary run neither draws nor writes
        // pictures.
        if (!dir) return;
        EXPECT_TRUE(dugout::test::stagedPicture(*app).writePng((std::filesystem::path(dir) / (name + ".png")).string()))
            << name;
    }
    // Collects the text fields visible anywhere on the stage, passing messages included. It is a
    // set, so it can tell whether a text is shown but not how often.
    std::set<std::string> texts() {
        std::set<std::string> out;
        std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
            // Returning here skips the whole branch: the children of a hidden or fully transparent
            // container are not seen either, even if they are visible themselves.
            if (!o.visible() || o.alpha() <= 0) return;
            if (auto* t = dynamic_cast<TextField*>(&o); t && !t->text().empty()) out.insert(t->text());
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
                for (const auto& child : c->children()) walk(*child);
        };
        walk(app->root());
        return out;
    }
    // Compares whole fields, so a text that is only part of a longer one is not found. A passing
    // message has to be looked for while it is still up.
    bool showsText(const std::string& t) { return texts().count(t) > 0; }
    std::vector<std::string> sentIds() const {
        std::vector<std::string> ids;
        for (const auto& s : sent) ids.push_back(s.id);
        return ids;
    }
    std::vector<PlayerManager::Offer> offers;
    std::vector<std::string> toasts;
    std::vector<Sent> sent;
    std::shared_ptr<DataModules::TeamPlayer> star, keeper;
};

// The common set of pieces: 1 to 4 lie in the storage (state 0), 5 and 8 are worn by the star
// (state 1), and 6 and 7 wait in the making bag (state 2). It is built on first use, because
// piece() reads the catalogue, which has to be loaded by then.
const std::string& bag() {
    static const std::string b =
        list({piece(1, 3028, 3, 0), piece(2, 3029, 4, 0), piece(3, 3110, 5, 0), piece(4, 3001, 2, 0),
              piece(5, 3003, 4, 1, 41), piece(6, 3201, 0, 2), piece(7, 3010, 2, 2), piece(8, 3029, 4, 1, 41)});
    return b;
}

TEST_F(EquipScreens, ThePlayerListSortsByBaseStrengthAndOpensTheWearScreenOfARow) {
    equip(bag());
    auto view = open<EquipListView>(UIType::EQUIP_LIST_VIEW);
    ASSERT_TRUE(view);
    const auto& rows = view->list().getItemList();
    ASSERT_EQ(rows.size(), 2u);
    auto* first = dynamic_cast<EquipListItem*>(rows[0].get());
    ASSERT_TRUE(first && first->teamPlayer());
    EXPECT_EQ(first->teamPlayer()->id, 41);
    // The star wears a piece: base and green bonus; the keeper wears nothing: his shown strength alone.
    EXPECT_EQ(first->bonusText().text().substr(0, 1), "+");
    // The base is the card's own strength, the bonus what its pieces add: together its shown strength.
    const auto base = first->strengthText().text().substr(std::string("球员实力 ").size());
    EXPECT_GT(std::stoi(base), 0);
    EXPECT_EQ(std::stoi(base) + std::stoi(first->bonusText().text().substr(1)), star->displayCapValue());
    auto* second = dynamic_cast<EquipListItem*>(rows[1].get());
    EXPECT_EQ(second->strengthText().text(), "球员实力 " + std::to_string(keeper->displayCapValue()));
    EXPECT_EQ(second->bonusText().text(), "");
    EXPECT_EQ(first->region().place(0).status(), EquipGrid::OPEN);
    // Calls what a tap on the row leads to, with the list as the screen to return to.
    EquipChangeView::show(first->teamPlayer(), UIType::EQUIP_LIST_VIEW);
    run(0.3);
    EXPECT_TRUE(GameManager::getInstance().viewManager->isOpenView(UIType::EQUIP_CHANGE_VIEW));
}

TEST_F(EquipScreens, AFullPageOfThePlayerListKeepsItsRowsClearOfThePageDots) {
    // The veteran's squad and equipment as the sandbox sends them: pages of his men, each at the strength
    // the server gives him with what he wears.
    test::veteran::seatWorld(GameManager::getInstance());
    // The list shows six rows to a page, so more than twelve players make sure that the first page
    // is full.
    ASSERT_GT(GameManager::getInstance().playerManager->teamPlayerList.size(), 12u);
    auto view = open<EquipListView>(UIType::EQUIP_LIST_VIEW);
    ASSERT_TRUE(view && view->dots());
    const auto& rows = view->list().getItemList();
    ASSERT_EQ(rows.size(), 6u);
    // Dots and rows are both measured in the view's own coordinates; otherwise their edges could
    // not be compared.
    const Rectangle dots = view->dots()->bounds(view.get());
    // Dots without a height would mean that nothing was laid out, and the comparison below would
    // prove little.
    ASSERT_GT(dots.height, 0);
    for (const auto& row : rows) {
        const Rectangle r = row->bounds(view.get());
        EXPECT_LE(r.bottom(), dots.y) << "a row at " << r.y << " runs into the dots at " << dots.y;
    }
    screen("4001");
}

TEST_F(EquipScreens, MakingShowsTheOpenSupplierAndRefusesWhatItCannotDo) {
    auto& g = GameManager::getInstance();
    struct Case {
        int state;
        int supplier;
        bool special;
    };
    g.playerManager->teamStat->freeAttainEquip = 1;
    EquipMakeView::open(UIType::EQUIP_LIST_VIEW);
    run(0.3);
    // The screen stays open while the state changes, so each round also shows that it redraws on
    // the team's event. State 8 has four binary digits and opens supplier 4; the special offer
    // shows only with the first supplier.
    for (const Case& c : {Case{0, 1, true}, Case{1, 1, true}, Case{8, 4, false}, Case{16, 5, false}}) {
        g.playerManager->teamStat->equipProviderState = c.state;
        EventDrive::doEvent(PlayerManager::UPDATE_TEAMSTAT);
        auto view = std::dynamic_pointer_cast<EquipMakeView>(g.viewManager->getView(UIType::EQUIP_MAKE));
        ASSERT_TRUE(view && view->isInit);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(view->supplier(i).visible(), i == c.supplier) << c.state << " " << i;
        EXPECT_EQ(view->special().visible(), c.special) << c.state;
        EXPECT_EQ(view->freeText().text(), "0");
    }
    auto view = std::dynamic_pointer_cast<EquipMakeView>(g.viewManager->getView(UIType::EQUIP_MAKE));
    // Nothing in the making bag: both buttons refuse.
    view->supplier(5).clickFun(Value(5));
    EXPECT_EQ(sentIds(), std::vector<std::string>{"EquipmentService.attainEquipment"});
    EXPECT_EQ(sent[0].params["providerId"].asInt(), 5);
    // Clearing the list after each step lets the next check compare against its own requests
    // alone.
    sent.clear();
    // A made piece lands in the first free slot; junk is sold, equipment collected while a cell is free.
    push(list({piece(9, 3201, 0, 2), piece(10, 3028, 2, 2)}, 1));
    EXPECT_TRUE(view->slot(0).itemData());
    EXPECT_TRUE(view->slot(1).itemData());
    loadPictures();
    screen("120");
    // Finds a button by its name and calls its handler with the button's own id. A failed
    // assertion leaves only this lambda, so the test itself goes on.
    auto tapNamed = [&](const std::string& name) {
        auto* b = dynamic_cast<ButtonL*>(view->childByName(name).get());
        ASSERT_TRUE(b) << name;
        b->clickFun(b->id);
    };
    tapNamed("sellAll");
    tapNamed("collectAll");
    EXPECT_EQ(sentIds(), (std::vector<std::string>{"EquipmentService.saleAll", "EquipmentService.attainAll"}));
    sent.clear();
    // With no cell to take the pieces, collecting is refused on the client: a message appears and
    // no request is sent.
    g.playerManager->teamStat->storageSize = 0;
    tapNamed("collectAll");
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(showsText(LanguageBag::getWords(102451)));
}

TEST_F(EquipScreens, WearingTakingOffAndDeselectingOnTheWearScreen) {
    equip(bag());
    EquipChangeView::show(star, UIType::EQUIP_LIST_VIEW);
    run(0.3);
    auto& g = GameManager::getInstance();
    auto view = std::dynamic_pointer_cast<EquipChangeView>(g.viewManager->getView(UIType::EQUIP_CHANGE_VIEW));
    ASSERT_TRUE(view && view->isInit);
    loadPictures();
    // 13 cells give two pages; the exclusive piece comes first.
    EXPECT_EQ(view->grid().dataCount(), 24);
    auto cell = [&](int k) {
        return dynamic_cast<EquipGridItem*>(view->grid().getItemList()[static_cast<std::size_t>(k)].get());
    };
    ASSERT_TRUE(cell(0)->piece());
    // Piece 3 was filed third and still stands first, because the sorting puts exclusive pieces
    // ahead.
    EXPECT_EQ(cell(0)->piece()->id, 3);
    EXPECT_TRUE(cell(0)->grid().redShown());
    screen("4002");
    // A storage piece, then a place: the wear request, and the reduced-bonus toast for another's piece.
    view->onCell(*cell(0));
    EXPECT_EQ(view->chosenStored()->id, 3);
    // Pieces 5 and 8 occupy places 0 and 1, so place 2 is the first free one.
    view->onPlace(view->region().place(2));
    ASSERT_EQ(sentIds(), std::vector<std::string>{"EquipmentService.addEquipment"});
    EXPECT_EQ(sent[0].params["playerId"].asInt(), 41);
    EXPECT_EQ(sent[0].params["equipmentId"].asInt(), 3);
    // The choice is dropped when the request goes out, not when the answer comes, so another tap
    // cannot send the same piece again.
    EXPECT_FALSE(view->chosenStored());
    // The message about the reduced bonus belongs to the reply; playing the server's answer here
    // is what brings it up.
    sent[0].reply(Value::object());
    EXPECT_TRUE(showsText("装备非球员专属，属性加成有所折损。"));
    sent.clear();
    // A worn piece chosen and deselected again is forgotten: the next cell tap takes nothing off.
    view->onPlace(view->region().place(0));
    EXPECT_EQ(view->chosenWorn()->id, 5);
    view->onPlace(view->region().place(0));
    EXPECT_FALSE(view->chosenWorn());
    // The four stored pieces fill cells 0 to 3, so cells 5 and 6 are empty. A tap on an empty cell
    // takes off the chosen worn piece, and here none is chosen any more.
    view->onCell(*cell(5));
    EXPECT_TRUE(sent.empty());
    // Chosen and kept, the next tap on an empty cell takes it off.
    view->onPlace(view->region().place(0));
    ASSERT_TRUE(view->chosenWorn());
    view->onCell(*cell(6));
    EXPECT_EQ(sentIds(), std::vector<std::string>{"EquipmentService.removeEquipment"});
}

// The wear screen's header and an exclusive entry of the handbook show the footballer by his catalogue id,
// whatever portrait id the card or the catalogue row carries.
TEST_F(EquipScreens, TheWearScreenAndAnExclusiveEntryShowTheFootballersOwnPortrait) {
    auto& g = GameManager::getInstance();
    // The portrait id now differs from the catalogue id, so the picture's address shows which of
    // the two was used.
    star->logoId = star->playerId + 1;
    EquipChangeView::show(star);
    run(0.3);
    auto wear = std::dynamic_pointer_cast<EquipChangeView>(g.viewManager->getView(UIType::EQUIP_CHANGE_VIEW));
    ASSERT_TRUE(wear && wear->isInit);
    EXPECT_EQ(wear->portrait().url(), Config::getLoadResourceUrl("p_" + std::to_string(star->playerId)));
    wear.reset();

    auto book = open<EquipHandbookView>(UIType::EQUIP_HANDBOOK);
    ASSERT_TRUE(book);
    auto* entry = dynamic_cast<EquipHandbookItem*>(book->entries().getItemList()[0].get());
    ASSERT_TRUE(entry && !entry->list.empty());
    // The pointer form of any_cast gives null for another type, so a wrong tile fails the
    // assertion instead of throwing.
    const auto* tile = std::any_cast<EquipTile>(&entry->list.back());
    ASSERT_TRUE(tile && tile->exclusivePlayerId != 0);
    const int id = tile->exclusivePlayerId;
    auto footballer = PlayerCofObj::get(id);
    ASSERT_TRUE(footballer);
    const int logo = footballer->logoId;
    // This row belongs to the shared catalogue, so the change would be seen by every later test.
    // The old value is kept above and put back as soon as the entries are redrawn.
    footballer->logoId = id + 1;
    // Changing to the other tab and back forces a new drawing, since the entries were made before
    // the portrait id changed.
    book->handlerChange(2);
    book->handlerChange(1);  // the entries are drawn again
    entry = dynamic_cast<EquipHandbookItem*>(book->entries().getItemList()[0].get());
    // Restored before the next assertion: if that one ended the test first, the catalogue would
    // stay altered.
    footballer->logoId = logo;
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->portrait().url(), Config::getLoadResourceUrl("p_" + std::to_string(id)));
}

TEST_F(EquipScreens, ALockedCellOffersOneMoreCellForFiftyCoupons) {
    equip(bag());
    EquipChangeView::show(star);
    run(0.3);
    auto& g = GameManager::getInstance();
    auto view = std::dynamic_pointer_cast<EquipChangeView>(g.viewManager->getView(UIType::EQUIP_CHANGE_VIEW));
    ASSERT_TRUE(view);
    // With 13 cells, page two holds one open cell and eleven locked ones, so the last item is
    // certain to be locked.
    view->grid().setCurrentPage(2);
    run(1);
    auto* locked = dynamic_cast<EquipGridItem*>(view->grid().getItemList().back().get());
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->grid().status(), EquipGrid::LOCKED);
    view->onCell(*locked);
    ASSERT_EQ(offers.size(), 1u);
    // A locked cell only raises the question and must not stay marked as if it had been chosen.
    EXPECT_FALSE(locked->isSelected());
    // Accepting the question sends the request, for exactly one more cell.
    offers[0].onOk();
    ASSERT_EQ(sentIds(), std::vector<std::string>{"EquipmentService.extendStorage"});
    EXPECT_EQ(sent[0].params["size"].asInt(), 1);
}

TEST_F(EquipScreens, AStaleCardLeadsToThePlayerListInsteadOfAnEmptyWearScreen) {
    // Connects the port to the real screen, so that accepting the question goes through the lookup
    // by id that is checked here.
    GameManager::getInstance().equipManager->ports.openWear = [](int id) { EquipChangeView::showById(id); };
    auto& g = GameManager::getInstance();
    g.playerManager->teamStat->storageSize = 0;
    // With no cards left, any id the question remembers is stale. The lookup finds nobody, and the
    // player list opens instead.
    g.playerManager->teamPlayerList.clear();
    g.equipManager->judgeBagNull(1);
    ASSERT_EQ(offers.size(), 1u);
    offers[0].onOk();
    run(0.3);
    EXPECT_TRUE(g.viewManager->isOpenView(UIType::EQUIP_LIST_VIEW));
    EXPECT_FALSE(g.viewManager->isOpenView(UIType::EQUIP_CHANGE_VIEW));
}

TEST_F(EquipScreens, UpgradeSelectsUpToFiveMaterialsPreviewsAndRebuildsOnItsOwnUpdate) {
    // Piece 20 is the one to be fed. Pieces 21 to 26 are general and of quality 3 or less; 27 has
    // quality 5 and 28 is exclusive, so those two must not be offered.
    equip(list({piece(20, 3019, 3, 0, 0, 50), piece(21, 3001, 1, 0), piece(22, 3010, 2, 0), piece(23, 3019, 3, 0),
                piece(24, 3028, 0, 0), piece(25, 3002, 1, 0), piece(26, 3011, 2, 0), piece(27, 3020, 5, 0),
                piece(28, 3110, 5, 0)}));
    auto& g = GameManager::getInstance();
    // The stored pieces keep the order in which they were filed, so the first is piece 20.
    auto fed = g.equipManager->getBagEquip()[0];
    EquipUpgradeView::show(fed, star);
    run(0.3);
    auto view = std::dynamic_pointer_cast<EquipUpgradeView>(g.viewManager->getView(UIType::EQUIP_UPGRADE));
    ASSERT_TRUE(view && view->isInit);
    loadPictures();
    // A general piece of quality 3 is fed general pieces of quality 3 or less: six of the eight.
    const auto& cells = view->grid().getItemList();
    int offered = 0;
    for (const auto& c : cells) offered += dynamic_cast<EquipUpgradeItem*>(c.get())->record()->itemData != nullptr;
    EXPECT_EQ(offered, 6);
    // Nothing chosen: the next level's values.
    ASSERT_FALSE(view->previewLines().empty());
    const auto next = EquipCofObj::dataHash.at(3020);
    // Row 3020 is the grade after 3019, and 0.8 is the share of quality 3: the preview keeps the
    // piece's quality and raises only its grade.
    EXPECT_EQ(view->previewLines()[0][2], std::to_string(static_cast<int>(next->save * 0.8)));
    view->onUpgrade(Value());
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(showsText("还没有选择要用于升级装备的材料!"));
    // The first five taps choose materials, and the sixth meets the limit and brings up the
    // message.
    for (int i = 0; i < 6; ++i) view->onCell(*view->grid().getItemList()[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(showsText("最多只可选择5个装备做为升级材料!"));
    screen("6001");
    view->onUpgrade(Value());
    ASSERT_EQ(sentIds(), std::vector<std::string>{"EquipmentService.combineBatch"});
    EXPECT_EQ(sent[0].params["activeId"].asInt(), 20);
    // The ids go out as one text joined by commas. Piece 26, the sixth tap, is not among them.
    EXPECT_EQ(sent[0].params["inActiveIds"].asString(), "21,22,23,24,25");
    // The button stays locked while the request is open, so the same materials cannot be sent
    // twice.
    EXPECT_FALSE(view->buttonFree());
    // The unworn list is replaced whole; the piece's update is known by its id and rebuilds the screen.
    const int builds = view->builds();
    // The used materials disappear first. They are not the piece being fed, so the screen must not
    // rebuild yet.
    push(R"([{"updateType":2,"id":21},{"updateType":2,"id":22},{"updateType":2,"id":23},{"updateType":2,"id":24},
             {"updateType":2,"id":25}])");
    EXPECT_EQ(view->builds(), builds);
    // This makes a new object for piece 20, so the one handed to the screen at the start is no
    // longer the one in the list. Only the id still connects them.
    g.equipManager->replaceUnworn(json::parse(list({piece(20, 3020, 3, 0, 0, 10), piece(26, 3011, 2, 0)})).value);
    push(list({piece(20, 3020, 3, 0, 0, 10)}, 3));
    // Exactly one more build: the update of the fed piece causes it, and the messages before it
    // did not.
    EXPECT_EQ(view->builds(), builds + 1);
    EXPECT_TRUE(view->buttonFree());
}

TEST_F(EquipScreens, TheHandbookListsEveryExclusiveFootballerAndTheOwnedGeneralKinds) {
    equip(bag());
    auto view = open<EquipHandbookView>(UIType::EQUIP_HANDBOOK);
    ASSERT_TRUE(view);
    // Eight footballers have exclusive rows: two pages.
    EXPECT_EQ(view->entries().dataCount(), 8);
    screen("5000");
    // Option 1 keeps the shoes, and the choice stays in force when the tab changes below.
    view->filter().pick(1);
    EXPECT_EQ(view->entries().dataCount(), 3);  // the shoes of three footballers
    view->handlerChange(2);
    // Shoes owned, making-bag pieces left out: qualities 3 and 4, and 5 for the exclusive boots, which
    // count under their slot and quality too.
    EXPECT_EQ(view->entries().dataCount(), 3);
    auto* entry = dynamic_cast<EquipHandbookItem*>(view->entries().getItemList()[0].get());
    ASSERT_TRUE(entry);
    view->showEquipDetails(*entry);
    EXPECT_TRUE(view->detailMode());
    // One owned piece of quality 3, piece 1, and behind it an extra tile that leads to the making
    // screen.
    ASSERT_EQ(view->details().dataCount(), 2);
    auto* tile = dynamic_cast<EquipItem*>(view->details().getItemList()[1].get());
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->tabType, 4);
    view->showEquip(*tile);
    run(0.3);
    EXPECT_TRUE(GameManager::getInstance().viewManager->isOpenView(UIType::EQUIP_MAKE));
}

TEST_F(EquipScreens, SynthesisChecksTheCellThenEveryMaterial) {
    auto& g = GameManager::getInstance();
    const auto row = EquipCofObj::dataHash.at(3101);
    // The stock matches the recipe exactly: ten fragments, twenty of prop 206, two shoes of
    // quality 3 and one of quality 4. Any miscount would leave a material short and no request
    // would go out.
    g.playerManager->playerChipList.push_back(std::make_shared<PlayerChip>(PlayerChip{0, 1257, 10}));
    g.itemManager->updateProp(json::parse(R"([{"propId":206,"count":20,"updateType":1}])").value);
    equip(list({piece(30, 3028, 3, 0), piece(31, 3028, 3, 2), piece(32, 3028, 4, 0)}));
    EquipSynthesisView::openView(PlayerCofObj::get(1257), 3101, UIType::EQUIP_HANDBOOK);
    run(0.3);
    auto view = std::dynamic_pointer_cast<EquipSynthesisView>(g.viewManager->getView(UIType::EQUIP_SYNTHESIS));
    ASSERT_TRUE(view && view->isInit);
    loadPictures();
    run(0.3);
    EXPECT_EQ(view->chipText().text(), "10/10");
    EXPECT_EQ(view->propText().text(), "20/20");
    EXPECT_EQ(view->setText(0).text(), "2/2");  // the making bag's piece counts
    screen("5001");
    view->composeBtnHandler(Value(3101));
    ASSERT_EQ(sentIds(), std::vector<std::string>{"EquipmentService.combExclusiveEquipment"});
    EXPECT_EQ(sent[0].params["activeId"].asInt(), 3101);
    // The server's refusal is played here, and it must show its message on the screen.
    sent[0].onError(Value::object());
    EXPECT_TRUE(showsText(LanguageBag::getWords(90000049)));
    sent.clear();
    // A full storage is named before any short material.
    g.playerManager->teamStat->storageSize = 2;
    view->composeBtnHandler(Value(3101));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(showsText(LanguageBag::getWords(102451)));
    (void)row;
}

TEST_F(EquipScreens, SynthesisOpenedByIdTakesTheFirstGradeOneRowAndReturnsToTheGuide) {
    // Opened by its number alone, the screen is given no footballer and no row, so it has to fall
    // back on the catalogue.
    auto view = open<EquipSynthesisView>(UIType::EQUIP_SYNTHESIS);
    ASSERT_TRUE(view && view->row());
    EXPECT_EQ(view->row()->equipmentId, 3101);
    EXPECT_EQ(EquipSynthesisView::_currViewId, EquipSynthesisView::GAME_GUIDE_VIEW);
}

TEST_F(EquipScreens, TheBagListsItsTabsAndUsesWhatCanBeUsed) {
    auto& g = GameManager::getInstance();
    g.itemManager->updateProp(json::parse(R"([{"propId":42,"count":3,"updateType":1},
        {"propId":204,"count":1,"updateType":1},{"propId":202,"count":2,"updateType":1},
        {"propId":189,"count":4,"updateType":1},{"propId":35,"count":6,"updateType":1},
        {"propId":206,"count":9,"updateType":1}])")
                                  .value);
    auto view = open<BagView>(UIType::BAG);
    ASSERT_TRUE(view);
    // The stacks add up to 3 + 1 + 2 + 4 = 10 on the team tab and to 6 on the coach tab. Prop 206
    // with its nine counts on neither.
    EXPECT_EQ(view->countText(BagView::TAB_TEAM).text(), LanguageBag::getWords(101612, {Value(10)}));
    EXPECT_EQ(view->countText(BagView::TAB_COACH).text(), LanguageBag::getWords(101612, {Value(6)}));
    // Not pictured: the gallery's bag is the played club's, from the journey; this one holds the few props
    // whose uses are checked here.
    auto* pack = dynamic_cast<BagItemUI*>(view->list().getItemByIndex(0));
    ASSERT_TRUE(pack && pack->data);
    EXPECT_EQ(pack->data->propId, 202);
    EXPECT_TRUE(pack->useLabelShown()) << "a pack opens on a tap, and says so";
    view->onRow(*pack);
    // The packs 202 and 204 come first, then 42, so prop 189 is the fourth row.
    auto* potion = dynamic_cast<BagItemUI*>(view->list().getItemByIndex(3));
    ASSERT_TRUE(potion && potion->data);
    EXPECT_EQ(potion->data->propId, 189);
    EXPECT_TRUE(potion->useLabelShown());
    view->onRow(*potion);
    // The kind of prop decides the request: a pack is opened, the potion is used.
    EXPECT_EQ(sentIds(), (std::vector<std::string>{"PropService.openSpree", "PropService.useProp"}));
    sent.clear();
    view->selectTab(BagView::TAB_COACH);
    // The row is fetched again after the change of tab, because the list now shows other props.
    auto* coach = dynamic_cast<BagItemUI*>(view->list().getItemByIndex(0));
    ASSERT_TRUE(coach && coach->data);
    view->onRow(*coach);
    // A tap on a coach prop sends no request from this screen.
    EXPECT_TRUE(sent.empty());
    // The coach tab holds one stack, so its second row is padding: it has no data and is drawn at
    // half strength.
    auto* empty = dynamic_cast<BagItemUI*>(view->list().getItemByIndex(1));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->data);
    EXPECT_DOUBLE_EQ(empty->alpha(), 0.5);
}

}  // namespace
}  // namespace dugout
