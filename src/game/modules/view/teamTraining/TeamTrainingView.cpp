/*
 * Runs the training field screen: nine spots on a pitch with animated figures, a bench drawer to
 * drag cards from, and a column on the left that shows general help, the selected trainee or the
 * batch buttons. A drag out of the drawer closes it and hands the card to the view, whose stage
 * listener follows the finger and passes the spot under the release to the training manager.
 * Changes come back as player update events, on which the pitch moves its figures and the drawer
 * rebuilds its list. A one-second timer refreshes progress and remaining time. The figures share a
 * frame cache that is filled when the pitch is created and emptied when the screen closes.
 */
#include "game/modules/view/teamTraining/TeamTrainingView.h"

#include <algorithm>
#include <cmath>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/fighting/char/CharType.h"
#include "game/modules/view/teamTraining/TeamTrainingManager.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/utils/StringUtil.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Chance.h"
#include "platform/core/Num.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "services/PracticeService.h"

namespace dugout {

namespace {
constexpr std::int64_t kTextTitle = 50000262, kTextStrength = 101544, kTextOpenSpots = 50000263;
constexpr std::int64_t kTextOccupied = 21600049, kTextInfoTitle = 50000258;
constexpr std::int64_t kTextInfo[3] = {50000259, 50000260, 50000261};
constexpr std::int64_t kTextIdle = 50000052, kTextEnded = 50000053, kTextLeft = 50000054;
// Captions from the top row down; update() must fill the values in this same order: shoot, pass,
// interception, save.
constexpr std::int64_t kRowTexts[4] = {103102, 103105, 103108, 103110};
// The row of each property type (0 save, 1 interception, 2 pass, 3 shoot) in the panel's shoot-first order.
constexpr int kRowOfProperty[4] = {3, 2, 1, 0};
// The fill keeps 2 units clear at each end of the bar, so its full width is 90.
constexpr double kBarW = 94;
// Speed is in pitch units per second. The cap applies from 400 × 0.8 = 320 units on, so longer
// passes fly faster.
constexpr double kBallSpeed = 400, kMaxFlight = 0.8;
const char* const kActions[] = {"stand", "top", "shoot", "save"};
// Directions 3, 6 and 9 are left out because redraw() mirrors frames for them.
constexpr int kDrawnDirs[] = {1, 2, 4, 7, 8};
// Role types; the number becomes part of the texture name, as in role3_save_4_.
constexpr int kKeeper = 3, kOutfield = 1;
// The touch area over the pitch, in the pitch's frame; the least room between the pitch and its neighbours.
constexpr double kPitchAreaX = 430, kPitchAreaY = 100, kPitchGap = 16;
// The least room between the plates under the club bar and the name plates below them.
constexpr double kNameGap = 4;
// The bench drawer's page: its cards, their pitch and scale.
constexpr int kBenchCards = 7;
constexpr double kBenchPitch = 133, kBenchScale = 0.4;
// The least room between a bench card and the window's left edge or the chat button.
constexpr double kChatGap = 10;
// The left panels' column, as on the full stage; the panels' picture is as wide.
constexpr double kPanelX = 60, kPanelWidth = 360;

std::string words(std::int64_t id) {
    return LanguageBag::getWords(id);
}

std::int64_t now() {
    return Core::getServerTime();
}

// Does nothing when the manager or its sender is not set.
void send(std::string_view id, Value params) {
    auto& m = GameManager::getInstance().teamTrainingManager;
    if (m && m->send) m->send(id, std::move(params));
}

// The length depends on how many periods of the spot's property the card has taken. A spot without
// a property is looked up as property 0.
double periodLength(const DataModules::TeamPlayer& card, int spot) {
    const int p = std::max(TeamTrainingManager::spotProperty(spot), 0);
    return static_cast<double>(ConfigCofObj::getTariningTime(TeamTrainingManager::timesOf(card, p)));
}
}  // namespace

// ---- spot plate ----

std::shared_ptr<TeamTrainingItem> TeamTrainingItem::create(int id, int openGrade, bool open) {
    // Builds a plate that is locked or open for its whole life; only the card and the selection
    // change later.
    auto p = std::make_shared<TeamTrainingItem>();
    p->id = id;
    p->open = open;
    p->setName("field.spot" + std::to_string(id));
    // The picture's name carries the spot and the grade that opens it, with 0 for an open spot:
    // spot 3 is teamTraining_3_0 when open and teamTraining_3_12 when it opens at grade 12.
    p->plate_ = UiFactory::creatImage(
        p.get(), 0, 0,
        UiFactory::texture("teamTraining_" + std::to_string(id) + "_" + std::to_string(open ? 0 : openGrade)));
    p->plate_->setTouchable(open);
    // A locked plate lets the tap through to the pitch beneath.
    p->setTouchable(open);
    p->bar_ = std::make_shared<Sprite>();
    p->bar_->setTouchable(false);
    p->bar_->setPosition(20, 78);
    UiFactory::creatImage(p->bar_.get(), 0, 0, UiFactory::texture("teamTrainingImg_6"));
    p->barFillImage_ = UiFactory::creatImage(p->bar_.get(), 2, 2, UiFactory::texture("teamTrainingImg_7"));
    UiFactory::creatImage(p->bar_.get(), -22, -5, UiFactory::texture("teamTrainingImg_5"));
    p->bar_->setVisible(false);
    p->addChild(p->bar_);
    p->done_ = UiFactory::creatImage(p.get(), 46, 64, UiFactory::texture("teamTrainingImg_22"));
    p->done_->setVisible(false);
    // Comes after plate_ and open are set, since it dims the picture of an open plate.
    p->setSelected(false);
    return p;
}

// An empty plate has not ended.
bool TeamTrainingItem::ended() const {
    return teamPlayer_ && teamPlayer_->finishPracticeTime < static_cast<double>(now());
}

bool TeamTrainingItem::doneShown() const {
    return done_->visible();
}

// An open plate is half transparent until selected; a locked one keeps its full picture whatever
// its status.
void TeamTrainingItem::setSelected(bool selected) {
    status = selected;
    if (open) plate_->setAlpha(selected ? 1 : 0.5);
}

// Serves both to seat a card and to refresh the one already there, which the pitch does every
// second. Emptying the plate also removes its selection, while a refresh leaves the selection
// alone.
void TeamTrainingItem::setTeamPlayer(const FieldCard& card) {
    teamPlayer_ = card;
    if (!card) {
        bar_->setVisible(false);
        done_->setVisible(false);
        setSelected(false);
        return;
    }
    // The done mark and the progress bar exclude each other.
    const bool over = ended();
    done_->setVisible(over);
    bar_->setVisible(!over);
    if (!over) {
        // The card stores only when its period ends, so progress is worked out from the length.
        // With 3,600,000 ms in all and 900,000 left it is 0.75, and the fill is 90 × 0.75 = 67.5
        // wide.
        const double length = periodLength(*card, id);
        const double remaining = card->finishPracticeTime - static_cast<double>(now());
        // A period of no length is shown full.
        barFill_ = length > 0 ? std::clamp((length - remaining) / length, 0.0, 1.0) : 1.0;
        // Even at the very start the fill is kept one unit wide.
        barFillImage_->setWidth(std::max(1.0, (kBarW - 4) * barFill_));
    }
}

// ---- name plate, ball ----

std::shared_ptr<TeamTrainingCharName> TeamTrainingCharName::create(const DataModules::TeamPlayer& card) {
    // Builds a fixed label; a changed card gets a new plate from initChar() rather than an update
    // of this one.
    auto n = std::make_shared<TeamTrainingCharName>();
    n->setTouchable(false);
    UiFactory::creatImage(n.get(), 0, 0, UiFactory::texture("pkImg6"));
    UiFactory::creatImage(n.get(), 0, 26, UiFactory::texture("pkImgq_" + std::to_string(card.color())));
    auto p = card.player();
    // A card without player data shows its name with no position after it.
    const std::string pos = p ? LanguageBag::getPostionStr(p->position) : "";
    UiFactory::creatTextField(n.get(), 4, 2, 192, 26, card.name() + " " + pos, 18, 0xFFFFFF, true, "center");
    return n;
}

std::shared_ptr<TeamTrainingFootBall> TeamTrainingFootBall::create() {
    auto b = std::make_shared<TeamTrainingFootBall>();
    b->setTouchable(false);
    UiFactory::creatImage(b.get(), -11, 2, UiFactory::texture("footballShadow"));
    auto ball = pkdraw::clip(b.get(), "football_", 12);
    // The clip can be missing, and then only the shadow is drawn.
    if (ball) {
        ball->setPosition(-10, -16);
        ball->pause();  // one still frame
    }
    b->setScale(0.7);
    return b;
}

// ---- figure ----

void TeamTrainingChar::initResource() {
    // Loads 3 role types × 4 actions × 5 directions, 60 frame lists in all, so that a change of
    // action does not have to fetch its frames again.
    for (int t = 1; t <= 3; ++t)
        for (const char* a : kActions)
            for (int d : kDrawnDirs) {
                const std::string key = "role" + std::to_string(t) + "_" + a + "_" + std::to_string(d) + "_";
                cache_[key] = pkdraw::frames(key);
            }
}

// Figures still work after this: redraw() fetches the frames itself when a key is not in the
// cache.
void TeamTrainingChar::destroyTexture() {
    cache_.clear();
}

std::shared_ptr<TeamTrainingChar> TeamTrainingChar::create() {
    auto c = std::make_shared<TeamTrainingChar>();
    c->setTouchable(false);
    // The shadow is the first child. redraw() puts the clip at index 1, which is between the
    // shadow and the name plate.
    UiFactory::creatImage(c.get(), -35, -11, UiFactory::texture("roleShadow"));
    return c;
}

// Also called on a figure already standing, when its card is updated or moved. The old name plate
// is discarded and built again, while action and direction stay as they were.
void TeamTrainingChar::initChar(const FieldCard& card, int type) {
    player = card;
    roleType = type;
    if (name_) name_->removeFromParent(true);
    name_.reset();
    if (card) {
        name_ = TeamTrainingCharName::create(*card);
        name_->setScale(0.8);
        name_->setPosition(-80, kNameRise);
        addChild(name_);
    }
    // Needed even with the same action, because the role type may have changed.
    redraw();
}

// Asking for the action already shown does not restart it. Without a clip the call goes through,
// so a figure whose frames were missing tries again.
void TeamTrainingChar::setCurAction(const std::string& action) {
    if (action == curAction_ && clip_) return;
    curAction_ = action;
    redraw();
}

// Turns the figure without changing its action; the clip for the new direction starts from the
// beginning.
void TeamTrainingChar::setCurDir(int dir) {
    if (dir == curDir_ && clip_) return;
    curDir_ = dir;
    redraw();
}

// Replaces the whole clip, as role type, action and direction together choose the frames.
void TeamTrainingChar::redraw() {
    const int drawn = CharType::getImgDir(curDir_);
    const std::string key = "role" + std::to_string(roleType) + "_" + curAction_ + "_" + std::to_string(drawn) + "_";
    auto it = cache_.find(key);
    // This is a copy of the cached list, so moving it into the clip below leaves the cache intact
    // for the other figures.
    auto frames = it != cache_.end() ? it->second : pkdraw::frames(key);
    if (clip_) {
        // The juggler must let go of the old clip before it is discarded.
        Juggler::main().remove(clip_.get());
        clip_->removeFromParent(true);
        clip_.reset();
    }
    // With no frames the figure is left with its shadow and name plate only.
    if (frames.empty()) return;
    const double fps = curAction_ == "stand" ? 8 : curAction_ == "top" ? 20 : 24;
    clip_ = std::make_shared<MovieClip>(std::move(frames), fps);
    clip_->setTouchable(false);
    // Frames keep the feet at (100, 125); right-facing directions use the left-facing frames mirrored.
    const bool mirrored = curDir_ == 3 || curDir_ == 6 || curDir_ == 9;
    clip_->setScaleX(mirrored ? -1 : 1);
    // Either way the feet land on the figure's own origin: unmirrored at -100 + 100 = 0, mirrored
    // at 100 - 100 = 0, and vertically at -125 + 125 = 0.
    clip_->setPosition(mirrored ? 100 : -100, -125);
    // Standing and "top" repeat until replaced; a shot or a save plays once and then falls back to
    // standing through onCycle().
    const bool loops = curAction_ == "stand" || curAction_ == "top";
    clip_->setLoop(loops);
    if (!loops) clip_->onComplete.add(Callback<>(this, &TeamTrainingChar::onCycle));
    addChildAt(clip_, 1);
    clip_->play();
}

void TeamTrainingChar::onCycle() {
    setCurAction("stand");
}

// Takes the clip and any fade of this figure off the juggler, so neither keeps running on a
// disposed figure.
void TeamTrainingChar::onDispose() {
    if (clip_) Juggler::main().remove(clip_.get());
    Juggler::main().removeTweens(this);
    BaseSprint::onDispose();
}

// ---- panels ----

std::shared_ptr<TeamTrainingInfo> TeamTrainingInfo::create() {
    auto p = std::make_shared<TeamTrainingInfo>();
    p->setName("field.info");
    p->setTouchable(false);
    UiFactory::creatImage(p.get(), 0, 0, UiFactory::texture("teamTrainingImg_1"));
    UiFactory::creatTextField(p.get(), 20, 16, 300, 34, words(kTextInfoTitle), 26, 0xFFE27A, true);
    const char* pictures[3] = {"teamTrainingImg_10", "teamTrainingImg_8", "teamTrainingImg_9"};
    for (int i = 0; i < 3; ++i) {
        // The three paragraphs start at 66, 176 and 286.
        const double y = 66 + 110.0 * i;
        UiFactory::creatImage(p.get(), 16, y, UiFactory::texture(pictures[i]));
        auto t = UiFactory::creatTextField(p.get(), 108, y - 4, 240, 108, words(kTextInfo[i]), 18, 0xDFE8F5);
        // Text that is too long wraps first and is then shrunk to stay inside its 108 high box.
        t->setWordWrap(true);
        t->setAutoScale(true);
    }
    // The currencies sit on their paragraphs' pictures, clear of the text.
    UiFactory::creatImage(p.get(), 70, 66 + 110 + 54, UiFactory::texture("teamTrainingImg_16"));
    // The third paragraph's picture starts at 286, so this lies 54 below its top.
    UiFactory::creatImage(p.get(), 70, 66 + 220 + 54, UiFactory::texture("teamTrainingImg_15"));
    return p;
}

// A factory rather than a constructor, because the button callbacks are bound to the finished
// shared pointer.
std::shared_ptr<TeamTrainingPlayerInfo> TeamTrainingPlayerInfo::create() {
    auto p = std::make_shared<TeamTrainingPlayerInfo>();
    p->setName("field.trainee");
    UiFactory::creatImage(p.get(), 0, 0, UiFactory::texture("teamTrainingImg_1"));
    // The borrowed card panel is held for the life of this object and disposed of in onDispose().
    p->panel_ = NewPlayerCardPanel::borrow();
    p->panel_->setScale(0.5);
    p->panel_->setPosition(14, 14);
    p->panel_->setTouchable(false);
    p->addChild(p->panel_);
    for (int i = 0; i < 4; ++i) {
        // Rows start at 24, 68, 112 and 156; update() uses the same formula to place the gain.
        const double y = 24 + 44.0 * i;
        UiFactory::creatTextField(p.get(), 176, y, 50, 30, words(kRowTexts[i]), 20, 0xB8C6E0, true);
        // Five-digit values fit whole; a longer one shrinks rather than losing its digits.
        auto value = UiFactory::creatTextField(p.get(), 222, y, 64, 30, "", 20, 0xFFFFFF, true, "right");
        value->setAutoScale(true);
        p->values_[static_cast<std::size_t>(i)] = value;
    }
    p->arrow_ = UiFactory::creatImage(p.get(), 288, 0, UiFactory::texture("teamTrainingImg_11"));
    p->gain_ = UiFactory::creatTextField(p.get(), 306, 0, 52, 30, "", 20, 0x4CE87A, true);
    p->gain_->setAutoScale(true);
    UiFactory::creatImage(p.get(), 180, 206, UiFactory::texture("teamTrainingImg_5"));
    p->time_ = UiFactory::creatTextField(p.get(), 206, 206, 150, 28, words(kTextIdle), 18, 0xFFE27A, true);
    p->time_->setWordWrap(false);
    p->time_->setAutoScale(true);
    const char* textures[4] = {"teamTrainingImg_2", "teamTrainingImg_3", "teamTrainingImg_21", "teamTrainingImg_20"};
    const char* names[4] = {"field.quickFinish", "field.stop", "field.finish", "field.continue"};
    for (int i = 0; i < 4; ++i) {
        // The four buttons share two places: even ones at 24, odd ones at 184. updateTime() shows
        // one pair at a time. The index doubles as the button's id, so the arrays above must keep
        // the order of the button constants.
        auto b = UiFactory::creatButton(p.get(), i % 2 == 0 ? 24 : 184, 274, UiFactory::texture(textures[i]),
                                        ButtonL::Click(p, &TeamTrainingPlayerInfo::onButton), {}, Value(double(i)));
        b->setName(names[i]);
        p->buttons_[static_cast<std::size_t>(i)] = b;
    }
    return p;
}

// Switches the panel to another card and spot. A null card is passed on to the card picture, and
// the other fields keep their last contents.
void TeamTrainingPlayerInfo::update(const FieldCard& card, int spot) {
    card_ = card;
    spot_ = spot;
    panel_->setTeamPlayer(card);
    if (!card) return;
    // Shoot first, to match the captions; this is not the order in which properties are numbered.
    const int values[4] = {card->shoot, card->pass, card->interception, card->save};
    for (int i = 0; i < 4; ++i) values_[static_cast<std::size_t>(i)]->setText(std::to_string(values[i]));
    const int p = TeamTrainingManager::spotProperty(spot);
    // The arrow and the gain are hidden when the spot trains nothing.
    arrow_->setVisible(p >= 0);
    gain_->setVisible(p >= 0);
    if (p >= 0) {
        // Interception is property 1 and stands in row 2, so its gain goes to 24 + 88 = 112.
        const double y = 24 + 44.0 * kRowOfProperty[p];
        arrow_->setY(y + 4);
        gain_->setPosition(306, y);
        // Shows the value the property will reach, not the amount added.
        gain_->setText(std::to_string(card->getTrainingProperty(p) + TeamTrainingManager::gainPreview(*card)));
    }
    updateTime();
}

// Called on selection and then every second, so the buttons change over by themselves when the
// period runs out.
void TeamTrainingPlayerInfo::updateTime() {
    if (!card_) return;
    const double left = card_->finishPracticeTime - static_cast<double>(now());
    const bool running = left > 0;
    time_->setText(running ? LanguageBag::getWords(kTextLeft, {Value(StringUtil::getTimeHMS(toInt64(left)))})
                           : words(kTextEnded));
    // A running period can be bought out or stopped; an ended one can be finished or continued.
    // With exactly 0 left it counts as ended.
    buttons_[QuickFinish]->setVisible(running);
    buttons_[Stop]->setVisible(running);
    buttons_[Finish]->setVisible(!running);
    buttons_[Continue]->setVisible(!running);
}

// Stopping and finishing send the same request. Continuing takes two steps: it finishes the old
// period here, and onContinued() opens the start dialog on the reply.
void TeamTrainingPlayerInfo::onButton(const Value& id) {
    if (!card_) return;
    const Value playerId(double(card_->id));
    switch (id.asInt()) {
        case QuickFinish: gm.teamTrainingManager->quickFinishPrctice(card_); break;
        case Stop:
        case Finish:
            send("PracticeService.finishPrcticeTeamPlayer", TeamTrainingManager::param("playerId", playerId));
            break;
        case Continue:
            // Remembered apart from card_ and spot_, since another card may be selected before the
            // reply arrives.
            pendingId_ = card_->id;
            pendingSpot_ = spot_;
            // Calls the service directly instead of send(), because the next step needs its reply.
            if (NetManager::practiceService)
                NetManager::practiceService->finishPrcticeTeamPlayer(
                    playerId, BaseService::Reply(this, &TeamTrainingPlayerInfo::onContinued));
            break;
        default: break;
    }
}

// Fetches the card again by id; if it has left the squad meanwhile, there is nothing to continue.
void TeamTrainingPlayerInfo::onContinued(const Value& reply) {
    auto card = gm.playerManager->getTeamPlayerById(pendingId_);
    if (!card) return;
    // The new counts must be stored before startTraining(), which compares them with the limit,
    // and before the dialog, which looks up time and price by them.
    const Value& times = reply["rsp"]["practiceTimes"];
    if (times.isArray()) {
        // Bounded on both sides: the card has four counters, and the reply may hold fewer.
        for (std::size_t i = 0; i < 4 && i < times.size(); ++i) card->practiceTimes[i] = times[i].asInt();
    }
    // The start dialog opens only over the field.
    if (!gm.viewManager->isOpenView(UIType::TEAM_TRAINING)) return;
    gm.teamTrainingManager->startTraining(card, pendingSpot_);
}

void TeamTrainingPlayerInfo::onDispose() {
    if (panel_) panel_->dispose();
    BaseSprint::onDispose();
}

// ---- drawer ----

std::vector<FieldCard> TeamTariningSubstituteList::offered(const std::vector<FieldCard>& squad) {
    std::vector<FieldCard> out;
    for (const auto& c : squad) {
        if (!c || c->practicePosition >= 1) continue;
        auto p = c->player();
        if (p && p->type == 2) continue;  // baby cards do not train
        out.push_back(c);
    }
    // Strongest cards come first. The stable sort leaves cards of equal strength in squad order,
    // so they do not change places when the list is rebuilt.
    std::stable_sort(out.begin(), out.end(), [](const FieldCard& a, const FieldCard& b) { return a->cap > b->cap; });
    return out;
}

// Builds the closed drawer. The caller supplies the dim sheet and puts it on the stage, while the
// drawer shows it, hides it and listens to its taps.
std::shared_ptr<TeamTariningSubstituteList> TeamTariningSubstituteList::create(
    Callback<const FieldCard&, const Touch&> drag, std::shared_ptr<Quad> dim) {
    auto d = std::make_shared<TeamTariningSubstituteList>();
    d->setName("field.drawer");
    d->drag_ = std::move(drag);
    d->dim_ = std::move(dim);
    d->dim_->setVisible(false);
    d->dim_->addEventListener(Event::kTouch, EventListener(d, &TeamTariningSubstituteList::onDim));
    d->handle_ = UiFactory::creatButton(d.get(), 520, -40, UiFactory::texture("teamTrainingImg_14"),
                                        ButtonL::Click(d, &TeamTariningSubstituteList::onHandle));
    d->handle_->setName("field.handle");
    d->content_ = std::make_shared<Sprite>();
    // The panel stretches its picture between the rounded corners (the grid is the picture's middle).
    auto panel = UiFactory::creatScale9Image(UiFactory::texture("teamTrainingImg_12"), 20, 20, 80, 80);
    panel->setSize(Core::maxWidth, 260);
    d->content_->addChild(panel);
    // A page's cards stand in the middle of the stage. A squarer window, which shows less of the stage and
    // brings the chat button in over the seventh card, closes them up and moves them left of the button.
    const double card = NewPlayerCardPanel::CARD_W * kBenchScale;
    const double left = Core::leftEdge(kChatGap), right = Core::rightEdge(Game::kSpeakerX - kChatGap);
    // Seven cards have six steps between them. If 860 units are free and a card is 104 wide, the
    // step is (860 - 104) / 6 = 126; with more room it stays at 133.
    const int pitch = toInt(std::min(kBenchPitch, std::floor((right - left - card) / (kBenchCards - 1))));
    const double cards = (kBenchCards - 1) * pitch + card;
    d->list_ = PlayerListSprint::create(1000, 240, pitch, kBenchCards, 1, kBenchScale);
    // The row is centred, moved left if it would pass the right limit, and lastly held at the left
    // limit, which wins when both apply.
    d->list_->setPosition(std::max(left, std::min((Core::maxWidth - cards) / 2, right - cards)), 16);
    d->list_->addMoveFunction(PlayerListSprint::DragOutCallback(d, &TeamTariningSubstituteList::onMove));
    d->content_->addChild(d->list_);
    d->content_->setVisible(false);  // only the handle shows while the drawer is closed
    d->addChild(d->content_);
    d->setY(kClosedY);
    // Paired with the removal in onDispose().
    EventDrive::registerEvent(PlayerManager::UPDATE_Player, EventHandler(d, &TeamTariningSubstituteList::onPlayer));
    d->rebuild();
    return d;
}

// Reads the squad afresh and stays on the page being viewed.
void TeamTariningSubstituteList::rebuild() {
    cards_ = offered(gm.playerManager->teamPlayerList);
    list_->updateDatas(std::vector<PlayerListSprint::Entry>(cards_.begin(), cards_.end()), list_->currentPage());
}

// Any player update rebuilds the list, which is how a card that went to the field leaves the bench
// and one that came back returns.
void TeamTariningSubstituteList::onPlayer(const EventPayload&) {
    rebuild();
}

void TeamTariningSubstituteList::onHandle(const Value&) {
    showOrHide(true);
}

// Flips between open and closed, either sliding for 0.2 seconds or at once.
void TeamTariningSubstituteList::showOrHide(bool slide) {
    open_ = !open_;
    auto& juggler = Juggler::main();
    // A tap during a slide reverses it. The old tween has to go first, or a closing slide's
    // completion would hide the drawer just opened.
    juggler.removeTweens(this);
    handle_->changTexture(UiFactory::texture(open_ ? "teamTrainingImg_13" : "teamTrainingImg_14"));
    if (open_) {
        if (gm.guideManager) gm.guideManager->nextGuide(14);
        dim_->setVisible(true);
        // Made visible before the slide, so that the panel is seen moving in.
        content_->setVisible(true);
        if (slide) {
            juggler.tween(sharedFrom(this), 0.2)->moveTo(x(), kOpenY);
        } else {
            setY(kOpenY);
        }
        return;
    }
    if (!slide) {
        setY(kClosedY);
        dim_->setVisible(false);
        content_->setVisible(false);
        return;
    }
    // The dim sheet and the cards stay visible until the panel has slid out.
    juggler.tween(sharedFrom(this), 0.2)->moveTo(x(), kClosedY).onComplete(Callback<>::bind(this, [this] {
        dim_->setVisible(false);
        content_->setVisible(false);
    }));
}

// Closes without a slide and does nothing to a closed drawer, where a plain toggle would open it.
void TeamTariningSubstituteList::closeNow() {
    if (open_) showOrHide(false);
}

// Reacts to the release of a touch. The open_ test matters during the closing slide, when the
// sheet is still visible and a tap would otherwise open the drawer again.
void TeamTariningSubstituteList::onDim(Event& event) {
    auto* te = dynamic_cast<TouchEvent*>(&event);
    if (te && open_ && te->getTouch(*dim_, TouchPhase::Ended)) showOrHide(true);
}

// Closes the drawer before passing the card on, so the spots are uncovered when the drag begins.
// An empty place in the list starts no drag.
void TeamTariningSubstituteList::onMove(NewPlayerCardPanel& card, const Touch& touch) {
    auto c = card.teamPlayer();
    if (!c) return;
    closeNow();
    if (drag_) drag_(c, touch);
}

// Ends the event registration and any slide, whose completion would otherwise act on a disposed
// drawer.
void TeamTariningSubstituteList::onDispose() {
    EventDrive::removeEvent(PlayerManager::UPDATE_Player, EventHandler(this, &TeamTariningSubstituteList::onPlayer));
    Juggler::main().removeTweens(this);
    if (list_) list_->dispose();
    BaseSprint::onDispose();
}

// ---- pitch ----

std::shared_ptr<TeamTraining> TeamTraining::create(Callback<const FieldCard&, int> select, Callback<> toggleDrawer,
                                                   int grade, int initPositionType) {
    auto t = std::make_shared<TeamTraining>();
    t->setName("field.pitch");
    t->select_ = std::move(select);
    t->toggleDrawer_ = std::move(toggleDrawer);
    // Filled before any figure is placed, so the first figures already draw from the cache.
    TeamTrainingChar::initResource();
    for (int s = 1; s <= 9; ++s) {
        const int openGrade = ConfigCofObj::getTariningOpenLevel(s, initPositionType);
        auto plate = TeamTrainingItem::create(s, openGrade, openGrade <= grade);
        const auto& at = kSpotLayout[static_cast<std::size_t>(s - 1)].plate;
        plate->setPosition(at.x, at.y);
        t->addChild(plate);
        t->plates_[static_cast<std::size_t>(s - 1)] = plate;
        // Only open spots get a tap button; a tap on a locked one passes through to the area
        // behind the pitch.
        if (plate->open) {
            auto tap = ButtonL::create(
                nullptr, ButtonL::Click::bind(t.get(), [raw = t.get(), s](const Value&) { raw->onTapPlate(s); }));
            auto sheet = std::make_shared<Quad>(plate->width(), plate->height(), 0x000000);
            // Practically invisible; the sheet is there to give the button the plate's size as its
            // touch area.
            sheet->setAlpha(0.0001);
            tap->contents().addChild(sheet);
            // Keeps the button from shrinking while pressed.
            tap->setScaleWhenDown(1);
            tap->setName("field.plate" + std::to_string(s));
            tap->setPosition(at.x, at.y);
            t->addChild(tap);
        }
    }
    t->ball_ = TeamTrainingFootBall::create();
    t->ball_->setVisible(false);
    t->addChild(t->ball_);
    EventDrive::registerEvent(PlayerManager::UPDATE_Player, EventHandler(t, &TeamTraining::onPlayer));
    // Comes after the plates and the ball, which place() uses. These cards appear without effect
    // or fade, and each one placed becomes the selected one, so the select callback already runs
    // during creation.
    for (const auto& c : t->gm.playerManager->teamPlayerList)
        if (c && c->practicePosition > 0) t->place(c, false);
    return t;
}

// An occupied spot is selected, an empty one toggles the drawer. A second tap on the selected spot
// does nothing.
void TeamTraining::onTapPlate(int spot) {
    if (spot < 1 || spot > 9) return;
    auto& p = plate(spot);
    if (p.teamPlayer()) {
        if (spot != selected_) selectItem(spot);
    } else if (toggleDrawer_) {
        toggleDrawer_();
    }
}

// A number outside 1 to 9 clears the selection without telling the listener. Otherwise the
// listener hears the result, which may be a different spot from the one asked for.
void TeamTraining::selectItem(int spot) {
    if (selected_ >= 1 && selected_ <= 9) plate(selected_).setSelected(false);
    if (spot < 1 || spot > 9) {
        selected_ = 0;
        return;
    }
    // An empty spot gives way to the lowest occupied one: with cards on 2 and 5, asking for 7
    // selects 2. If all are empty the listener gets a null card.
    int chosen = plate(spot).teamPlayer() ? spot : 0;
    for (int s = 1; s <= 9 && !chosen; ++s)
        if (plate(s).teamPlayer()) chosen = s;
    selected_ = chosen;
    if (chosen) {
        plate(chosen).setSelected(true);
        if (select_) select_(plate(chosen).teamPlayer(), chosen);
    } else if (select_) {
        select_(nullptr, spot);
    }
}

// Expects a point in the pitch's own frame and returns the free open spot under it, or 0. The
// first plate containing the point decides, edges included; an occupied one also shows a message.
int TeamTraining::getTarget(Point p) {
    for (int s = 1; s <= 9; ++s) {
        auto& plate = this->plate(s);
        const Rectangle r{plate.x(), plate.y(), plate.width(), plate.height()};
        if (p.x < r.x || p.x > r.x + r.width || p.y < r.y || p.y > r.y + r.height) continue;
        if (!plate.open) return 0;
        if (plate.teamPlayer()) {
            UpClew::addClew(words(kTextOccupied));
            return 0;
        }
        return s;
    }
    return 0;
}

void TeamTraining::updateTime() {
    // Giving each plate its own card again recalculates its bar and done mark.
    for (auto& p : plates_) p->setTeamPlayer(p->teamPlayer());
}

// Plays a one-time burst that removes itself when finished.
void TeamTraining::effectAt(double x, double y) {
    auto frames = pkdraw::frames("pk_effect_");
    if (frames.empty()) return;
    auto mc = std::make_shared<MovieClip>(std::move(frames), 12);
    mc->setLoop(false);
    mc->setTouchable(false);
    mc->setPosition(x - 80, y - 180);
    mc->setScale(1.5);
    addChild(mc);
    // The callback keeps a plain pointer, because a shared one stored in the clip's own signal
    // would make the clip keep itself alive.
    auto* raw = mc.get();
    mc->onComplete.add(Callback<>::bind(this, [raw] { raw->removeFromParent(true); }));
    mc->play();
}

// Brings plates, figures, selection and ball into line with one card's current spot. It covers
// arrival, a move between spots, a plain update and departure; live adds the burst and the fade.
void TeamTraining::place(const FieldCard& card, bool live) {
    // Compared by id, since an update may bring another object for the same card.
    auto it = std::find_if(figures_.begin(), figures_.end(),
                           [&](const auto& f) { return f->player && f->player->id == card->id; });
    // A card the push took from the squad leaves its spot, wherever it stood.
    const bool gone = card->updateType == DataModules::Team::UPDATETYPE_REMOVE;
    const int spot = gone ? 0 : card->practicePosition;
    if (spot > 9) return;  // no such spot on this field
    if (spot > 0) {
        // A card moved from another spot leaves that one first.
        for (auto& p : plates_)
            if (p->teamPlayer() && p->teamPlayer()->id == card->id && p->id != spot) p->setTeamPlayer(nullptr);
        plate(spot).setTeamPlayer(card);
        std::shared_ptr<TeamTrainingChar> figure;
        const auto& at = kSpotLayout[static_cast<std::size_t>(spot - 1)].figure;
        // A card already on the pitch keeps its figure, which jumps to the new spot without a
        // burst.
        if (it != figures_.end()) {
            figure = *it;
        } else {
            figure = TeamTrainingChar::create();
            figures_.push_back(figure);
            addChildAt(figure, numChildren() - 1);  // under the ball
            if (live) {
                effectAt(at.x, at.y);
                figure->setAlpha(0);
                // Fades in from the zero alpha set above, over 0.9 seconds.
                Juggler::main().tween(figure, 0.9)->fadeTo(1);
            }
        }
        figure->setPosition(at.x, at.y);
        figure->id = spot;
        figure->initChar(card, spot == 1 ? kKeeper : kOutfield);
        // The plate has to hold the card by now, or selectItem() would pass on to another spot.
        selectItem(spot);
        // The first figure gets the ball and starts the passing. Later ones need no start, as
        // step() picks from the whole list each time.
        if (!running_) {
            holder_ = figure;
            ball_->setPosition(at.x, at.y + 10);
            startAnimation();
        }
        return;
    }
    // Most of the work below is for a card leaving the field; one that was not on it needs
    // nothing.
    if (it == figures_.end()) return;
    auto figure = *it;
    // Erased before the ball is handed on, so that the front of the list is a figure that stays.
    // The local pointer keeps this one alive meanwhile.
    figures_.erase(it);
    // Emptied before selectItem(), which can then move the selection to another occupied spot or
    // report that there is none.
    if (figure->id >= 1 && figure->id <= 9) plate(figure->id).setTeamPlayer(nullptr);
    selectItem(figure->id);
    if (holder_ == figure) {
        // A leaving ball holder hands the ball on to a figure that stays.
        holder_ = figures_.empty() ? nullptr : figures_.front();
        if (holder_) ball_->setPosition(holder_->x(), holder_->y() + 10);
    }
    if (figures_.empty()) stopAnimation();
    if (live) {
        effectAt(figure->x(), figure->y());
        // The callback holds the figure until the fade has ended, as the list no longer does.
        Juggler::main().tween(figure, 0.9)->fadeTo(0).onComplete(Callback<>::bind(this, [figure] {
            figure->removeFromParent(true);
        }));
    } else {
        figure->removeFromParent(true);
    }
}

void TeamTraining::onPlayer(const EventPayload& payload) {
    // The pointer form of any_cast gives null for a payload of another type, so such an event is
    // ignored instead of throwing.
    const auto* card = std::any_cast<FieldCard>(&payload);
    if (card && *card) place(*card, true);
}

// The running_ test prevents a second chain of steps beside the first.
void TeamTraining::startAnimation() {
    if (running_ || figures_.empty()) return;
    running_ = true;
    step();
}

// Cancels both the ball's flight and the waiting step, so the chain does not go on by itself.
void TeamTraining::stopAnimation() {
    running_ = false;
    ball_->setVisible(false);
    Juggler::main().removeTweens(ball_.get());
    if (pending_) Juggler::main().remove(pending_.get());
    pending_.reset();
}

// Plays one turn and schedules the next. A random figure is picked: if it already has the ball it
// keeps it for a while, otherwise the ball is passed to it.
void TeamTraining::step() {
    pending_.reset();
    if (!running_ || figures_.empty()) return;
    if (!holder_) holder_ = figures_.front();
    auto& chance = Chance::main();
    // With four figures a draw of 0.6 gives 2.4 and so index 2. The minimum keeps the index valid
    // should a draw reach 1.
    auto picked = figures_[std::min(figures_.size() - 1, static_cast<std::size_t>(chance.uniform() * figures_.size()))];
    double wait = 0;
    if (picked == holder_) {
        // Between 1 and 3 seconds.
        wait = 1 + 2 * chance.uniform();
        // An outfield holder plays "top" while the separate ball is hidden; a keeper simply keeps
        // his pose.
        if (holder_->roleType != kKeeper) {
            holder_->setCurDir(1);
            holder_->setCurAction("top");
            ball_->setVisible(false);
        }
    } else {
        auto passer = holder_;
        passer->setCurDir(CharType::getDir(passer->x(), passer->y(), picked->x(), picked->y()));
        passer->setCurAction("shoot");
        // The receiver becomes the holder as soon as the pass starts, so the next step begins from
        // him.
        holder_ = picked;
        picked->setCurDir(CharType::getDir(picked->x(), picked->y(), passer->x(), passer->y()));
        Point target{picked->x(), picked->y()};
        // Half of the passes to spot 1 go to the goal point instead of to the figure.
        if (picked->id == 1 && chance.uniform() < 0.5) target = kGoalPoint;
        const double dx = target.x - passer->x(), dy = target.y - passer->y();
        // A pass of 200 units takes 0.5 seconds; one of 600 would take 1.5 and is held to 0.8.
        const double r = std::min(std::trunc(std::sqrt(dx * dx + dy * dy)) / kBallSpeed, kMaxFlight);
        ball_->setVisible(true);
        ball_->setPosition(passer->x(), passer->y() + 10);
        Juggler::main().tween(ball_, r)->moveTo(target.x, target.y + 10).setDelay(0.1);
        // The ball leaves after 0.1 and arrives at r + 0.1, which leaves 0.2 seconds before the
        // next step.
        wait = r + 0.3;
        if (picked->roleType == kKeeper) {
            // Held weakly, because the keeper can leave the field before the delayed call runs.
            std::weak_ptr<TeamTrainingChar> keeper = picked;
            auto save = Callback<>::bind(this, [keeper] {
                if (auto k = keeper.lock()) k->setCurAction("save");
            });
            // The save starts 0.2 seconds before the ball arrives: for r = 0.4 the wait is 0.7,
            // the save comes at 0.3 and the ball at 0.5. With a flight of 0.2 or less it starts at
            // once.
            if (wait > 0.5) {
                Juggler::main().delayCall(save, wait - 0.4);
            } else {
                save();
            }
        }
    }
    // Kept so that stopAnimation() can cancel it.
    pending_ = Juggler::main().delayCall(Callback<>(this, &TeamTraining::step), wait);
}

// The animation stops first, while the ball it touches still exists.
void TeamTraining::onDispose() {
    stopAnimation();
    EventDrive::removeEvent(PlayerManager::UPDATE_Player, EventHandler(this, &TeamTraining::onPlayer));
    BaseSprint::onDispose();
}

// ---- screen ----

TeamTrainingView::TeamTrainingView() : BaseView(UIType::TEAM_TRAINING) {
    setName("field");
    addAtlas("newCard");
    addAtlas("viewBg13Resource");
    addAtlas("TeamTrainingResource");
    // The figures, the ball and the name plates are the match's own pictures.
    addAtlas("pkRole1");
    addAtlas("pkResource1");
    isDestroyAts = true;
}

void TeamTrainingView::initView() {
    // Remembered for the back button, which hands it to closeBtnHandler().
    lastView_ = gm.viewManager->lastOpenViewId;
    auto bg = UiFactory::creatImage(this, 0, 0, UiFactory::texture("viewBg13"), false, 1136, 640);
    bg->setBlendMode(BlendMode::None);
    // Below the club bar, above the left panels: the bar covers the top of the stage.
    UiFactory::creatImage(this, Core::leftEdge(kPanelX), 72, UiFactory::texture("teamTrainingImg_4"));
    UiFactory::creatTextField(this, Core::leftEdge(kPanelX), 73, 296, 40, words(kTextTitle), 26, 0xFFFFFF, true,
                              "center");
    const auto& team = *gm.playerManager->team;
    for (int s = 1; s <= 9; ++s)
        if (TeamTrainingManager::spotOpen(s, team.grade, team.initPositionType)) ++openSpots_;
    const std::string plates[2] = {words(kTextStrength) + " " + std::to_string(team.cap),
                                   words(kTextOpenSpots) + " " + std::to_string(openSpots_) + " / 9"};
    // The two plates keep to the window's right edge.
    for (int i = 0; i < 2; ++i) {
        const double x = Core::rightEdge(740 + 190.0 * i);
        auto plateBg = UiFactory::creatImage(this, x, 64, UiFactory::texture("teamTrainingImg_17"));
        // Records the lowest edge of the two plates; placePitch() keeps the figures' names below
        // it.
        fieldTop_ = std::max(fieldTop_, plateBg->y() + plateBg->height());
        auto t = UiFactory::creatTextField(this, x + 8, 72, 170, 28, plates[i], 19, 0xFFFFFF, true, "center");
        t->setName(i == 0 ? "field.strength" : "field.openSpots");
    }
    addChild(TeamInfoFace::getInstance());
    auto back = UiFactory::creatButton(this, Core::leftEdge(20), 556, UiFactory::texture("funBtn_back2_up"),
                                       ButtonL::Click(this, &TeamTrainingView::onBack));
    back->setName("field.back");
    auto main = UiFactory::creatButton(this, Core::leftEdge(116), 556, UiFactory::texture("funBtn_main"),
                                       ButtonL::Click(this, &TeamTrainingView::onMain));
    main->setName("field.main");

    // Created before the drawer, which hides it at once and listens to it.
    dim_ = std::make_shared<Quad>(1136, 640, 0x000000);
    dim_->setAlpha(0.5);
    drawer_ = TeamTariningSubstituteList::create(
        Callback<const FieldCard&, const Touch&>(this, &TeamTrainingView::startDrag), dim_);
    // Added before the panels and the pitch, so it lies behind them and receives only the taps
    // that they let through.
    auto area = ButtonL::create(nullptr, ButtonL::Click(this, &TeamTrainingView::onPitchTap));
    auto sheet = std::make_shared<Quad>(700, 450, 0x000000);
    sheet->setAlpha(0.0001);
    area->contents().addChild(sheet);
    area->setScaleWhenDown(1);
    area->setName("field.pitchArea");
    addChild(area);
    // The batch buttons stand down the middle of the left panels' column, each caption on one line.
    batch_ = std::make_shared<Sprite>();
    batch_->setName("field.batch");
    // The origin is the middle of the column, so buttons start at -50 and captions span -180 to
    // 180.
    batch_->setPosition(Core::leftEdge(kPanelX + kPanelWidth / 2), 0);
    const struct {
        const char* texture;
        const char* caption;
        const char* name;
    } kBatch[3] = {{"teamTrainingImg_25", "继续训练场上已完成的球员", "field.goOn"},
                   {"teamTrainingImg_23", "完成场上训练结束的球员", "field.over"},
                   {"teamTrainingImg_24", "快速完成场上所有球员", "field.fastOver"}};
    for (int i = 0; i < 3; ++i) {
        // The buttons stand at 120, 260 and 400; the index is the id that akeyHandler() switches
        // on.
        const double y = 120 + 140.0 * i;
        auto b = UiFactory::creatButton(batch_.get(), -50, y, UiFactory::texture(kBatch[i].texture),
                                        ButtonL::Click(this, &TeamTrainingView::akeyHandler), {}, Value(double(i)));
        b->setName(kBatch[i].name);
        UiFactory::creatTextField(batch_.get(), -kPanelWidth / 2, y + 92, kPanelWidth, 28, kBatch[i].caption, 18,
                                  0xFFFFFF, true, "center");
    }
    batch_->setVisible(false);
    addChild(batch_);
    general_ = TeamTrainingInfo::create();
    // The general panel and the trainee panel share this place, so at most one of them may be
    // visible.
    general_->setPosition(Core::leftEdge(kPanelX), 120);
    addChild(general_);
    trainee_ = TeamTrainingPlayerInfo::create();
    trainee_->setPosition(Core::leftEdge(kPanelX), 120);
    trainee_->setVisible(false);
    addChild(trainee_);
    // The three left-hand groups must exist by now: placing the cards already on the field calls
    // onSelect(), which shows and hides them.
    pitch_ = TeamTraining::create(Callback<const FieldCard&, int>(this, &TeamTrainingView::onSelect),
                                  Callback<>(this, &TeamTrainingView::toggleDrawer), team.grade, team.initPositionType);
    addChild(pitch_);
    // Measures the finished panels and plates, so it follows their creation.
    placePitch(*area);
    // The order makes the layers: the dim sheet covers the pitch and the panels, and the drawer
    // lies above the sheet.
    addChild(dim_);
    addChild(drawer_);
    // Opening the field counts as having seen the completed periods.
    gm.teamTrainingManager->isShowTrainingCompleted = false;
    // Removed again in close().
    EventDrive::registerEvent("timer_second", EventHandler(this, &TeamTrainingView::onSecond));
}

// The left panels keep to the window's left edge, and the pitch keeps clear of them and inside the window's
// right edge: it moves right as far as the panels need and, where a squarer window leaves it less room than
// it spans, is drawn smaller about its middle. Its spots, figures and goal keep their design places in the
// pitch's own frame, and the touch area over it goes with it.
void TeamTrainingView::placePitch(DisplayObject& area) {
    // What the pitch draws on: its plates, and the goal beside spot 1, where that figure's name plate ends too.
    double left = kGoalPoint.x, right = kGoalPoint.x, top = kGoalPoint.y, bottom = kGoalPoint.y;
    // Widens the bounds from the goal point to take in all nine plates, locked ones too.
    for (int s = 1; s <= 9; ++s) {
        const auto& plate = pitch_->plate(s);
        left = std::min(left, plate.x());
        right = std::max(right, plate.x() + plate.width());
        top = std::min(top, plate.y());
        bottom = std::max(bottom, plate.y() + plate.height());
    }
    // The wider of the two panels decides. One that is 360 wide at 60 puts this limit at 60 + 360
    // + 16 = 436.
    const double from = general_->x() + std::max(general_->width(), trainee_->width()) + kPitchGap;
    const double to = Core::rightEdge(Core::maxWidth) - kPitchGap;
    // With 600 units of room for a span of 750 the scale is 0.8. The pitch is not enlarged beyond
    // its design size, nor drawn below half of it.
    const double scale = std::clamp((to - from) / (right - left), 0.5, 1.0);
    // The name plates over the top row's figures stay below the club bar and the two plates under it.
    double namesTop = bottom;
    // Finds the highest name plate in the pitch's own frame.
    for (const auto& spot : kSpotLayout) namesTop = std::min(namesTop, spot.figure.y + kNameRise);
    // Brings the scaled left bound to the limit: 436 - 400 × 1 moves the pitch by 36. Where it is
    // clear of the panels anyway the result would be negative, and it stays at 0.
    const double x = std::max(0.0, from - left * scale);
    // The first term keeps the vertical middle in place: for a middle of 350 at scale 0.8 the
    // shift is 70, and 70 + 280 = 350. The second pushes the pitch further down when the top names
    // would reach the plates above.
    const double y = std::max((top + bottom) / 2 * (1 - scale), fieldTop_ + kNameGap - namesTop * scale);
    pitch_->setScale(scale);
    pitch_->setPosition(x, y);
    // Takes the same scale and origin as the pitch, so the touch area goes on covering the same
    // part of it.
    area.setScale(scale);
    area.setPosition(x + kPitchAreaX * scale, y + kPitchAreaY * scale);
}

// Answers the pitch's selection: a card brings up the trainee panel, a null card the general one.
// The batch buttons go away in both cases.
void TeamTrainingView::onSelect(const FieldCard& card, int spot) {
    if (card) {
        batch_->setVisible(false);
        general_->setVisible(false);
        trainee_->update(card, spot);
        trainee_->setVisible(true);
        gm.teamTrainingManager->currentId = spot;
        return;
    }
    batch_->setVisible(false);
    trainee_->setVisible(false);
    general_->setVisible(true);
}

void TeamTrainingView::onPitchTap(const Value&) {
    general_->setVisible(false);
    trainee_->setVisible(false);
    batch_->setVisible(true);
    // Spot 0 clears the selection without calling onSelect(), so the batch buttons just shown stay
    // visible.
    pitch_->selectItem(0);
}

void TeamTrainingView::toggleDrawer() {
    drawer_->showOrHide(true);
}

// The ids follow the order in which initView() lists the buttons.
void TeamTrainingView::akeyHandler(const Value& id) {
    auto& rules = *gm.teamTrainingManager;
    switch (id.asInt()) {
        case 0: rules.akeyGoOn(); break;
        case 1: rules.akeyOver(); break;
        default: rules.akeyFastOver(); break;
    }
}

void TeamTrainingView::onSecond(const EventPayload&) {
    pitch_->updateTime();
    // A hidden panel is skipped; update() refreshes the time itself when the panel is shown again.
    if (trainee_->visible()) trainee_->updateTime();
}

// Puts a figure of the card under the finger. Any earlier drag is ended first, so there is one
// figure and one listener at a time.
void TeamTrainingView::startDrag(const FieldCard& card, const Touch& touch) {
    endDrag();
    dragCard_ = card;
    dragFigure_ = TeamTrainingChar::create();
    dragFigure_->initChar(card, kOutfield);
    dragFigure_->setScale(pitch_->scaleX());  // as large as the figures on the pitch
    const auto at = globalToLocal({touch.globalX, touch.globalY});
    dragFigure_->setPosition(at.x, at.y);
    addChild(dragFigure_);
    // The listener sits on the stage because the drawer with the touched card has just closed and
    // the finger may go anywhere.
    if (auto* s = stage()) {
        s->addEventListener(Event::kTouch, EventListener(this, &TeamTrainingView::onStageTouch));
        stageListening_ = true;
    }
}

// Moves the figure with the touch, and on release asks the pitch for the spot underneath.
void TeamTrainingView::onStageTouch(Event& event) {
    auto* te = dynamic_cast<TouchEvent*>(&event);
    if (!te || !dragFigure_ || !stage()) return;
    const Touch* t = te->getTouch(*stage());
    if (!t) return;
    const auto at = globalToLocal({t->globalX, t->globalY});
    dragFigure_->setPosition(at.x, at.y);
    if (t->phase != TouchPhase::Ended) return;
    // Copied first, because endDrag() clears dragCard_.
    auto card = dragCard_;
    endDrag();
    // An update during the drag may already have put the card on the field, and then the drop is
    // ignored.
    if (!card || card->practicePosition > 0) return;
    // The point is converted into the pitch's frame, which may be shifted and scaled, before it is
    // compared with the plates.
    const int spot = pitch_->getTarget(pitch_->globalToLocal({t->globalX, t->globalY}));
    if (spot > 0) gm.teamTrainingManager->startTraining(card, spot);
}

// Can be called with no drag under way: each part is tested or harmless when already cleared.
void TeamTrainingView::endDrag() {
    if (stageListening_ && stage())
        stage()->removeEventListener(Event::kTouch, EventListener(this, &TeamTrainingView::onStageTouch));
    stageListening_ = false;
    if (dragFigure_) dragFigure_->removeFromParent(true);
    dragFigure_.reset();
    dragCard_.reset();
}

void TeamTrainingView::onBack(const Value&) {
    closeBtnHandler(lastView_);
}

void TeamTrainingView::onMain(const Value&) {
    gm.viewManager->openView(UIType::MAIN_FACE);
}

// The drag ends before the base class closes the view, since removing the listener needs the
// stage. The frame cache is emptied last, after the view has closed.
void TeamTrainingView::close() {
    EventDrive::removeEvent("timer_second", EventHandler(this, &TeamTrainingView::onSecond));
    endDrag();
    BaseView::close();
    TeamTrainingChar::destroyTexture();
}

}  // namespace dugout
