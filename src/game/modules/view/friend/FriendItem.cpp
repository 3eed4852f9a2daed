/*
 * Draws one row of the friend lists and carries out its buttons. A row object is reused for four
 * kinds of record: setData() hides all controls, shows those of the given kind and sets teamId_,
 * which most requests use. Replies to a gift, a claim or an answered request mark the captured
 * record first, and touch the row only if it still shows that record, because it may have been
 * refilled meanwhile. A later fill from the same record then shows the mark.
 */
#include "game/modules/view/friend/FriendItem.h"

#include <cmath>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/Ordinals.h"
#include "game/gameConfigData/TextId.h"
#include "game/manager/FriendManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Friend.h"
#include "game/modules/view/alertWithTallo/AlertWithBrioIcon.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "net/ServiceManager.h"
#include "platform/core/Chance.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"
#include "services/FriendService.h"

namespace dugout {

namespace {
constexpr TextId kLevel{102355}, kRequestLabel{102513}, kAgree{102512}, kReject{100355}, kDaysLeft{102523},
    kStamina{102514}, kSendGift{102515}, kGiftSent{102517}, kClaim{102516}, kListFull{50000229}, kGiftShared{50001028};
constexpr TextId kGiftLines[] = {TextId{102519}, TextId{102521}, TextId{102522}};
constexpr const char* kClaimed = "已领取";
constexpr int kShareGift = 1;
// The buttons on the right end 24 px inside the row: on the full stage the fifth row's lie beside the chat
// button (Game::kSpeakerX), which stands over the list's lower right corner.
constexpr double kButtonX = 616, kButtonY = 10;
constexpr double kDayMs = 86400000;

// Null when there is no friend service; the row's actions then send nothing.
FriendService* friends() {
    return NetManager::friendService.get();
}
}  // namespace

// ---- Rank badge ----

std::shared_ptr<RankingsIcon> RankingsIcon::create() {
    auto icon = std::make_shared<RankingsIcon>();
    // The badge lies over the row's background. With touch off, a tap on it reaches the
    // background, whose listener opens the club.
    icon->setTouchable(false);
    icon->image_ = UiFactory::creatImage(icon.get(), 0, 0, UiFactory::texture("friend_item_logo_n"));
    icon->label_ = UiFactory::creatTextField(icon.get(), -6, 18, 76, 32, "", 20, 0xFFFFFF, true, "center");
    icon->label_->setAutoScale(true);
    return icon;
}

std::string RankingsIcon::suffix(int rank) {
    return ordinalSuffix(rank);
}

std::string RankingsIcon::pictureOf(int rank) {
    // Ranks 1 to 3 have pictures of their own, so 2 gives friend_item_logo_2. Rank 4 and beyond,
    // and also 0 or less, get the plain one.
    return rank >= 1 && rank <= 3 ? "friend_item_logo_" + std::to_string(rank) : "friend_item_logo_n";
}

void RankingsIcon::setData(int kind, int rank) {
    // Only kind 1 uses the rank. Kind 2 and the rest differ in the picture alone and share one
    // label, so callers pass 0 as their rank.
    if (kind == 1) {
        picture_ = pictureOf(rank);
        label_->setText(std::to_string(rank) + suffix(rank));
    } else {
        picture_ = kind == 2 ? "friend_item_logo_a" : "friend_item_logo_g";
        label_->setText(LanguageBag::getWords(kRequestLabel));
    }
    // If there is no such texture the old picture stays up, although picture_ already holds the
    // new name.
    if (auto t = UiFactory::texture(picture_)) image_->setTexture(t);
}

// ---- Stamina buttons ----

std::shared_ptr<blagEnergyBtn> blagEnergyBtn::create(Callback<> onTap) {
    auto b = std::make_shared<blagEnergyBtn>();
    b->onTap_ = std::move(onTap);
    // The callback holds a raw pointer to its owner. A shared one would form a cycle, since the
    // owner holds the button and the button holds the callback.
    b->button_ = UiFactory::creatButton(b.get(), 0, 0, UiFactory::texture("friend_energyBtn"),
                                        Callback<const Value&>::bind(b.get(), [p = b.get()](const Value&) {
                                            if (p->state_ == 0) p->onTap_();
                                        }));
    b->button_->setName("friend.gift");
    b->top_ = UiFactory::creatTextField(b.get(), 0, 6, 140, 28, LanguageBag::getWords(kStamina), 20, 0xFFFFFF, true,
                                        "center");
    b->bottom_ = UiFactory::creatTextField(b.get(), 0, 32, 140, 28, LanguageBag::getWords(kSendGift), 22, 0xFFFFFF,
                                           true, "center");
    b->done_ = UiFactory::creatTextField(b.get(), 0, 18, 140, 30, LanguageBag::getWords(kGiftSent), 22, 0xFFFFFF, true,
                                         "center");
    // The texts lie over the button and would otherwise take the taps meant for it.
    for (auto* t : {b->top_.get(), b->bottom_.get(), b->done_.get()}) t->setTouchable(false);
    b->status(0);
    return b;
}

void blagEnergyBtn::status(int state) {
    // Other values are ignored and the button keeps the state it had.
    if (state != 0 && state != 1) return;
    state_ = state;
    // State 0 shows the two-line offer; state 1 swaps it for the single line saying the gift was
    // sent, at half opacity and without touch.
    top_->setVisible(state == 0);
    bottom_->setVisible(state == 0);
    done_->setVisible(state == 1);
    setAlpha(state == 0 ? 1 : 0.5);
    button_->setTouchable(state == 0);
}

// Built like blagEnergyBtn, except that one lower line serves both states. It is created empty
// because status(0) at the end writes it.
std::shared_ptr<receiveEnergyBtn> receiveEnergyBtn::create(Callback<> onTap) {
    auto b = std::make_shared<receiveEnergyBtn>();
    b->onTap_ = std::move(onTap);
    b->button_ = UiFactory::creatButton(b.get(), 0, 0, UiFactory::texture("friend_receiveBtn"),
                                        Callback<const Value&>::bind(b.get(), [p = b.get()](const Value&) {
                                            if (p->state_ == 0) p->onTap_();
                                        }));
    b->button_->setName("friend.claim");
    b->top_ = UiFactory::creatTextField(b.get(), 0, 6, 140, 28, LanguageBag::getWords(kStamina), 20, 0xFFFFFF, true,
                                        "center");
    b->bottom_ = UiFactory::creatTextField(b.get(), 0, 32, 140, 28, "", 22, 0xFFFFFF, true, "center");
    for (auto* t : {b->top_.get(), b->bottom_.get()}) t->setTouchable(false);
    b->status(0);
    return b;
}

void receiveEnergyBtn::status(int state) {
    if (state != 0 && state != 1) return;
    state_ = state;
    // State 0 means the gift can still be claimed, state 1 that it has been; the upper line stays
    // the same in both.
    bottom_->setText(state == 0 ? LanguageBag::getWords(kClaim) : kClaimed);
    setAlpha(state == 0 ? 1 : 0.5);
    button_->setTouchable(state == 0);
}

// ---- The row ----

void FriendItem::build() {
    setName("friendItem");
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("friend_friendItem_bg"), true);
    bg_->addEventListener(Event::kTouch, EventListener(this, &FriendItem::onRowTouch));
    badge_ = RankingsIcon::create();
    badge_->setPosition(14, 10);
    addChild(badge_);
    level_ = UiFactory::creatTextField(this, 90, 28, 80, 30, "", 20, 0xFFD34D, true);
    head_ = std::make_shared<Sprite>();
    head_->setPosition(170, 6);
    // The head group lies beside the background in the tree, not inside it, so touches on the
    // crest or portrait need a listener of their own to open the club.
    head_->addEventListener(Event::kTouch, EventListener(this, &FriendItem::onHeadTouch));
    addChild(head_);
    logo_ = ImageL::getInstance();
    logo_->setScale(0.6);
    head_->addChild(logo_);
    UiFactory::creatImage(head_.get(), 80, 2, UiFactory::texture("friend_headback"));
    // Shown until a portrait covers it, and where the friend has none.
    UiFactory::creatImage(head_.get(), 83, 5, UiFactory::texture("friend_head"))->setScale(0.6);
    portrait_ = ImageL::getInstance();
    portrait_->setPosition(83, 5);
    portrait_->setScale(0.6);
    head_->addChild(portrait_);
    nick_ = UiFactory::creatTextField(this, 330, 10, 170, 32, "", 24, 0xFFFFFF, true);
    nick_->setAutoScale(true);
    teamName_ = UiFactory::creatTextField(this, 330, 44, 180, 30, "", 20, 0xCFE0FF);
    teamName_->setAutoScale(true);
    cap_ = UiFactory::creatTextField(this, 490, 44, 110, 30, "", 20, 0xFFD34D, true, "right");
    days_ = UiFactory::creatTextField(this, 480, 14, 120, 30, "", 20, 0x9FE6FF, false, "right");

    gift_ = blagEnergyBtn::create(Callback<>(this, &FriendItem::sendGift));
    // The gift, claim, answer and request buttons share the right end of the row. They can overlap
    // because setData() shows those of one kind at a time.
    gift_->setPosition(kButtonX, kButtonY);
    addChild(gift_);
    claim_ = receiveEnergyBtn::create(Callback<>(this, &FriendItem::claimGift));
    claim_->setPosition(kButtonX, kButtonY);
    addChild(claim_);
    agree_ = UiFactory::creatButton(this, kButtonX - 4, 14, UiFactory::texture("friend_smallBtn_green"),
                                    Callback<const Value&>::bind(this, [this](const Value&) { answerRequest(true); }),
                                    LanguageBag::getWords(kAgree), Value(1), 0xFFFFFF, 22);
    agree_->setName("friend.agree");
    reject_ = UiFactory::creatButton(this, kButtonX + 80, 14, UiFactory::texture("friend_smallBtn_red"),
                                     Callback<const Value&>::bind(this, [this](const Value&) { answerRequest(false); }),
                                     LanguageBag::getWords(kReject), Value(2), 0xFFFFFF, 22);
    reject_->setName("friend.reject");
    request_ = UiFactory::creatButton(this, kButtonX, 14, UiFactory::texture("friend_smallBtn_blue"),
                                      Callback<const Value&>::bind(this, [this](const Value&) { requestFriend(); }),
                                      LanguageBag::getWords(kRequestLabel), Value(3), 0xFFFFFF, 22);
    request_->setName("friend.request");
    addEventListener(Event::kRemovedFromStage, EventListener(this, &FriendItem::onOffStage));
}

// Undoes whatever an earlier kind may have changed: all five controls go off, and the badge, level
// and cap that a gift row hides come back. The days text is emptied instead of hidden, since only
// gift rows write it.
void FriendItem::hideControls() {
    for (DisplayObject* o : {static_cast<DisplayObject*>(gift_.get()), static_cast<DisplayObject*>(claim_.get()),
                             static_cast<DisplayObject*>(agree_.get()), static_cast<DisplayObject*>(reject_.get()),
                             static_cast<DisplayObject*>(request_.get())})
        o->setVisible(false);
    badge_->setVisible(true);
    level_->setVisible(true);
    cap_->setVisible(true);
    days_->setText("");
}

void FriendItem::update(const std::any& value) {
    // A value that isn't a FriendRow leaves the row as it was.
    if (const auto* row = std::any_cast<FriendRow>(&value)) setData(row->kind, row->data);
}

void FriendItem::setData(const std::string& kind, const std::shared_ptr<Value>& data) {
    // The parts are built at the first fill; bg_ tells whether that has happened.
    if (!bg_) build();
    kind_ = kind;
    // Without a record the row gets an empty object of its own, so the lookups below and the marks
    // set by replies still have something to work on.
    data_ = data ? data : std::make_shared<Value>(Value::object());
    const Value& d = *data_;
    hideControls();
    std::string bg = "friend_friendItem_bg";
    // These keys serve most kinds. The request branch replaces all three from its own keys, and
    // the gift branch replaces the team text.
    int logoId = d["logoId"].asInt();
    std::string nick = d["nickName"].asString(), team = d["teamName"].asString();
    if (kind == FriendManager::TYPE_MY_FRIEND) {
        // The club's id stands under a different key in each kind: friendId, applyTeamId, senderId
        // or teamId. Each branch must set teamId_, or a tap would open the club of the row's
        // previous record.
        teamId_ = d["friendId"].asInt();
        badge_->setData(1, d["capRank"].asInt());
        // The player's own club gets another background and no gift button. While no team is
        // loaded, no row counts as its own.
        const bool own = gm.playerManager && gm.playerManager->team && teamId_ == gm.playerManager->team->teamId;
        if (own) {
            bg = "friend_friendItem_bg2";
        } else {
            gift_->setVisible(true);
            gift_->status(d["powerStatus"].asInt());
        }
    } else if (kind == FriendManager::TYPE_APPLY_FRIEND) {
        teamId_ = d["applyTeamId"].asInt();
        logoId = d["applyTeamLogo"].asInt();
        team = d["applyTeamName"].asString();
        nick = d["applyTeamTalloName"].asString();
        badge_->setData(2, 0);
        agree_->setVisible(true);
        reject_->setVisible(true);
        // A request answered before a page turn stays answered.
        const bool open = !d["answered"].asBool();
        agree_->setEnabled(open);
        reject_->setEnabled(open);
    } else if (kind == FriendManager::TYPE_RECEIVE_TILI) {
        teamId_ = d["senderId"].asInt();
        bg = "friend_friendItem_bg3";
        badge_->setVisible(false);
        level_->setVisible(false);
        cap_->setVisible(false);
        // A gift lasts seven days, 604800000 ms, and a day begun counts as a whole one. Created
        // 2.5 days ago, it has 4.5 days left and shows 5; at exactly seven days it shows 0.
        const double left =
            std::ceil((d["createTime"].asNumber() + 604800000.0 - static_cast<double>(Core::getServerTime())) / kDayMs);
        days_->setText(LanguageBag::getWords(kDaysLeft, {Value(static_cast<int>(left))}));
        // One of three lines is picked at random on each fill, so the same gift may read
        // differently after a page turn.
        team = LanguageBag::getWords(kGiftLines[Chance::main().between(0, 2)]);
        claim_->setVisible(true);
        // The senses are opposite: the record's status is true while the gift can be claimed,
        // which is state 0 of the button. claimGift() therefore sets it to false.
        claim_->status(d["status"].asBool() ? 0 : 1);
    } else {
        // Every kind not named above is treated as a club that can be asked to become a friend.
        teamId_ = d["teamId"].asInt();
        badge_->setData(3, 0);
        request_->setVisible(true);
    }
    // Set on each fill, also for the ordinary background, because the reused row may still carry
    // the one of another kind.
    if (auto t = UiFactory::texture(bg)) bg_->setTexture(t);
    level_->setText(LanguageBag::getWords(kLevel) + std::to_string(d["grade"].asInt()));
    // A missing maxCap leaves the text empty, while a stored 0 is shown as 0.
    cap_->setText(d.isObject() && !d["maxCap"].isNull() ? std::to_string(d["maxCap"].asInt64()) : "");
    nick_->setText(nick);
    teamName_->setText(team);
    logo_->updateTextureByUrl(PictureName::url(PictureName::crest(logoId)));
    portrait_->updateTextureByWebUrl(d["figureurl"].asString());
}

void FriendItem::lookTeam() {
    if (gm.playerManager) gm.playerManager->lookTeamInfo(teamId_, UIType::FUN_FRIEND);
}

void FriendItem::onRowTouch(Event& event) {
    auto* touch = event.as<TouchEvent>();
    // Acts only when a touch ends on the background; the earlier phases of the same touch are
    // passed over.
    if (touch && touch->getTouch(*bg_, TouchPhase::Ended)) lookTeam();
}

void FriendItem::onHeadTouch(Event& event) {
    auto* touch = event.as<TouchEvent>();
    if (touch && touch->getTouch(*head_, TouchPhase::Ended)) lookTeam();
}

void FriendItem::sendGift() {
    auto* service = friends();
    if (!service) return;
    // The record and the id are copied now, because data_ and teamId_ may belong to another friend
    // when the reply comes. The weak pointer lets the row be freed in the meantime.
    auto data = data_;
    std::weak_ptr<FriendItem> weak = std::static_pointer_cast<FriendItem>(sharedFrom(this));
    const int friendId = teamId_;
    service->sendGiftRequest(Value(friendId), ServiceManager::Reply::unowned([data, weak, friendId](const Value&) {
                                 // Marked whether or not the row still exists. After a page turn,
                                 // the next setData() with this record reads powerStatus 1 and
                                 // shows the gift as sent.
                                 data->set("powerStatus", Value(1));
                                 // Compares pointers, not contents. If the row has moved on from
                                 // friend A to friend B, A's reply changes A's record and leaves
                                 // B's button alone.
                                 if (auto row = weak.lock(); row && !row->isDisposed() && row->data_ == data)
                                     row->gift_->status(1);
                                 // Both branches tell of the success in the same words; the flag
                                 // decides between a plain toast and a box that can go on to
                                 // shareBrio().
                                 if ((*data)["BrioFriend"].asBool()) {
                                     AlertWithBrioIcon::show(
                                         LanguageBag::getWords(kGiftShared),
                                         [friendId] {
                                             // The service is looked up again here, since the box
                                             // may be answered long after the gift went out.
                                             if (auto& f = NetManager::friendService)
                                                 f->shareBrio(Value(kShareGift), Value(friendId));
                                         },
                                         nullptr);
                                 } else {
                                     UpClew::addClew(LanguageBag::getWords(kGiftShared));
                                 }
                             }));
}

void FriendItem::claimGift() {
    auto* service = friends();
    if (!service) return;
    auto data = data_;
    std::weak_ptr<FriendItem> weak = std::static_pointer_cast<FriendItem>(sharedFrom(this));
    // The claim names the gift record's own id, not teamId_, which in this kind is the sender's
    // club.
    service->receiveGiftRequest((*data)["id"], ServiceManager::Reply::unowned([data, weak](const Value&) {
                                    data->set("status", Value(false));
                                    if (auto row = weak.lock(); row && !row->isDisposed() && row->data_ == data)
                                        row->claim_->status(1);
                                }));
}

void FriendItem::answerRequest(bool agree) {
    auto* service = friends();
    if (!service) return;
    auto data = data_;
    std::weak_ptr<FriendItem> weak = std::static_pointer_cast<FriendItem>(sharedFrom(this));
    auto done = ServiceManager::Reply::unowned([data, weak, agree](const Value&) {
        // setData() reads this mark and keeps both buttons disabled when the request is shown
        // again.
        data->set("answered", Value(true));
        if (auto row = weak.lock(); row && !row->isDisposed() && row->data_ == data) {
            row->agree_->setEnabled(false);
            row->reject_->setEnabled(false);
        }
        // Outside the row check on purpose: listeners must hear of the answer even when the row
        // now shows another record.
        EventDrive::doEvent(agree ? FriendManager::TYPE_AGREE_APPLY_SUCCEED : FriendManager::TYPE_CANCEL_APPLY_SUCCEED);
    });
    if (agree) {
        service->agreeFriend(Value(teamId_), std::move(done));
    } else {
        service->deleteFriendApply(Value(teamId_), std::move(done));
    }
}

void FriendItem::requestFriend() {
    // The count holds the club's own row: 99 friends already fill the list.
    if (gm.friendManager && gm.friendManager->getFriendNum() >= FriendManager::MAX_FRIEND_COUNT) {
        UpClew::addClew(LanguageBag::getWords(kListFull));
        return;
    }
    // This reply captures nothing and marks neither record nor row; it only announces the request
    // through the event.
    if (auto* service = friends())
        service->addFriend(Value(teamId_), ServiceManager::Reply::unowned([](const Value&) {
                               EventDrive::doEvent(FriendManager::TYPE_ADD_FRIEND);
                           }));
}

void FriendItem::releaseImages() {
    // A row never filled has no images yet. The method is reached from three places and may run
    // more than once on the same row.
    if (logo_) logo_->clear();
    if (portrait_) portrait_->clear();
}

void FriendItem::onOffStage(Event&) {
    // The record stays while the row is off stage, but the images are loaded only by setData(), so
    // it takes another fill to bring them back.
    releaseImages();
}

void FriendItem::clear() {
    releaseImages();
    PageBaseItem::clear();
}

void FriendItem::onDispose() {
    // Released before the base class disposes of the row, while the image objects are still in
    // place.
    releaseImages();
    PageBaseItem::onDispose();
}

}  // namespace dugout
