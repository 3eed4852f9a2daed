/*
 * Lets the player borrow one footballer from another club for a match and arrange the eleven
 * around him. Twelve cards hold shared players, and a player's current position, not his card's
 * number, says where he stands: 1 to 11 on the pitch, 12 beside it. Choosing an offer fills the
 * twelfth card and may displace one of the own players; dragging swaps the positions of two. After
 * either change the line-up is sent through the line-up manager. Starting the match passes the
 * lender on, and closing gives the squad its own positions back, because the cards work on the
 * squad's own player objects.
 */
#include "game/modules/view/pkfriend/PKFriendView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/AlertSaveIDEnum.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/pk/prologue/PKInfoView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

namespace dugout {

using DataModules::TeamPlayer;

namespace {
constexpr int kStrength = 101544;
constexpr int kBesideLabel = 104701;
constexpr double kPitchX = 182, kPitchW = 500, kOffersGap = 8;
constexpr int kOffers = 104702;
constexpr int kStart = 102222;
constexpr int kRefresh = 104704;
constexpr int kRefreshAsk = 104705;
constexpr int kOk = 100451;
constexpr int kCancel = 100355;
constexpr int kAlreadyPlays = 104706;
constexpr int kLevel = 102355;
constexpr int kGuideGroup = 2;
// Checked before the list of offers is refreshed.
constexpr int kRefreshPrice = 5;
constexpr int kLegendCopies = 123;
// The view that back() opens when no other one was recorded.
constexpr int kStageList = 103;
constexpr double kGlide = 0.7;
constexpr double kListX = 730, kListY = 150, kListW = 390, kListH = 340;

// The role each position asks for, by line-up type and then position, both counted from 1 outside
// the table. A player fits where his own position value equals the entry; the first row has one 0,
// four 1, three 2 and three 3, which is 4-3-3.
constexpr int kRoles[3][11] = {
    {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3},
    {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3},
    {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3},
};
// Top left corners of the card boxes for positions 1 to 11, then the spot beside the pitch as the
// twelfth. That last point must be the same in all three rows, since initView() draws the spot
// from the first row alone.
constexpr int kPoints[3][12][2] = {
    {{388, 492},
     {190, 388},
     {309, 402},
     {467, 401},
     {587, 388},
     {385, 298},
     {285, 267},
     {488, 263},
     {385, 211},
     {309, 150},
     {462, 150},
     {106, 137}},
    {{388, 492},
     {190, 389},
     {309, 402},
     {469, 401},
     {587, 390},
     {242, 267},
     {336, 293},
     {439, 293},
     {536, 274},
     {319, 177},
     {469, 177},
     {106, 137}},
    {{388, 492},
     {190, 407},
     {305, 402},
     {474, 401},
     {587, 402},
     {392, 362},
     {224, 267},
     {318, 284},
     {449, 284},
     {553, 274},
     {388, 206},
     {106, 137}},
};

// The card's face is drawn around its middle; this puts it inside the box at the formation point.
constexpr double kFaceX = 32, kFaceY = 50;
// The role badge on an offer's portrait.
constexpr double kBadge = 40;

// May be null, which the callers test before they read the squad or the catalogue.
PlayerManager* players() {
    return GameManager::getInstance().playerManager.get();
}

std::shared_ptr<Button> labelled(DisplayObjectContainer& parent, const char* texture, const std::string& label,
                                 double x, double y, double w, double h, std::uint32_t color) {
    return pkdraw::deepButton(&parent, texture, label, x, y, w, h, 26, color);
}
}  // namespace

void PKFriendItem::update(const PKFriendVo& offer) {
    data_ = offer;
    removeChildren(0, -1, true);
    auto& friends = GameManager::getInstance().friendManager;
    // Kept on the row because choose() copies it, and start() later uses it to decide whether the
    // lender is passed on.
    isFriend = friends && friends->isFriend(offer.frId);
    // The backing takes the row's taps.
    auto bg = pkdraw::image(this, "pkfriend_bg");
    bg->setTouchable(true);
    bg->setWidth(kListW - 10);
    bg->setHeight(kHeight - 8);
    // Drawn over the backing but closed to touches, so that it does not take the taps meant for
    // the row.
    highlight_ = pkdraw::image(this, "pkfriend_select_bg");
    highlight_->setWidth(kListW - 10);
    highlight_->setHeight(kHeight - 8);
    highlight_->setVisible(false);
    highlight_->setTouchable(false);
    auto face = pkdraw::image(this, PictureName::portrait(offer.plyId), 12, 10);
    face->setWidth(82);
    face->setHeight(82);
    std::string name;
    // These stay when the catalogue does not know the player: the row then shows no name, role 0
    // and the shirt of colour 0.
    int role = 0, quality = 0;
    if (auto* pm = players(); pm && pm->playerBaseData) {
        if (auto it = pm->playerBaseData->find(offer.plyId); it != pm->playerBaseData->end() && it->second) {
            name = it->second->name;
            role = it->second->position;
            quality = it->second->quality;
        }
    }
    // The role on a shirt of the player's quality, as the board beside the list shows him.
    const int colour = std::clamp(quality, 0, 8);
    auto badge = badge_ = pkdraw::image(this, "pkinfoq_" + std::to_string(colour), 66, 54);
    if (auto own = PKPostionItem::shirt(colour)) {
        badge->setTexture(own);
        badge->readjustSize();
    }
    // Set after the texture change, because readjusting the size would undo it; both kinds of
    // shirt end up 40 by 40.
    badge->setWidth(kBadge);
    badge->setHeight(kBadge);
    pkdraw::text(this, 66, 54 + kBadge * 0.3, kBadge, kBadge * 0.5, LanguageBag::getPostionStr(role), 16, 0xFFFFFF,
                 true, HAlign::Center);
    pkdraw::image(this, "pkfriend_name_bg", 104, 10)->setWidth(270);
    const std::string level = LanguageBag::getWords(kLevel);
    pkdraw::text(this, 112, 10, 180, 34, level + std::to_string(offer.plyGrd) + " " + name, 20, 0xFFFFFF, true);
    pkdraw::text(this, 292, 10, 76, 34, std::to_string(offer.plyCap), 20, 0xFFD34D, true, HAlign::Right);
    pkdraw::text(this, 112, 54, 200, 34, level + std::to_string(offer.lv) + " " + offer.frNm, 18, 0xCFE0FF);
    if (isFriend) pkdraw::image(this, "pkfriend_is_friend", 310, 52);
}

// Does nothing before the first update(), when the row has no highlight yet.
void PKFriendItem::setSelected(bool on) {
    if (highlight_) highlight_->setVisible(on);
}

PKFriendCard::PKFriendCard(int number) : number_(number) {}

// The card shares the player and does not copy him, so a position changed through the card is
// changed in the squad too. Null empties the card: the face is hidden but kept for the next
// player.
void PKFriendCard::show(const std::shared_ptr<TeamPlayer>& player) {
    player_ = player;
    if (!face_) {
        face_ = std::make_shared<PKPostionItem>();
        face_->setPosition(kFaceX, kFaceY);
        addChild(face_);
    }
    face_->setVisible(player != nullptr);
    if (!player) return;
    // The token draws a match player, so the squad player's fields are packed into the form
    // PKPlayer reads. Only what the token needs to look right is passed on.
    Value v = Value::object();
    v.set("playerId", player->playerId);
    v.set("position", player->position);
    v.set("quality", player->quality());
    v.set("breakCount", player->breakCount);
    v.set("replaceStatus", player->replaceStatus);
    v.set("name", player->storedName);
    face_->update(PKPlayer::getData(v));
}

void PKFriendCard::placeAt(double x, double y) {
    setPosition(x, y);
}

// Gives -1 for the spot beside the pitch and any other position off it, which matches no player's
// role. Position 9 asks for role 3 in line-up 1 but for role 2 in line-up 2.
int PKFriendView::role(int formation, int position) {
    if (position < 1 || position > 11) return -1;
    return kRoles[std::clamp(formation, 1, 3) - 1][position - 1];
}

// Both arguments are clamped, so a stray value still gives a point in the table: position 0 reads
// as 1 and 15 as 12. Line-up 2, position 10 gives (319, 177).
Point PKFriendView::point(int formation, int position) {
    const auto& p = kPoints[std::clamp(formation, 1, 3) - 1][std::clamp(position, 1, 12) - 1];
    return {static_cast<double>(p[0]), static_cast<double>(p[1])};
}

// Finds whom the borrowed player replaces: the weakest own player in his role who is no stronger
// than he is. If nobody qualifies he stays beside the pitch.
int PKFriendView::placeFor(int formation, const TeamPlayer& assist,
                           const std::array<std::shared_ptr<TeamPlayer>, 13>& onPosition) {
    int place = kBeside;
    int weakest = assist.cap;
    for (int position = 1; position <= 11; ++position) {
        const auto& p = onPosition[static_cast<std::size_t>(position)];
        // An equal strength passes, so the later position wins a tie. A borrowed player of role 3
        // and strength 80 in line-up 1, against 82, 78 and 78 at positions 9 to 11, skips the
        // first, takes 10 and then 11.
        if (!p || role(formation, position) != assist.position || p->cap > weakest) continue;
        weakest = p->cap;
        place = position;
    }
    return place;
}

PKFriendView::PKFriendView() : BaseView(UIType::PK_FRIEND_VIEW) {
    addAtlas("viewBg2Resource");
    // The shirts of the cards and of the offers' badges come from this atlas.
    addAtlas("pkinfoResource");
    isDestroyAts = true;
}

void PKFriendView::open() {
    // The dare screen raises the match context right after asking for this screen.
    EventDrive::registerEvent(CircuitManager::PKFRIEND_NEED_DATA, EventHandler(this, &PKFriendView::onNeed));
    BaseView::open();
}

void PKFriendView::onNeed(const EventPayload& payload) {
    // The pointer form of the cast gives null for a payload of another type instead of throwing,
    // and the stored need then stays as it was.
    if (const auto* need = std::any_cast<PKFriendNeed>(&payload)) need_ = *need;
}

// The squad's line-up type, kept within the three tables; without a player manager it is 1.
int PKFriendView::formation() const {
    auto* pm = players();
    return pm ? std::clamp(pm->team->currLineup, 1, 3) : 1;
}

void PKFriendView::loadResourceOver() {
    if (!openState) return;
    std::vector<std::string> faces;
    if (auto* pm = players()) {
        // Portraits go by the catalogue player's logo, not by the player's id.
        for (const auto& p : pm->teamPlayerList) {
            // Players without a place in the line-up get no card, so their portraits are not
            // loaded.
            if (p->currPosition <= 0) continue;
            auto base = p->player();
            // Falls back to the player's own logo when he has no catalogue entry.
            const int logo = base ? base->logoId : p->logoId;
            if (logo > 0) faces.push_back(PictureName::portrait(logo));
        }
    }
    pkdraw::loadImages(faces, Callback<double>(this, &PKFriendView::onImages));
}

void PKFriendView::onImages(double ratio) {
    // Waits for the last picture, and builds neither twice nor after closing.
    if (ratio < 1 || isInit || !openState) return;
    BaseView::loadResourceOver();
}

void PKFriendView::initView() {
    auto* pm = players();
    // The backdrop takes the touches on empty ground, so that cards are picked and dropped anywhere.
    pkdraw::image(this, "viewBg2")->setTouchable(true);
    auto band = [this](double y, double h) {
        auto q = std::make_shared<Quad>(1136, h, 0x050a14);
        q->setAlpha(0.6);
        q->setY(y);
        // Leaves the touches to the backdrop beneath.
        q->setTouchable(false);
        addChild(q);
    };
    band(0, 86);
    band(598, 42);
    // An upright pitch, the own goal at the foot; the prologue's board is a side view. It starts right of
    // the spot beside it, whose box and card would otherwise lie over its corner, and is centred on the
    // eleven's middle column.
    pkdraw::image(this, "pkfriend_pitch", kPitchX, 180)->setName("pkfriend_pitch");
    cap_ = pkdraw::text(this, 160, 100, 540, 40, "", 26, 0xFFD34D, true, HAlign::Center);
    // Called directly to show the present strength, since the event is registered further down and
    // tells only of later changes. The text field has to exist by now.
    onTeam({});
    auto beside = kPoints[0][11];
    pkdraw::text(this, beside[0] - 20, beside[1] - 36, 110, 30, LanguageBag::getWords(kBesideLabel), 20, 0xFFFFFF, true,
                 HAlign::Center);
    // Eight pixels wider than a card's box on either side, hence the offset of 8 to the left.
    auto spot = std::make_shared<Quad>(kBox + 16, kBox + 30, 0x0c1a33);
    spot->setAlpha(0.6);
    spot->setPosition(beside[0] - 8, beside[1] - 4);
    spot->setTouchable(false);
    spot->setName("pkfriend_besideSpot");
    addChild(spot);
    // Until a borrowed or a displaced player stands there, the spot says whom it is for.
    besideHint_ = pkdraw::text(this, beside[0] - 8, beside[1] + 22, kBox + 16, 48, kBesideHint, 17, 0x9FB3D6, true,
                               HAlign::Center);
    besideHint_->setWordWrap(true);
    besideHint_->setName("pkfriend_besideHint");
    besideHint_->setTouchable(false);

    // The offers, their header and count: where the window cuts the stage's sides they keep inside it,
    // between the pitch and the window's right edge, drawn smaller where that room is narrower than they are.
    auto offers = std::make_shared<Sprite>();
    offers->setName("pkfriend_offers");
    // The pitch ends at 682, so the list may begin at 690. An uncut stage leaves 1136 - 8 - 690 =
    // 438, enough for the 390 wide list. With the right edge at 1036 the room is 338 and the block
    // is drawn at about 0.87.
    const double room = Core::rightEdge(1136) - kOffersGap - (kPitchX + kPitchW + kOffersGap);
    if (room < kListW && Core::leftEdge(0) > 0) {
        offers->setScale(room / kListW);
        offers->setPosition(kPitchX + kPitchW + kOffersGap, kListY - 52);
    } else {
        // The list sits 52 below the top of this block, under the header, which puts it at kListY.
        offers->setPosition(kListX, kListY - 52);
    }
    addChild(offers);
    auto header = std::make_shared<Quad>(kListW, 46, 0x0c1a33);
    header->setAlpha(0.8);
    offers->addChild(header);
    pkdraw::text(offers.get(), 14, 2, 260, 42, LanguageBag::getWords(kOffers), 24, 0xFFFFFF, true);
    count_ = pkdraw::text(offers.get(), kListW - 114, 2, 100, 42, "0", 24, 0xFFD34D, true, HAlign::Right);
    list_ = ScrollSprint::create(kListW, static_cast<int>(kListH), false, 0, 0, -1, -1, false);
    list_->setPosition(0, 52);
    offers->addChild(list_);
    list_->addClickFunction<PKFriendItem>(Callback<DisplayObject&>::bind(this, [this](DisplayObject& o) {
        if (auto* row = dynamic_cast<PKFriendItem*>(&o)) choose(*row);
    }));
    // Made without a parent, because buildRows() places it at the end of the list.
    refresh_ = pkdraw::deepButton(nullptr, "buttonImg1", LanguageBag::getWords(kRefresh), 0, 0, 200, 60, 24, 0x1b2f52);
    refresh_->setName("pkfriend_refresh");
    refresh_->onTriggered.add(Callback<>(this, &PKFriendView::refresh));
    // There are no offers yet; this puts the refresh button in place while the first reply is
    // awaited.
    buildRows();

    // Under the offers, centred where the tutorial points a new player to start, and narrow enough to stand
    // clear of the pitch's corner.
    auto startBtn = labelled(*this, "buttonImg3", LanguageBag::getWords(kStart), 716, 516, 168, 64, 0xFFFFFF);
    startBtn->setName("pkfriend_start");
    startBtn->onTriggered.add(Callback<>(this, &PKFriendView::start));
    auto backBtn = Button::create(pkdraw::texture("pkfriendbackbtn"));
    backBtn->setName("pkfriend_back");
    // Kept inside a window that cuts the stage's sides, left of the pitch.
    backBtn->setPosition(Core::leftEdge(0) > 0 ? Core::leftEdge(10) : 24, 520);
    backBtn->setScaleWhenDown(0.9);
    backBtn->onTriggered.add(Callback<>(this, &PKFriendView::back));
    addChild(backBtn);

    // The cards: the own eleven on the cards of their positions, card 12 empty beside the pitch.
    for (int k = 1; k <= kCards; ++k) {
        auto c = std::make_shared<PKFriendCard>(k);
        c->setName("pkfriend_card" + std::to_string(k));
        c->setScale(kCardScale);
        // Cards are numbered from 1 and stored from 0. A card keeps its number for good, whoever
        // stands on it and wherever it is moved.
        cards_[static_cast<std::size_t>(k - 1)] = c;
        addChild(c);
    }
    if (pm) {
        for (const auto& p : pm->teamPlayerList) {
            // Substitutes get no card. Those who pass are also remembered as the eleven, so that
            // choose() can refuse an offer of the same footballer.
            if (p->currPosition < 1 || p->currPosition > 11) continue;
            eleven_.push_back(p);
            card(p->currPosition).show(p);
        }
    }
    // One object serves every choice: choosing another offer overwrites it, and the comparisons
    // with it in close() rely on that.
    assist_ = std::make_shared<TeamPlayer>();
    // The assist card's marker goes with the card.
    marker_ = pkdraw::image(nullptr, "pkfriend_p_bg", -6, -6);
    marker_->setVisible(false);
    marker_->setTouchable(false);
    // Put in at index 0 so that it lies behind the face, which show() adds later.
    card(kBeside).addChildAt(marker_, 0);
    // Without the reset, so the players stay where the squad has them.
    update(formation(), false);
    addChild(TeamInfoFace::getInstance());
    addEventListener(Event::kTouch, EventListener(this, &PKFriendView::onTouch));
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &PKFriendView::onTeam));
    // Tells close() that the two listeners above were registered and have to be removed.
    listening_ = true;

    // The request tells the server whether the tutorial is at this step.
    const bool isNew =
        gm.guideManager && gm.guideManager->curGuideData && gm.guideManager->curGuideData->guideId == kGuideGroup;
    // The reply can come after the view has gone. It holds only a weak reference and is dropped if
    // the view has been closed or disposed.
    std::weak_ptr<PKFriendView> weak = std::static_pointer_cast<PKFriendView>(sharedFrom(this));
    PKLinks::get().invoke(
        "FriendService.queryPlayerAssist", pkParams("isNew", isNew ? 1 : 0),
        [weak](const Value& reply) {
            if (auto self = weak.lock(); self && self->openState && !self->isDisposed())
                self->onOffers(reply["rsp"]["list"]);
        },
        {}, true);
}

void PKFriendView::onTeam(const EventPayload&) {
    auto* pm = players();
    if (cap_ && pm) cap_->setText(LanguageBag::getWords(kStrength) + " " + std::to_string(pm->team->cap));
}

// Takes both the first reply and a refreshed one. The new rows appear only once their portraits
// are loaded; until then the old rows stay, and choosing one still works because each row keeps
// its own copy of its offer.
void PKFriendView::onOffers(const Value& list) {
    offers_.clear();
    for (const auto& e : list.elements()) offers_.push_back(PKFriendVo::getData(e));
    count_->setText(std::to_string(offers_.size()));
    std::vector<std::string> faces;
    for (const auto& o : offers_) faces.push_back(PictureName::portrait(o.plyId));
    std::weak_ptr<PKFriendView> weak = std::static_pointer_cast<PKFriendView>(sharedFrom(this));
    pkdraw::loadImages(faces, Callback<double>::bind(this, [this](double ratio) {
                           if (ratio >= 1 && openState) buildRows();
                       }));
}

void PKFriendView::buildRows() {
    // The chosen offer stays chosen through a refresh, though its row has gone.
    chosen_ = nullptr;
    // Taken out first, so that clearing the list touches only rows and the same button can be
    // added again.
    refresh_->removeFromParent();
    list_->clear(true, true);
    rows_.clear();
    double y = 0;
    for (std::size_t i = 0; i < offers_.size(); ++i) {
        auto row = std::make_shared<PKFriendItem>();
        row->setName("pkfriend_row" + std::to_string(i));
        row->update(offers_[i]);
        row->setY(y);
        y += PKFriendItem::kHeight;
        list_->addItem(row);
        rows_.push_back(row);
    }
    refresh_->setPosition((kListW - 200) / 2, y + 20);
    list_->addItem(refresh_);
    // The button starts 20 below the last row and is 60 high, which leaves 20 free under it. With
    // no offers the button stands at 20 and the content is 100 high.
    list_->setScrollSize(static_cast<int>(y + 100));
}

// Moves each card to the point of its player's position. With reset, the players first go back to
// the positions of their cards, which undoes an earlier displacement and any swaps made by hand.
void PKFriendView::update(int line, bool reset) {
    for (auto& c : cards_) {
        const auto& p = c->currentData();
        if (reset && p) p->currPosition = c->number();
        // An empty card waits at its own number's point, and so does one whose player has a
        // position outside 1 to 12.
        int at = p ? p->currPosition : c->number();
        if (at < 1 || at > kCards) at = c->number();
        Point pt = point(line, at);
        // A glide still under way would otherwise carry the card off again.
        Juggler::main().removeTweens(c.get());
        c->setScale(kCardScale);
        c->placeAt(pt.x, pt.y);
    }
    markBeside();
}

// Looks at the players' positions, not at the twelfth card, because an own player displaced from
// another card fills the spot as well. Call it after each change of position.
void PKFriendView::markBeside() {
    if (!besideHint_) return;
    bool taken = false;
    for (const auto& c : cards_)
        if (c && c->currentData() && c->currentData()->currPosition == kBeside) taken = true;
    besideHint_->setVisible(!taken);
}

void PKFriendView::choose(PKFriendItem& row) {
    // A second tap on the chosen row must not undo swaps the player has made since.
    if (&row == chosen_) return;
    const PKFriendVo offer = row.currentData();
    // The same footballer may not stand in the team twice. Checked before anything is changed, so
    // a refused tap leaves the earlier choice intact.
    for (const auto& p : eleven_) {
        if (p->playerId == offer.plyId) {
            PKLinks::get().toast(LanguageBag::getWords(kAlreadyPlays));
            return;
        }
    }
    const int line = formation();
    // Brings the own players back to their cards first. From here until the displacement card k
    // holds the player of position k, and the steps below count on it.
    update(line, true);
    if (chosen_) chosen_->setSelected(false);
    chosen_ = &row;
    chosenOffer_ = offer;
    chosenIsFriend_ = row.isFriend;
    row.setSelected(true);

    assist_->id = offer.id;
    assist_->playerId = offer.plyId;
    assist_->cap = offer.cap;
    // Beside the pitch for now; his real place depends on the comparison with the own players.
    assist_->currPosition = kBeside;
    assist_->breakCount = 0;
    if (auto* pm = players(); pm && pm->playerBaseData) {
        if (auto it = pm->playerBaseData->find(offer.plyId); it != pm->playerBaseData->end() && it->second) {
            assist_->setName(it->second->name);
            assist_->position = it->second->position;
        }
    }
    auto& twelve = card(kBeside);
    twelve.show(assist_);
    marker_->setVisible(true);

    std::array<std::shared_ptr<TeamPlayer>, 13> onPosition{};
    // Indexed by position, so entries 0 and 12 stay null.
    for (int k = 1; k <= 11; ++k) onPosition[static_cast<std::size_t>(k)] = card(k).currentData();
    const int p = placeFor(line, *assist_, onPosition);
    if (p != kBeside) {
        // The two trade places: with p = 10, the own player of card 10 goes to 12 and the borrowed
        // one, still on card 12, gets position 10.
        auto& displaced = card(p);
        Point beside = point(line, kBeside);
        displaced.placeAt(beside.x, beside.y);
        displaced.currentData()->currPosition = kBeside;
    }
    // The borrowed player glides from his row to his place.
    Rectangle from = row.bounds(this);
    twelve.placeAt(from.x + 10, from.y + 10);
    assist_->currPosition = p;
    Point to = point(line, p);
    Juggler::main().tween(sharedFrom(&twelve), kGlide, Transition::EaseOut)->moveTo(to.x, to.y);
    // Added again so that he is drawn above the other cards as he flies.
    addChild(sharedFrom(&twelve));
    markBeside();
    sendLineup();
    if (gm.guideManager) gm.guideManager->nextGuide(kGuideGroup);
}

// Only the lender and the offer are passed, not the positions, so the players' positions have to
// be up to date before the call.
void PKFriendView::sendLineup() {
    auto& lineups = gm.lineupManager;
    if (!lineups) return;
    if (chosenOffer_) {
        lineups->updateLineupPosition(chosenOffer_->frId, chosenOffer_->id);
    } else {
        lineups->updateLineupPosition();
    }
}

// Tests the boxes at the players' positions, not where the cards are drawn. A card in flight is
// therefore picked up at its goal, and a dragged card still counts at the place it left. Empty
// cards are passed over, and the box's edges do not count as inside.
PKFriendCard* PKFriendView::cardAt(Point p) {
    for (auto& c : cards_) {
        const auto& player = c->currentData();
        if (!player) continue;
        Point at = point(formation(), player->currPosition);
        if (p.x > at.x && p.x < at.x + kBox && p.y > at.y && p.y < at.y + kBox) return c.get();
    }
    return nullptr;
}

void PKFriendView::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || te->touches().empty()) return;
    // Only the first touch is followed, and a new drag cannot begin while another is under way.
    const Touch& t = te->touches().front();
    Point p = t.location(*this);
    if (t.phase == TouchPhase::Began && !dragging_) {
        dragging_ = cardAt(p);
        if (!dragging_) return;
        // Stops a glide that would pull the card away from the finger.
        Juggler::main().removeTweens(dragging_);
        addChild(sharedFrom(dragging_));
        dragging_->setScale(kDragScale);
        // Keeps the finger inside the card rather than on its corner.
        dragging_->placeAt(p.x - 30, p.y - 30);
    } else if (t.phase == TouchPhase::Moved && dragging_) {
        dragging_->placeAt(p.x - 30, p.y - 30);
    } else if (t.phase == TouchPhase::Ended && dragging_) {
        PKFriendCard* dragged = dragging_;
        // Cleared before the drop is handled, so that the next touch can start a new drag.
        dragging_ = nullptr;
        dragged->setScale(kCardScale);
        const int line = formation();
        PKFriendCard* under = cardAt(p);
        auto& mine = dragged->currentData();
        // The dragged card is found at its old place when dropped there, and that is no swap.
        if (under && under != dragged && under->currentData()->currPosition != mine->currPosition) {
            auto& theirs = under->currentData();
            // The players trade positions while the cards keep their numbers. Cards at 6 and 12
            // end at 12 and 6, so this is also how a player is sent beside the pitch or brought
            // on.
            std::swap(mine->currPosition, theirs->currPosition);
            Point a = point(line, mine->currPosition), b = point(line, theirs->currPosition);
            dragged->placeAt(a.x, a.y);
            under->placeAt(b.x, b.y);
            markBeside();
            sendLineup();
        } else {
            // Dropped on no other player: the card returns to its place, and nothing is sent
            // because no position changed.
            Point back = point(line, mine->currPosition);
            dragged->placeAt(back.x, back.y);
        }
    }
}

void PKFriendView::refresh() {
    std::weak_ptr<PKFriendView> weak = std::static_pointer_cast<PKFriendView>(sharedFrom(this));
    // Runs when the question is confirmed. The callback is not tied to this view, so it checks for
    // itself that the view is still there and open.
    auto go = [weak] {
        auto self = weak.lock();
        if (!self || !self->openState) return;
        auto* pm = players();
        // Nothing is requested unless the player manager accepts the price.
        if (!pm || !pm->judgeFK(kRefreshPrice)) return;
        PKLinks::get().invoke(
            "FriendService.refreshPlayerAssist", Value::object(),
            [weak](const Value& reply) {
                if (auto me = weak.lock(); me && me->openState && !me->isDisposed()) me->onOffers(reply["rsp"]["list"]);
            },
            {}, true);
    };
    Alert::show(LanguageBag::getWords(kRefreshAsk), Callback<>::unowned(go), LanguageBag::getWords(kOk),
                LanguageBag::getWords(kCancel), AlertSaveIDEnum::REFLUSH_FRIEND);
}

void PKFriendView::start() {
    if (gm.guideManager) gm.guideManager->setCurrentStep(kGuideGroup);
    auto* pm = players();
    if (!pm) return;
    // The kind of the need picks which of the two balances must cover the amount: up to 4 the
    // first, from 5 on the second. If it does not, the view stays open.
    if (!(need_.kind < 5 ? pm->judgeFP(need_.amount) : pm->judgeFK(need_.amount))) return;
    if (!need_.stage || !gm.pkManager) return;
    // A lender who is already a friend is not passed on, as there would be nothing to offer after
    // the match. The copy is taken before the start because close() empties the chosen offer.
    const std::optional<PKFriendVo> lender = chosenOffer_ && !chosenIsFriend_ ? chosenOffer_ : std::nullopt;
    gm.pkManager->pkCircuit(*need_.stage);
    // Starting a match clears the lender; he is set after the start request.
    if (lender && gm.circuitManager) gm.circuitManager->assistFriend = lender;
}

// The next view opens only when the server has answered. The handler uses nothing of this view, so
// it works even if the view has gone by then.
void PKFriendView::back() {
    std::weak_ptr<PKFriendView> weak = std::static_pointer_cast<PKFriendView>(sharedFrom(this));
    PKLinks::get().invoke(
        "FriendService.deleteFrmTeamPlayer", Value::object(),
        [](const Value&) {
            auto& g = GameManager::getInstance();
            // A missing manager and a recorded view of 0 both lead to the stage list.
            const int backTo = g.circuitManager && g.circuitManager->pkfriendBackViewID
                                   ? g.circuitManager->pkfriendBackViewID
                                   : kStageList;
            // The legend copies are entered through their manager, which needs the current type;
            // without that manager the view is opened by its number like any other.
            if (backTo == kLegendCopies && g.legendManager) {
                g.legendManager->inEctype(g.legendManager->curEcytpeType);
            } else {
                PKLinks::get().openView(backTo, true);
            }
        },
        {}, true);
}

void PKFriendView::close() {
    // The clean-up below runs once; a repeated call goes straight to the base class.
    if (leaving_) {
        BaseView::close();
        return;
    }
    leaving_ = true;
    // The counterpart of open(), and needed even when the view was closed before it was built.
    EventDrive::removeEvent(CircuitManager::PKFRIEND_NEED_DATA, EventHandler(this, &PKFriendView::onNeed));
    if (listening_) {
        EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &PKFriendView::onTeam));
        removeEventListener(Event::kTouch, EventListener(this, &PKFriendView::onTouch));
        listening_ = false;
    }
    // The cards, the marker and the list exist only after initView(), which a view closed while
    // loading never reached.
    if (isInit) {
        auto& twelve = card(kBeside);
        // Ends the glide, which would otherwise go on moving the card after closing.
        Juggler::main().removeTweens(&twelve);
        marker_->setVisible(false);
        offers_.clear();
        // The squad's own positions no longer hold the borrowed player: the own player beside the pitch
        // takes the place the assist card holds, and the assist card goes back beside it.
        if (assist_ && assist_->currPosition != kBeside) {
            for (auto& c : cards_) {
                const auto& p = c->currentData();
                if (p && p != assist_ && p->currPosition == kBeside) p->currPosition = assist_->currPosition;
            }
            assist_->currPosition = kBeside;
        }
        rows_.clear();
        chosen_ = nullptr;
        chosenOffer_.reset();
        // Comes after the exchange above, which needs his position and tells him apart from the
        // own players.
        assist_.reset();
        if (list_) list_->clear(true, true);
    }
    BaseView::close();
}

}  // namespace dugout
