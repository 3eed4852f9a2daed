/*
 * Runs the chat panel and the rows in it. initView() builds the body beyond the right edge,
 * registers for the chat, item and team events, selects the first tab and starts the slide.
 * selectTab() sets sendType, which decides the list the rows are dealt from, the arriving messages
 * that get a row and the service onSend() calls. Rows wait in spare_ between two fillings, so that
 * a change of tab can use them again. close() stops listening before it slides the body out, and
 * finishClose() then hands over to the base class.
 */
#include "game/modules/view/chat/ChatView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/TextId.h"
#include "game/manager/ChatManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Mail.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/chat/CountShow.h"
#include "game/modules/view/chat/SelectTeamNameView.h"
#include "game/modules/view/chat/UnionLevelIcon.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/TabBarL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/StringUtil.h"
#include "net/FilterEmoji.h"
#include "net/ServiceManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"

namespace dugout {

namespace {
constexpr TextId kSpeakerTab{90000021}, kUnionTab{90000022}, kSend{21600039}, kSpeakerHint{21600040},
    kLevelSuffix{90000023}, kTooLong{21600037}, kBuySpeaker{21600038}, kNoUnion{90000029}, kOk{50000195},
    kCancel{100355};
constexpr std::uint32_t kOtherName = 0xFED700, kOwnName = 0xFF1E1E;
constexpr double kBodyW = 600, kSlide = 0.3, kDim = 0.5;
constexpr double kListX = 30, kListY = 150, kListH = 388;
constexpr double kRowGap = 10;

// Gives 0 while no team is loaded; a message with a nonzero team id then counts as another club's.
int ownTeamId() {
    auto& players = GameManager::getInstance().playerManager;
    return players && players->team ? players->team->teamId : 0;
}

// Where the body rests: against the right edge of what the window shows.
double restX() {
    return Core::rightEdge(1136 - kBodyW);
}

// No row is added for what is sent; the list grows only through the chat events and fillRows().
void send(std::string_view serviceId, Value params) {
    if (NetManager::serviceManager) NetManager::serviceManager->invoke(serviceId, std::move(params), {}, {}, false);
}
}  // namespace

// ---- Rows ----

std::shared_ptr<ChatRow> ChatRow::create() {
    auto row = std::make_shared<ChatRow>();
    row->build();
    return row;
}

void ChatRow::build() {
    setName("chat.row");
    name_ = UiFactory::creatTextField(this, 0, 0, kWidth, 34, "", 24, kOtherName, true);
    name_->setUnderline(true);
    name_->setName("chat.name");
    name_->addEventListener(Event::kTouch, EventListener(this, &ChatRow::onNameTouch));
    content_ = UiFactory::creatTextField(this, 0, 0, kWidth, 34, "", 24, 0xFFFFFF);
    content_->setWordWrap(true);
    // Only the name has a touch listener, so the message text takes no touches itself.
    content_->setTouchable(false);
}

// Lays the whole row out afresh, because a row taken from spare_ still has the sizes and colour of
// its last message. The order matters: the name's width decides where the message starts and how
// wide it may be, and that width decides the row's height.
void ChatRow::setMessage(int teamId, const std::string& teamName, const std::string& content, bool own) {
    teamId_ = teamId;
    teamName_ = teamName;
    // Back to the full width first, so that the name is not measured in the narrow box of the one
    // before it.
    name_->setWidth(kWidth);
    name_->setText("[" + teamName + "]");
    name_->setColor(own ? kOwnName : kOtherName);
    name_->setTouchable(!own);
    // A name that measures 120 gets a box of 126; the message then starts at 130 and has 410 of
    // the 540 left. The cap of 500 keeps a strip of 36 for the message beside even the longest
    // name.
    const double nameW = std::min(kWidth - 40, name_->textWidth() + 6);
    name_->setWidth(nameW);
    // The message goes on beside the name and wraps under it within the row's width.
    content_->setX(nameW + 4);
    content_->setWidth(kWidth - nameW - 4);
    // Measured in a tall box: a box holds only the lines that fit it.
    content_->setHeight(1000);
    content_->setText(content);
    // The tall box shrinks to its text: a text 90 high gives a box, and a row, of 96, while a
    // single short line keeps the minimum of 34.
    content_->setHeight(std::max(34.0, content_->textHeight() + 6));
    height_ = std::max(34.0, content_->height());
}

bool ChatRow::nameTappable() const {
    return name_->touchable();
}

void ChatRow::onNameTouch(Event& event) {
    auto* touch = event.as<TouchEvent>();
    // Only a touch that ends on the name counts. The own club's name was made untouchable by
    // setMessage(), so it opens no menu.
    if (!touch || !touch->getTouch(*name_, TouchPhase::Ended) || !name_->touchable()) return;
    SelectTeamNameView::show(teamId_, teamName_);
}

// ---- The panel ----

void ChatView::show(bool isShowUnionChat) {
    // openView() is not given the tab, so the choice travels in this static. It is set first
    // because initView() reads it.
    showUnion_ = isShowUnionChat;
    if (auto& views = GameManager::getInstance().viewManager) views->openView(UIType::SPEAKER_VIEW, false);
}

// Emptiness and length are judged on the text without its emoji, so a text of nothing but emoji is
// ignored. The unlock text is compared as typed and before the length check, so it may be longer
// than kMaxBytes. A Chinese character takes two bytes in GBK: 20 of them just fit the limit of 40,
// and 21 are too long.
ChatView::SendCheck ChatView::checkSend(const std::string& typed, const std::string& unlockText) {
    const std::string text = FilterEmoji::filterEmoji(typed);
    if (text.empty()) return SendCheck::Ignore;
    if (!unlockText.empty() && typed == unlockText) return SendCheck::Unlock;
    if (StringUtil::getANSILength(text) > kMaxBytes) return SendCheck::TooLong;
    return SendCheck::Send;
}

ChatView::ChatView() : BaseView(UIType::SPEAKER_VIEW) {
    setName("chat");
    addAtlas("chatResource");
    isDestroyAts = true;
}

void ChatView::initView() {
    // Starts fully clear; the second tween at the end of initView() takes it to kDim.
    dim_ = UiFactory::creatQuad(this, 0, 0, 1136, 640, 0, 0x000000, true);
    dim_->setName("chat.dim");
    body_ = std::make_shared<Sprite>();
    // The start lies just past the right edge of what is shown: with a viewOffx of 60 the body
    // begins at 1196. A negative offset counts as 0, so it cannot pull the body into view.
    body_->setX(1136 + std::max(0, Core::viewOffx));
    addChild(body_);
    UiFactory::creatImage(body_.get(), 0, 0, UiFactory::texture("chat_bg"), true);

    tabs_ = TabBarL::create(UiFactory::texture("chat_tab"), UiFactory::texture("chat_tab_sel"),
                            Callback<const Value&>(this, &ChatView::onTab), 190);
    tabs_->setPosition(24, 18);
    body_->addChild(tabs_);
    tabs_->addBtn(Value(TAB_SPEAKER), LanguageBag::getWords(kSpeakerTab), 0xFFFFFF, 26)->setName("chat.tab1");
    tabs_->addBtn(Value(TAB_UNION), LanguageBag::getWords(kUnionTab), 0xFFFFFF, 26)->setName("chat.tab2");
    UiFactory::creatButton(body_.get(), kBodyW - 84, 14, UiFactory::texture("chat_close_btn"),
                           Callback<const Value&>(this, &ChatView::onCloseButton))
        ->setName("chat.close");

    buildHeader();
    scroll_ = ScrollSprint::create(ChatRow::kWidth, static_cast<int>(kListH), false, 0, 0, -1, -1, false);
    scroll_->setPosition(kListX, kListY);
    body_->addChild(scroll_);
    buildInput();

    // Read before the first tab is selected, since selectTab() shows the badge only for a count
    // other than 0.
    speakerCount = gm.itemManager ? gm.itemManager->getUserPropNum(kLoudspeakerProp) : 0;
    count_->update(speakerCount);
    // These four registrations and the removals in unlisten() belong together; one added here
    // needs its counterpart there.
    EventDrive::registerEvent(ChatManager::UPDATE_NEW_CHAT_MESSAGE, EventHandler(this, &ChatView::onChat));
    EventDrive::registerEvent(ChatManager::UPDATE_NEW_LEAGUE_MESSAGE, EventHandler(this, &ChatView::onLeagueChat));
    EventDrive::registerEvent(ItemManager::UPDATE_USERPROP, EventHandler(this, &ChatView::onProps));
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &ChatView::onTeam));
    listening_ = true;

    // Comes after everything is built, because onTab() leads to selectTab(), which uses the
    // header, the send button and the scroll list.
    tabs_->selectBtnById(Value(showUnion_ ? TAB_UNION : TAB_SPEAKER));
    Juggler::main().tween(body_, kSlide)->animate(TweenProperty::X, restX());
    // The screen beneath darkens as the body comes in.
    Juggler::main().tween(dim_, kSlide)->fadeTo(kDim);
}

// Both channels' headers are built in the same strip, one over the other; selectTab() shows the
// parts of one and hides those of the other.
void ChatView::buildHeader() {
    auto* b = body_.get();
    UiFactory::creatImage(b, 24, 86, UiFactory::texture("chat_header_bg"));
    speakerPicture_ = UiFactory::creatImage(b, 34, 92, UiFactory::texture("chat_speaker"));
    count_ = CountShow::create();
    count_->setPosition(92, 96);
    b->addChild(count_);
    hint_ = UiFactory::creatTextField(b, 184, 98, 380, 36, LanguageBag::getWords(kSpeakerHint), 22, 0xCFE0FF);
    hint_->setAutoScale(true);
    unionIcon_ = UnionLevelIcon::create();
    unionIcon_->setPosition(34, 88);
    b->addChild(unionIcon_);
    unionLevel_ = UiFactory::creatTextField(b, 110, 98, 120, 36, "", 24, 0xFFD34D, true);
    unionName_ = UiFactory::creatTextField(b, 236, 98, 330, 36, "", 24, 0xFFFFFF, true);
    unionName_->setAutoScale(true);
}

void ChatView::buildInput() {
    auto* b = body_.get();
    UiFactory::creatImage(b, 24, 556, UiFactory::texture("chat_input_bg"));
    input_ = UiFactory::creatTextInput(b, 40, 568, 380, 44, 24, 0x1B2F52);
    // This limit counts characters, while checkSend() counts bytes: 40 Chinese characters can be
    // typed, but they make 80 bytes and are refused on sending.
    input_->setMaxChars(kMaxInputChars);
    input_->setName("chat.input");
    send_ = UiFactory::creatButton(b, 440, 552, UiFactory::texture("chat_send_btn"),
                                   Callback<const Value&>(this, &ChatView::onSend), LanguageBag::getWords(kSend),
                                   Value(TAB_SPEAKER), 0xFFFFFF, 28);
    send_->setName("chat.send");
}

void ChatView::onTab(const Value& id) {
    selectTab(id.asInt());
}

// Switches header, send channel and rows together. An id other than the two tabs changes nothing,
// so sendType holds one of them after each call.
void ChatView::selectTab(int tab) {
    if (tab != TAB_SPEAKER && tab != TAB_UNION) return;
    const bool speaker = tab == TAB_SPEAKER;
    speakerPicture_->setVisible(speaker);
    count_->setVisible(speaker && speakerCount != 0);
    hint_->setVisible(speaker);
    // Hidden for both tabs at first; updateUnionHeader() shows it again when the club is in a
    // union.
    unionIcon_->setVisible(false);
    unionLevel_->setVisible(!speaker);
    unionName_->setVisible(!speaker);
    if (!speaker) updateUnionHeader();
    // Must be set before fillRows(), which chooses its list by it.
    sendType = tab;
    send_->id = Value(tab);
    fillRows();
}

// Gives the row at this index and adds rows up to it where they are missing, from spare_ first and
// newly made only when that is empty. Each added row enters both rows_ and the scroll list, which
// have to hold the same rows.
std::shared_ptr<ChatRow> ChatView::rowAt(std::size_t index) {
    while (rows_.size() <= index) {
        std::shared_ptr<ChatRow> row;
        if (!spare_.empty()) {
            row = spare_.back();
            spare_.pop_back();
        } else {
            row = ChatRow::create();
        }
        rows_.push_back(row);
        scroll_->addItem(row);
    }
    return rows_[index];
}

// Going from a tab with 30 messages to one with 12 puts 30 rows into spare_, takes 12 back and
// leaves 18 for later.
void ChatView::fillRows() {
    // Every row is taken off; the store's list is dealt out again from its newest message down.
    for (auto& row : rows_) {
        row->removeFromParent();
        spare_.push_back(row);
    }
    rows_.clear();
    // Without a chat manager the list stays empty, but the scroll position is still reset.
    if (!gm.chatManager) return layoutRows();
    const auto& list = sendType == TAB_SPEAKER ? gm.chatManager->speakers : gm.chatManager->chatLeagueList;
    const int own = ownTeamId();
    std::size_t i = 0;
    for (auto it = list.rbegin(); it != list.rend(); ++it, ++i) {
        rowAt(i)->setMessage(it->userTeamId, it->userTeamName, it->content, it->userTeamId == own);
    }
    layoutRows();
}

// Stacks the rows by their own heights, so it has to run after setMessage() has measured them.
// Rows of 34 and 62 stand at 0 and 44, and a third would start at 116.
void ChatView::layoutRows() {
    double y = 0;
    for (auto& row : rows_) {
        row->setY(y);
        y += row->rowHeight() + kRowGap;
    }
    // Also takes a reader who had scrolled down back to the start of the list, where the newest
    // message stands.
    scroll_->setContentXY(0);
}

// Puts one arriving message on top without dealing the whole list again. A history of 60 rows is
// cut to 25 by the first arrival, which makes 26; from then on each arrival drops one row and adds
// one.
void ChatView::addRow(const ChatInfo& message) {
    // Past the first rows the oldest go; the new message takes the top.
    while (static_cast<int>(rows_.size()) > kLiveRows) {
        // A row dropped here does not go into spare_, unlike the rows in fillRows(), which are
        // removed without the flag because they are used again.
        rows_.back()->removeFromParent(true);
        rows_.pop_back();
    }
    auto row = spare_.empty() ? ChatRow::create() : spare_.back();
    if (!spare_.empty()) spare_.pop_back();
    row->setMessage(message.userTeamId, message.userTeamName, message.content, message.userTeamId == ownTeamId());
    // The new row goes to the front of rows_ but is simply added to the scroll list; layoutRows()
    // places rows by their order in rows_.
    rows_.insert(rows_.begin(), row);
    scroll_->addItem(row);
    layoutRows();
}

void ChatView::onChat(const EventPayload& payload) {
    // A loudspeaker message gets no row while the union tab is shown; selecting the speaker tab
    // reads that channel's list from the store again.
    if (sendType != TAB_SPEAKER) return;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event is passed over.
    if (const auto* message = std::any_cast<ChatInfo>(&payload)) addRow(*message);
}

void ChatView::onLeagueChat(const EventPayload& payload) {
    if (sendType != TAB_UNION) return;
    if (const auto* message = std::any_cast<ChatInfo>(&payload)) addRow(*message);
}

void ChatView::onProps(const EventPayload&) {
    updateCount();
}

void ChatView::updateCount() {
    speakerCount = gm.itemManager ? gm.itemManager->getUserPropNum(kLoudspeakerProp) : 0;
    count_->update(speakerCount);
    // update() shows the badge for a count other than 0 whatever the tab, so on the union tab it
    // has to be hidden again.
    if (sendType != TAB_SPEAKER) count_->setVisible(false);
}

void ChatView::onTeam(const EventPayload&) {
    // Skipped on the speaker tab, where updateUnionHeader() would lay the union's icon and texts
    // over the loudspeaker header.
    if (sendType == TAB_UNION) updateUnionHeader();
}

// A missing team and a unionId of 0 or less are treated alike: all three parts are hidden and
// their old contents stay unread until a member's data replaces them.
void ChatView::updateUnionHeader() {
    const DataModules::Team* team = gm.playerManager && gm.playerManager->team ? gm.playerManager->team.get() : nullptr;
    const bool member = team && team->unionId > 0;
    unionIcon_->setVisible(member);
    unionLevel_->setVisible(member);
    unionName_->setVisible(member);
    if (!member) return;
    unionIcon_->update(team->unionGrade, team->unionAbbreviation);
    unionLevel_->setText(std::to_string(team->unionGrade) + LanguageBag::getWords(kLevelSuffix));
    unionName_->setText(team->unionName);
}

// Checks the text, then sends it over the channel of the selected tab. The input is cleared only
// once the channel's own condition is met, so a text that is refused stays in the field to be
// changed or sent again.
void ChatView::onSend(const Value&) {
    const std::string typed = input_->text();
    switch (checkSend(typed, Config::debugUnlockText)) {
        case SendCheck::Ignore: return;
        case SendCheck::Unlock: Config::debug = 1; return;
        case SendCheck::TooLong: UpClew::addClew(LanguageBag::getWords(kTooLong)); return;
        case SendCheck::Send: break;
    }
    // Filtered a second time because checkSend() returns only its verdict, not the filtered text.
    const std::string text = LanguageBag::replace(FilterEmoji::filterEmoji(typed));
    if (sendType == TAB_SPEAKER) {
        // The count is not lowered here after sending; it changes when UPDATE_USERPROP leads to
        // updateCount().
        if (speakerCount <= 0) {
            Alert::show(LanguageBag::getWords(kBuySpeaker), Callback<>::unowned([] {
                            if (auto& store = GameManager::getInstance().storeManager)
                                store->buyPropById(kLoudspeakerProp);
                        }),
                        LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel));
            return;
        }
        input_->setText("");
        Value params = Value::object();
        params.set("content", Value(text));
        send("ChatService.loundSpeak", std::move(params));
        return;
    }
    const DataModules::Team* team = gm.playerManager && gm.playerManager->team ? gm.playerManager->team.get() : nullptr;
    if (!team || team->unionId <= 0) {
        UpClew::addClew(LanguageBag::getWords(kNoUnion));
        return;
    }
    input_->setText("");
    Value params = Value::object();
    params.set("msg", Value(text));
    send("ChatService.chatLeague", std::move(params));
}

void ChatView::onCloseButton(const Value&) {
    if (gm.viewManager) gm.viewManager->closeView(viewId);
    if (Game* game = Game::instance()) game->showOrCloseSpeaker(true);
}

// Does its work once: close() and onDispose() can both call it, and listening_ turns the later
// call into nothing. Each handler is built again from the same object and method as in initView().
void ChatView::unlisten() {
    if (!listening_) return;
    listening_ = false;
    EventDrive::removeEvent(ChatManager::UPDATE_NEW_CHAT_MESSAGE, EventHandler(this, &ChatView::onChat));
    EventDrive::removeEvent(ChatManager::UPDATE_NEW_LEAGUE_MESSAGE, EventHandler(this, &ChatView::onLeagueChat));
    EventDrive::removeEvent(ItemManager::UPDATE_USERPROP, EventHandler(this, &ChatView::onProps));
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &ChatView::onTeam));
}

void ChatView::close() {
    // The choice made in show() lasts for one opening; a panel opened without show() starts on the
    // speaker tab.
    showUnion_ = false;
    // A second close while the body slides out (a screen switch) ends it at once.
    if (closing_ || !isInit || !body_) {
        // A panel that was never initialised also ends here, since it has no body to slide out.
        unlisten();
        return finishClose();
    }
    closing_ = true;
    // Listening stops before the rows go, so that no message adds a row to a panel on its way out.
    unlisten();
    for (auto& row : rows_) row->removeFromParent(true);
    rows_.clear();
    spare_.clear();
    openState = false;
    auto slide = Juggler::main().tween(body_, kSlide);
    slide->animate(TweenProperty::X, 1136 + std::max(0, Core::viewOffx));
    // Bound to the panel: a panel disposed meanwhile (a screen switch, a teardown) has nothing left to close.
    slide->onComplete(Callback<>(this, &ChatView::finishClose));
}

// Ends the closing, either when the slide completes or at once from close(). The tweens are
// removed first, so a slide cut short cannot complete later and call this a second time.
void ChatView::finishClose() {
    if (body_) Juggler::main().removeTweens(body_.get());
    if (dim_) Juggler::main().removeTweens(dim_.get());
    BaseView::close();
}

// Repeats the clean-up for a panel that is disposed without having closed; after a normal close
// these steps find nothing left to do.
void ChatView::onDispose() {
    unlisten();
    if (body_) Juggler::main().removeTweens(body_.get());
    if (dim_) Juggler::main().removeTweens(dim_.get());
    BaseView::onDispose();
}

}  // namespace dugout
