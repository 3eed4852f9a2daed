/*
 * Looks up a club by a typed id and shows it as a single row below the search box. The typed text
 * goes through check() first, and only an id worth asking about reaches the team service; onTeam()
 * then keeps the club in last_ and slides the box up to make room for the row. last_ outlives the
 * panel being hidden, which is how show() can bring a result back. The event that a request was
 * sent clears it again, and that event is listened to only between showResult() and hideResult()
 * or close().
 */
#include "game/modules/view/friend/FriendSearch.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/manager/FriendManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/friend/FriendItem.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "net/ServiceManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"
#include "services/TeamService.h"

namespace dugout {

namespace {
constexpr TextId kPrompt{102530}, kOwnId{102532}, kAlreadyFriend{50000225}, kNoSuchTeam{102533}, kRequestSent{102534},
    kResultHead{102531}, kMyId{102535};
constexpr double kBoxY = 120, kTween = 0.3;

// Gives 0 while there is no player manager or no team yet.
int ownTeamId() {
    auto& players = GameManager::getInstance().playerManager;
    return players && players->team ? players->team->teamId : 0;
}

bool knownFriend(int teamId) {
    auto& friends = GameManager::getInstance().friendManager;
    return friends && friends->isFriend(teamId);
}
}  // namespace

std::shared_ptr<FriendSearch> FriendSearch::create() {
    auto s = std::make_shared<FriendSearch>();
    s->build();
    return s;
}

// Sorts the text without sending anything. The order matters: the digits are read before the id is
// compared, and the club's own id is told apart before friends are looked up. Leading zeros don't
// count, so "007" is 7. isFriend may be null, which skips the friend test.
FriendSearch::Check FriendSearch::check(const std::string& typed, int ownTeamId, bool (*isFriend)(int)) {
    if (typed.empty()) return Check::Empty;
    long long id = 0;
    for (char c : typed) {
        if (c < '0' || c > '9') return Check::NoSuchTeam;
        id = id * 10 + (c - '0');
        // Tested after every digit, so a long text stops here before id can overflow. kMaxId
        // itself passes: "10000000" goes on, while "10000001" ends as NoSuchTeam at its last
        // digit.
        if (id > kMaxId) return Check::NoSuchTeam;
    }
    if (id == ownTeamId) return Check::Own;
    if (isFriend && isFriend(static_cast<int>(id))) return Check::AlreadyFriend;
    return Check::Ask;
}

void FriendSearch::build() {
    setName("friendSearch");
    box_ = std::make_shared<Sprite>();
    box_->setY(kBoxY);
    boxY_ = kBoxY;
    addChild(box_);
    UiFactory::creatImage(box_.get(), 0, 0, UiFactory::texture("friend_search_bg"));
    ownId_ = UiFactory::creatTextField(box_.get(), 30, 14, 700, 34, "", 24, 0xFFD34D, true);
    UiFactory::creatImage(box_.get(), 30, 60, UiFactory::texture("friend_input_bg"));
    input_ = UiFactory::creatTextInput(box_.get(), 44, 70, 470, 44, 26, 0x1B2F52);
    // Eight characters are just enough for kMaxId, 10000000.
    input_->setMaxChars(8);
    input_->setRestrict("0-9");
    input_->setPrompt(LanguageBag::getWords(kPrompt));
    input_->setName("friendSearch.input");
    UiFactory::creatButton(box_.get(), 560, 58, UiFactory::texture("friend_searchBtn"),
                           Callback<const Value&>(this, &FriendSearch::onSearch))
        ->setName("friendSearch.search");

    block_ = std::make_shared<Sprite>();
    // The block stays at 120 - 82 + 150 = 188, which is 150 below the box once that has slid up to
    // 38. Only the box moves.
    block_->setY(kBoxY - kSlide + 150);
    block_->setVisible(false);
    addChild(block_);
    UiFactory::creatTextField(block_.get(), 10, 0, 600, 34, LanguageBag::getWords(kResultHead), 24, 0xFFFFFF, true);
    row_ = std::make_shared<FriendItem>();
    row_->setY(40);
    block_->addChild(row_);
}

bool FriendSearch::resultShown() const {
    return block_->visible();
}

void FriendSearch::show() {
    ownId_->setText(LanguageBag::getWords(kMyId, {Value(ownTeamId())}));
    // hideResult() may start a tween back to the resting place, so the tweens are removed after it
    // and the box is set there at once. A remembered result then appears without sliding.
    hideResult();
    Juggler::main().removeTweens(box_.get());
    box_->setY(kBoxY);
    if (last_) showResult(false);
}

void FriendSearch::onSearch(const Value&) {
    const std::string typed = input_->text();
    switch (check(typed, ownTeamId(), &knownFriend)) {
        case Check::Empty: UpClew::addClew(LanguageBag::getWords(kPrompt)); return;
        case Check::Own: UpClew::addClew(LanguageBag::getWords(kOwnId)); return;
        case Check::AlreadyFriend: UpClew::addClew(LanguageBag::getWords(kAlreadyFriend)); return;
        case Check::NoSuchTeam: UpClew::addClew(LanguageBag::getWords(kNoSuchTeam)); return;
        case Check::Ask: break;
    }
    // check() has let through only digits with a value up to kMaxId, so stoi can neither fail nor
    // go out of range here.
    if (auto& teams = NetManager::teamService)
        teams->getTeamById(Value(std::stoi(typed)), ServiceManager::Reply(this, &FriendSearch::onTeam));
}

void FriendSearch::onTeam(const Value& msg) {
    const Value& team = msg["rsp"]["team"];
    last_ = team;
    if (!team.isObject()) {
        last_.reset();
        UpClew::addClew(LanguageBag::getWords(kNoSuchTeam));
        hideResult();
        return;
    }
    // last_ is already set at this point, so a club that is a friend isn't shown now but does
    // appear at the next show().
    if (team["isFriend"].asBool()) {
        UpClew::addClew(LanguageBag::getWords(kAlreadyFriend));
        return;
    }
    showResult(true);
}

void FriendSearch::showResult(bool slide) {
    if (!last_) return;
    // A second search can arrive while a result is still up; the flag keeps onAdded registered
    // just once.
    if (!listening_) {
        EventDrive::registerEvent(FriendManager::TYPE_ADD_FRIEND, EventHandler(this, &FriendSearch::onAdded));
        listening_ = true;
    }
    // The row gets a Value separate from last_, so resetting last_ doesn't take the data away from
    // the row.
    row_->setData(std::string(FriendManager::TYPE_SEARCH_FRIEND), std::make_shared<Value>(*last_));
    const double up = kBoxY - kSlide;
    if (!slide) {
        box_->setY(up);
        block_->setVisible(true);
        return;
    }
    auto tween = Juggler::main().tween(box_, kTween);
    tween->animate(TweenProperty::Y, up);
    // The block appears only when the box has arrived, as until then the box may still cover its
    // place.
    tween->onComplete(Callback<>::bind(this, [this] { block_->setVisible(true); }));
}

void FriendSearch::hideResult() {
    block_->setVisible(false);
    if (listening_) {
        EventDrive::removeEvent(FriendManager::TYPE_ADD_FRIEND, EventHandler(this, &FriendSearch::onAdded));
        listening_ = false;
    }
    if (box_->y() != kBoxY) Juggler::main().tween(box_, kTween)->animate(TweenProperty::Y, kBoxY);
}

void FriendSearch::onAdded(const EventPayload&) {
    UpClew::addClew(LanguageBag::getWords(kRequestSent));
    // Forgetting the club before hiding keeps the next show() from offering the same request
    // again.
    last_.reset();
    input_->setText("");
    hideResult();
}

void FriendSearch::close() {
    if (listening_) {
        EventDrive::removeEvent(FriendManager::TYPE_ADD_FRIEND, EventHandler(this, &FriendSearch::onAdded));
        listening_ = false;
    }
}

}  // namespace dugout
