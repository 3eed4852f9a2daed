/*
 * Shows one club's card from a server reply: crest, key figures, coach, main players and card
 * counts by quality. The reply and the building of the view can finish in either order: update
 * stores the data, initView builds the board, and both end in updateShow, which fills the fields
 * once the two are there. isOwnClub decides which buttons show and whether the live team of the
 * player manager replaces the one from the reply. close takes the event handlers off and drops
 * most of the stored data.
 */
#include "game/modules/view/teaminfo/TeamInfoView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/FriendManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "services/FriendService.h"

namespace dugout {
namespace {
constexpr TextId kLevel{105907}, kStrength{105908}, kRank{105910}, kLineup{105912};
constexpr TextId kChangeLogo{105880}, kRecharge{50000174}, kAddFriend{102552}, kNoCoach{105900};
constexpr TextId kVip{50001019}, kNoVip{105901}, kIsFriend{105903}, kNotFriend{105904}, kAsked{107304};
constexpr TextId kPlayerCount{70300030};
// The quality columns, left to right, and the card qualities each adds up.
constexpr int kColumns[6][2] = {{7, -1}, {5, 6}, {4, -1}, {3, -1}, {2, -1}, {0, 1}};
// Entry i is the picture over column i of kColumns, so the two tables must keep the same order.
constexpr const char* kColumnGems[6] = {"player_list_postion_5", "player_list_postion_4", "player_list_postion_3",
                                        "player_list_postion_2", "player_list_postion_1", "player_list_postion_0"};
}  // namespace

TeamInfoView::TeamInfoView() : BaseView(UIType::TEAM_INFO) {
    for (const char* atlas : {"teamInfoResource", "teamplyerlist", "newCard"}) addAtlas(atlas);
    isDestroyAts = true;
}

// The reply comes right after the card is asked to open, before its atlases have loaded.
void TeamInfoView::open() {
    EventDrive::registerEvent(PlayerManager::SHOW_TEAM_INFO, EventHandler(this, &TeamInfoView::onReply));
    BaseView::open();
}

void TeamInfoView::onReply(const EventPayload& payload) {
    update(payload);
}

void TeamInfoView::update(const EventPayload& payload) {
    // The pointer form of any_cast gives null for a payload of another type, so such an event
    // changes nothing instead of throwing.
    const Value* reply = std::any_cast<Value>(&payload);
    if (!reply) return;
    // The reply's body, as the connection hands it over.
    const Value& view = (*reply)["teamView"];
    team_ = DataModules::Team::getData(view["team"]);
    capRank_ = view["teamRank"]["capRank"].asInt();
    lineupType_ = view["lineup"]["type"].asInt();
    lineupGrade_ = view["lineup"]["grade"].asInt();
    // A second reply would otherwise append its players to those of the first.
    players_.clear();
    for (const auto& obj : view["maninPlayers"].elements()) players_.push_back(DataModules::TeamPlayer::getData(obj));
    qualityStatics_ = view["qualityStatics"];
    // Every quality counts in the total, the rarest too, though it has no column.
    playerCount_ = 0;
    // With three cards of quality 5 and two of quality 8 the total is 5, while the columns show
    // only the three.
    for (int q = 0; q <= 8; ++q) playerCount_ += qualityStatics_[std::to_string(q)].asInt();
    // A reply without a coach object clears the coach of an earlier reply, and updateShow then
    // shows the no-coach text.
    coach_ = view["coach"].isObject() ? coach::Coach::getData(view["coach"]) : nullptr;
    hasReply_ = true;
    // A second reply to a card already built shows at once, so that the friend button acts on the club shown.
    if (isInit) updateShow();
}

// False as long as either the shown club or the player manager is missing, so callers need no null
// check before they use the manager's team.
bool TeamInfoView::isOwnClub() const {
    return team_ && gm.playerManager && team_->teamId == gm.playerManager->team->teamId;
}

// Returns one sum per entry of kColumns, in that order; updateShow matches them to the text fields
// by index. Counts of 2 for quality 5 and 1 for quality 6 make the second column 3.
std::vector<int> TeamInfoView::qualityColumns() const {
    std::vector<int> out;
    for (const auto& c : kColumns) {
        int n = 0;
        // A -1 only fills the second place of a column that has a single quality.
        for (int q : c)
            if (q >= 0) n += qualityStatics_[std::to_string(q)].asInt();
        out.push_back(n);
    }
    return out;
}

void TeamInfoView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("mainFaceBg"));
    UiFactory::creatQuad(this, 0, 72, 1136, 70, 0.55, 0x0B1730);
    UiFactory::creatQuad(this, 0, 142, 1136, 418, 0.35, 0x0B1730);
    UiFactory::creatQuad(this, 0, 560, 1136, 80, 0.7, 0x0B1730);
    UiFactory::creatQuad(this, 0, 560, 1136, 2, 0.6, 0xBFD4F0);
    // The club's card, from its crest at x 60 to the VIP line at 1070 on the full stage, as one board: where a
    // squarer window cuts the stage's sides it is drawn smaller about its top middle, keeping 14 px from both
    // edges.
    auto board = std::make_shared<Sprite>();
    board->setName("board");
    {
        // The span from 60 to 1076 has its middle at 568, the point the board shrinks about. With
        // left 187 and right 949 the scale is 762 / 1016 = 0.75 and the board moves to (142, 19):
        // its x 60 lands on 187, and the point (568, 76) stays where it was. The min with 1.0
        // keeps a wide window from enlarging it.
        constexpr double kLeft = 60, kRight = 1076, kTop = 76, kMargin = 14;
        const double left = std::max(kLeft, Core::leftEdge(kMargin));
        const double right = std::min(kRight, Core::rightEdge(1136 - kMargin));
        const double scale = std::min(1.0, (right - left) / (kRight - kLeft));
        board->setScale(scale);
        board->setPosition(568 - 568 * scale, kTop - kTop * scale);
    }
    addChild(board);
    UiFactory::creatButton(this, Core::leftEdge(20), 566, UiFactory::texture("teamplayerBackBtn"),
                           Callback<const Value&>::bind(this, [this](const Value&) { closeBtnHandler(0); }))
        ->setName("teamInfo.back");
    UiFactory::creatImage(board.get(), 60, 170, UiFactory::texture("teamInfoLogoFrame"));
    logo_ = ImageL::getInstance();
    logo_->setPosition(80, 190);
    board->addChild(logo_);
    name_ = UiFactory::creatTextField(board.get(), 268, 76, 600, 62, "", 40, 0xFFFFFF, true, "center");
    name_->setAutoScale(true);
    double y = 180;
    // Each label comes with the address of the member that will hold its value field, so one pass
    // creates both and stores the field for updateShow. The rows stand at y 180, 232, 284 and 336.
    for (auto [label, field] : {std::pair{kLevel, &level_}, {kStrength, &cap_}, {kRank, &rank_}, {kLineup, &lineup_}}) {
        UiFactory::creatTextField(board.get(), 290, y, 130, 40, LanguageBag::getWords(label), 26, 0xC9D8EE);
        *field = UiFactory::creatTextField(board.get(), 420, y, 260, 40, "", 28, 0xFFD34D, true);
        y += 52;
    }
    coachHead_ = ImageL::getInstance();
    coachHead_->setPosition(980, 170);
    coachHead_->setScale(0.8);
    board->addChild(coachHead_);
    coachName_ = UiFactory::creatTextField(board.get(), 700, 176, 270, 40, "", 26, 0xFFFFFF, true, "right");
    coachLevel_ = UiFactory::creatTextField(board.get(), 700, 216, 270, 36, "", 24, 0xFFD34D, false, "right");
    vip_ = UiFactory::creatTextField(board.get(), 700, 268, 370, 40, "", 26, 0xFFE27A, true, "right");
    UiFactory::creatTextField(board.get(), 700, 312, 300, 40, LanguageBag::getWords(kPlayerCount), 24, 0xC9D8EE, false,
                              "right");
    count_ = UiFactory::creatTextField(board.get(), 1000, 300, 370, 60, "", 48, 0xFFFFFF, true, "right", "Smiley Sans");
    // Starting at x 1000 and 70 wide, the right-aligned number ends at 1070, level with the end of
    // the VIP line (700 + 370).
    count_->setWidth(70);

    auto press = Callback<int>(this, &TeamInfoView::btnTouchHandler);
    logoBtn_ = UiFactory::creatScale3Button(this, Core::rightEdge(620), 570, "buttonImg3", press, 220,
                                            LanguageBag::getWords(kChangeLogo), BTN_LOGO, 0xFFFFFF, -4, 28);
    rechargeBtn_ = UiFactory::creatScale3Button(this, Core::rightEdge(860), 570, "buttonImg4", press, 220,
                                                LanguageBag::getWords(kRecharge), BTN_RECHARGE, 0xFFFFFF, -4, 28);
    UiFactory::creatImage(rechargeBtn_.get(), 178, 18, UiFactory::texture("peakbtnjt"));
    friendBtn_ = UiFactory::creatScale3Button(this, Core::rightEdge(860), 570, "buttonImg2", press, 220,
                                              LanguageBag::getWords(kAddFriend), BTN_FRIEND, 0xFFFFFF, -4, 28);
    // The own club's two buttons and another's one share a place: each shows once the club shown is known.
    for (auto* b : {logoBtn_.get(), rechargeBtn_.get(), friendBtn_.get()}) b->setVisible(false);
    addChild(TeamInfoFace::getInstance());
    // onTeam reads the club anew from the player manager, which concerns only the player's own
    // club.
    if (isOwnClub()) EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &TeamInfoView::onTeam));

    double x = 290;
    for (const auto& p : players_) {
        auto c = NewPlayerCardPanel::borrow();
        c->setTeamPlayer(p);
        c->setScale(0.2);
        c->setPosition(x, 396);
        board->addChild(c);
        // Kept apart from the board's children so that close can dispose each card itself.
        cards_.push_back(c);
        // A card this small shows only its level: its name stands under it, as long as the card is wide, on two
        // lines where it needs them, and shrinks no lower than a readable size.
        UiFactory::creatTextField(board.get(), x - 2, 396 + NewPlayerCardPanel::CARD_H * 0.2 + 4,
                                  NewPlayerCardPanel::CARD_W * 0.2 + 4, 40, p->name(), 24, 0xFFFFFF, true, "center")
            ->setAutoScale(true);
        x += 70;
    }
    // The index ties gem, text field and kColumns entry together; the fields must be added left to
    // right.
    for (int i = 0; i < 6; ++i) {
        UiFactory::creatImage(board.get(), 700 + i * 62, 400, UiFactory::texture(kColumnGems[i]));
        columns_.push_back(
            UiFactory::creatTextField(board.get(), 690 + i * 62, 440, 56, 36, "", 26, 0xFFFFFF, true, "center"));
    }
    // Fills the fields if the reply is already here; otherwise it returns at once and update calls
    // it later.
    updateShow();
}

void TeamInfoView::updateShow() {
    // name_ stands for a built board. Whichever of reply and build comes last passes this test,
    // and an earlier call does nothing.
    if (!hasReply_ || !name_) return;
    // From here on team_ is the player manager's own object, so a change of logo or name there
    // shows at the next call.
    if (isOwnClub()) team_ = gm.playerManager->team;
    logo_->updateTextureByUrl(PictureName::url(PictureName::crest(team_->logoId)));
    if (coach_) {
        coachHead_->updateTextureByUrl(PictureName::url(PictureName::coachHead(coach_->coachId)));
        coachHead_->setVisible(true);
        coachName_->setText(coach_->name);
        coachLevel_->setText(LanguageBag::levelText(coach_->grade));
        coachLevel_->setVisible(true);
    } else {
        // An earlier reply may have shown a coach, so picture and level are hidden again; only the
        // name field stays, for the no-coach text.
        coachHead_->updateTextureByUrl("");
        coachHead_->setVisible(false);
        coachLevel_->setVisible(false);
        coachName_->setText(LanguageBag::getWords(kNoCoach));
    }
    name_->setText(team_->teamName);
    level_->setText(LanguageBag::levelText(team_->grade));
    cap_->setText(std::to_string(team_->maxCap));
    rank_->setText(std::to_string(capRank_));
    lineup_->setText(LanguageBag::getLineUpStr(lineupType_) + " Lv." + std::to_string(lineupGrade_));
    vip_->setText(team_->vip != 0 ? LanguageBag::getWords(kVip) + std::to_string(team_->vip)
                                  : LanguageBag::getWords(kNoVip));
    count_->setText(std::to_string(playerCount_));
    auto counts = qualityColumns();
    for (std::size_t i = 0; i < columns_.size(); ++i) columns_[i]->setText(std::to_string(counts[i]));
    bool own = isOwnClub();
    logoBtn_->setVisible(own);
    rechargeBtn_->setVisible(own);
    friendBtn_->setVisible(!own);
    // Kept for btnTouchHandler, which chooses between removing and adding by this flag. Without a
    // friend manager the club counts as no friend.
    isFriend_ = gm.friendManager && gm.friendManager->isFriend(team_->teamId);
    friendBtn_->setText(LanguageBag::getWords(isFriend_ ? kIsFriend : kNotFriend));
    // Undoes the disabling done by a tap on the friend button, so a fresh reply makes it usable
    // again.
    friendBtn_->setEnabled(true);
}

// The friend and recharge ids are handled here; any other positive id is taken as a view id and
// opened.
void TeamInfoView::btnTouchHandler(int id) {
    if (id == BTN_FRIEND) {
        if (!team_) return;
        // Disabled before the request goes out, so a second tap can't send it twice. The reply to
        // a removal enables it again; after an add it stays disabled until updateShow next runs.
        friendBtn_->setEnabled(false);
        int club = team_->teamId;
        if (isFriend_) {
            if (gm.friendManager)
                gm.friendManager->deleteFriendFriendServer(
                    club, [weak = std::weak_ptr<TeamInfoView>(
                               std::static_pointer_cast<TeamInfoView>(sharedFrom(this)))](const Value& rsp) {
                        // The reply may come after the card has gone, so the callback holds it
                        // weakly. The isDisposed test covers a card that something still owns but
                        // that has already been taken down.
                        if (auto v = weak.lock(); v && !v->isDisposed()) v->andDelFriendHandler(rsp);
                    });
        } else if (NetManager::friendService) {
            // This callback is bound to the player manager and uses nothing of the card, so the
            // message doesn't depend on the card being open.
            NetManager::friendService->addFriend(club, BaseService::Reply::bind(gm.playerManager, [](const Value&) {
                                                     UpClew::addClew(LanguageBag::getWords(kAsked));
                                                 }));
        }
        return;
    }
    if (id == BTN_RECHARGE) {
        // The port is a callable that may be unset, and calling an empty one would fail.
        if (gm.playerManager && gm.playerManager->ports.recharge) gm.playerManager->ports.recharge();
        return;
    }
    if (id > 0 && gm.viewManager) gm.viewManager->openView(id);
}

void TeamInfoView::andDelFriendHandler(const Value&) {
    // With the flag cleared, the next tap takes the adding branch.
    isFriend_ = false;
    friendBtn_->setEnabled(true);
    friendBtn_->setText(LanguageBag::getWords(kAddFriend));
}

void TeamInfoView::onTeam(const EventPayload&) {
    updateShow();
}

void TeamInfoView::closeBtnHandler(int) {
    // The main face is the way back when there is no player manager to name another view.
    int back = gm.playerManager ? gm.playerManager->backViewId : UIType::MAIN_FACE;
    // The card never leads back to itself.
    if (back == UIType::TEAM_INFO) back = UIType::MAIN_FACE;
    if (gm.viewManager) gm.viewManager->openView(back);
}

// Undoes what open and initView registered. The cards are disposed before BaseView::close takes
// down the rest of the view.
void TeamInfoView::close() {
    EventDrive::removeEvent(PlayerManager::SHOW_TEAM_INFO, EventHandler(this, &TeamInfoView::onReply));
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &TeamInfoView::onTeam));
    for (auto& c : cards_) c->dispose();
    cards_.clear();
    players_.clear();
    coach_.reset();
    // Makes any later updateShow stop at its first line until a new reply has been stored.
    hasReply_ = false;
    BaseView::close();
}

}  // namespace dugout
