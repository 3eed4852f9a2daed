/*
 * Runs the coach screen: a pager with one page per coach, each a figure beside an info or a hire
 * panel, and the banner played after a level-up. initView() asks for the coaches and waits for one
 * list event, on which onFirstList() fills the pager; from then on the pages follow the list
 * themselves. The panels only report button ids, and CoachItem::btnClickHandler() acts on them for
 * both, so the two panels' ids must not overlap. The banner is hung on gm.word, outside this view,
 * so close() has to take it down.
 */
#include "game/modules/view/coach/CoachView.h"

#include <algorithm>
#include <cmath>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/coach/CoachAddExpView.h"
#include "game/modules/view/coach/CoachUpLevel.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/BarL.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "services/CoachService.h"

namespace dugout {

namespace {
constexpr std::int64_t kTextAttack = 50000219, kTextOrganize = 50000220, kTextDefend = 50000221;
constexpr std::int64_t kTextMorale = 50000222, kTextNotHired = 102350, kTextLevel = 102355, kTextTop = 50000223;
constexpr std::int64_t kTextConditions = 102303, kTextHire = 102305, kTextUse = 102358, kTextBoost = 102356;
constexpr std::int64_t kTextAddExp = 102357, kTextLevelUp = 102359, kTextTask = 102300, kTextNotDone = 21600015;
constexpr std::int64_t kTextBack = 102306, kTextGo = 21600016;
constexpr std::int64_t kKindTexts[2] = {102307, 102304};
constexpr std::uint32_t kHigh = 0xCF0000, kGrey = 0x676767, kRed = 0xFF0000;
// Serves the pager and the clear sheet of each page alike, so the sheet that catches swipes keeps
// in step with the pager.
constexpr double kPageGap = 900;
// The four banner arrays run in parallel: entry i of each belongs to the same letter.
const char* const kBanner[4] = {"playerUpfont5", "playerUpfont6", "playerUpfont3", "playerUpfont4"};
constexpr double kStripX[4] = {340, 445, 548, 652};
// Each is kStripX plus 70, just as the letters' y of 319 is the strip pictures' 249 plus 70: a
// letter is placed by its centre, a strip picture by its corner.
constexpr double kLetterX[4] = {410, 515, 618, 722};
// A letter takes 0.2 s to land, so the last, starting at 580 ms, is down at 780 ms, just before
// all of them fade at 800 ms.
constexpr int kLetterDelayMs[4] = {0, 180, 380, 580};

std::string words(std::int64_t id) {
    return LanguageBag::getWords(id);
}

// A rating in tenths of a percent, as "12.5%".
std::string percent(int tenths) {
    // 125 splits into 12 and 5 and gives 12.5%; 120 has no rest and gives 12%. The abs keeps a
    // minus sign from turning up after the point.
    const int whole = tenths / 10, part = std::abs(tenths % 10);
    return std::to_string(whole) + (part ? "." + std::to_string(part) : "") + "%";
}

std::shared_ptr<ButtonL> wideButton(DisplayObjectContainer* parent, double x, double y, const std::string& label,
                                    ButtonL::Click click, int id) {
    auto b = UiFactory::creatButton(parent, x, y, UiFactory::texture("coachBtn"), std::move(click), label,
                                    Value(double(id)), 0xFFFFFF, 26);
    return b;
}
}  // namespace

CoachTexts CoachTexts::of(int coachId) {
    CoachTexts t;
    // An id out of range gives empty texts, and the panels then fall back on the coach's own name.
    if (coachId < 1 || coachId > coach::Coach::COACH_COUNT) return t;
    const auto i = static_cast<std::size_t>(coachId - 1);
    // Ids 1 to 3 take the first kind text, the rest the second.
    t.kind = words(kKindTexts[coachId <= 3 ? 0 : 1]);
    if (i < coach::Coach::coachInfos.size()) t.name = coach::Coach::coachInfos[i].coachName;
    // Columns 0 and 3 are read, so a shorter row is passed over and the task stays empty.
    if (i < coach::Coach::taskArr.size() && coach::Coach::taskArr[i].size() >= 4) {
        t.hireTask = coach::Coach::taskArr[i][0];
        // atoi gives 0 for a text that doesn't begin with a number.
        t.hireStage = std::atoi(coach::Coach::taskArr[i][3].c_str());
    }
    return t;
}

// ---- info panel ----

std::shared_ptr<CoachInfo> CoachInfo::create(Callback<int> click) {
    auto p = std::make_shared<CoachInfo>();
    p->click_ = std::move(click);
    UiFactory::creatImage(p.get(), 0, 0, UiFactory::texture("coachInfoBg"));
    p->kind_ = UiFactory::creatTextField(p.get(), 30, 24, 200, 30, "", 22, 0xFFD34D, true);
    p->name_ = UiFactory::creatTextField(p.get(), 30, 58, 400, 44, "", 36, 0xFFFFFF, true);
    p->level_ = UiFactory::creatTextField(p.get(), 30, 110, 400, 30, "", 24, 0xFFE27A, true);
    // Lies in the same place as the level line; update() shows the one or the other.
    p->notHired_ = UiFactory::creatTextField(p.get(), 30, 110, 400, 30, words(kTextNotHired), 24, 0xB8C6E0, true);
    p->bar_ = std::make_shared<BarL>(UiFactory::texture("coachBarBg"), UiFactory::texture("coachBar"), 360, 2, 2);
    p->bar_->setPosition(30, 146);
    p->addChild(p->bar_);
    p->barText_ = UiFactory::creatTextField(p.get(), 30, 146, 364, 24, "", 18, 0xFFFFFF, true, "center");
    for (int i = 0; i < 3; ++i) {
        p->ratings_.push_back(UiFactory::creatTextField(p.get(), 30, 188 + 40.0 * i, 400, 32, "", 24, kGrey, true));
    }
    p->morale_ = UiFactory::creatTextField(p.get(), 30, 308, 400, 32, "", 24, 0xDFE8F5, true);
    const struct {
        Button id;
        double x;
        std::int64_t text;
        const char* name;
    } kButtons[] = {
        {Conditions, 170, kTextConditions, "coach.conditions"},
        {Hire, 330, kTextHire, "coach.hire"},
        {Use, 330, kTextUse, "coach.use"},
        {Boost, 10, kTextBoost, "coach.boost"},
        {AddExp, 170, kTextAddExp, "coach.addExp"},
        {LevelUp, 170, kTextLevelUp, "coach.levelUp"},
    };
    // Buttons are stored in the order of the table and button() finds one at its id less one, so
    // the rows must follow the ids, the first being 1.
    for (const auto& b : kButtons) {
        auto btn = wideButton(p.get(), b.x, 360, words(b.text), ButtonL::Click(p, &CoachInfo::onButton), b.id);
        btn->setName(b.name);
        p->buttons_.push_back(btn);
    }
    return p;
}

ButtonL* CoachInfo::button(Button b) const {
    return buttons_[static_cast<std::size_t>(b - 1)].get();
}

bool CoachInfo::barShown() const {
    return bar_->visible();
}

// Gives the index of the best rating, 0 for attack, 1 for organize, 2 for defend. The earlier one
// wins a tie: 300, 500, 500 gives 1.
int CoachInfo::highest(const coach::Coach& c) {
    const int values[3] = {c.attack, c.organize, c.defend};
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (values[i] > values[best]) best = i;
    return best;
}

void CoachInfo::update(const coach::Coach& c) {
    const auto texts = CoachTexts::of(c.coachId);
    kind_->setText(texts.kind);
    name_->setText(texts.name.empty() ? c.name : texts.name);
    const int values[3] = {c.attack, c.organize, c.defend};
    const std::int64_t labels[3] = {kTextAttack, kTextOrganize, kTextDefend};
    const int best = highest(c);
    for (int i = 0; i < 3; ++i) {
        // The ratings are in tenths of a percent, so 125 is shown as 12.5%.
        ratings_[static_cast<std::size_t>(i)]->setText(LanguageBag::getWords(labels[i], {Value(percent(values[i]))}));
        ratings_[static_cast<std::size_t>(i)]->setColor(i == best ? kHigh : kGrey);
    }
    morale_->setText(LanguageBag::getWords(kTextMorale, {Value(double(c.morale))}));
    const bool hired = c.status != coach::Coach::STATUS_UNEMPLOY;
    notHired_->setVisible(!hired);
    level_->setVisible(hired);
    // A maxExp of 0 or less stands for the top level: an extra text follows the grade, and the bar
    // is hidden below.
    level_->setText(words(kTextLevel) + std::to_string(c.grade) + (c.maxExp <= 0 ? words(kTextTop) : ""));
    const bool bar = hired && c.maxExp > 0;
    bar_->setVisible(bar);
    barText_->setVisible(bar);
    if (bar) {
        bar_->update(c.exp, c.maxExp, false);
        barText_->setText(std::to_string(c.exp) + "/" + std::to_string(c.maxExp));
    }
    const bool inUse = c.status == coach::Coach::STATUS_USEING;
    // At the top level, with maxExp 0, this is true as well. The level-up button is then shown but
    // disabled, and the one for adding experience is hidden.
    const bool full = c.exp >= c.maxExp;
    // Some buttons share a place, so their conditions must exclude each other: Hire and Use both
    // stand at 330, and Conditions, AddExp and LevelUp all at 170. Not hired shows the first of
    // each group; hired shows Use and, by full, either AddExp or LevelUp.
    auto set = [this](Button b, bool shown, bool enabled) {
        auto* btn = button(b);
        btn->setVisible(shown);
        btn->setEnabled(enabled);
        btn->setAlpha(enabled ? 1 : 0.5);
    };
    set(Conditions, !hired, true);
    set(Hire, !hired, !c.taskStatus.empty() && c.taskStatus[0] == 1);
    set(Use, hired, c.status == coach::Coach::STATUS_UNUSE);
    set(Boost, hired && inUse, true);
    set(AddExp, hired && !full, true);
    set(LevelUp, hired && full, c.maxExp > 0);
}

void CoachInfo::onButton(const Value& id) {
    if (click_) click_(id.asInt());
}

void CoachInfo::onDispose() {
    BaseSprint::onDispose();
}

// ---- hire panel ----

std::shared_ptr<CoachHire> CoachHire::create(Callback<int> click) {
    auto p = std::make_shared<CoachHire>();
    p->click_ = std::move(click);
    UiFactory::creatImage(p.get(), 0, 0, UiFactory::texture("coachInfoBg"));
    p->kind_ = UiFactory::creatTextField(p.get(), 30, 24, 200, 30, "", 22, 0xFFD34D, true);
    p->name_ = UiFactory::creatTextField(p.get(), 30, 58, 400, 44, "", 36, 0xFFFFFF, true);
    UiFactory::creatTextField(p.get(), 30, 120, 400, 32, words(kTextConditions), 26, 0xFFE27A, true);
    p->task_ = UiFactory::creatTextField(p.get(), 30, 170, 340, 90, "", 22, 0xDFE8F5);
    p->task_->setWordWrap(true);
    // The tick and the text below overlap; update() shows one of them.
    p->yes_ = UiFactory::creatImage(p.get(), 380, 168, UiFactory::texture("yesImg"));
    p->notDone_ = UiFactory::creatTextField(p.get(), 370, 170, 90, 30, words(kTextNotDone), 22, kRed, true);
    auto back =
        wideButton(p.get(), 10, 360, words(kTextBack), ButtonL::Click(p, &CoachHire::onButton), CoachHire::Back);
    back->setName("coach.hireBack");
    // One button with two meanings: its label is set in update(), and the page asks taskDone()
    // when it is pressed.
    p->action_ = wideButton(p.get(), 330, 360, " ", ButtonL::Click(p, &CoachHire::onButton), CoachHire::Act);
    p->action_->setName("coach.hireAct");
    return p;
}

void CoachHire::update(const coach::Coach& c) {
    const auto texts = CoachTexts::of(c.coachId);
    coachId = c.coachId;
    // Kept for the page, which opens this stage when the task is not yet done.
    hireStage = texts.hireStage;
    kind_->setText(texts.kind);
    name_->setText(texts.name.empty() ? c.name : texts.name);
    task_->setText(words(kTextTask) + texts.hireTask);
    // An empty status list counts as not done, and only the first entry is looked at.
    done_ = !c.taskStatus.empty() && c.taskStatus[0] == 1;
    yes_->setVisible(done_);
    notDone_->setVisible(!done_);
    action_->setText(words(done_ ? kTextHire : kTextGo));
}

void CoachHire::onButton(const Value& id) {
    if (click_) click_(id.asInt());
}

void CoachHire::onDispose() {
    BaseSprint::onDispose();
}

// ---- page ----

CoachItem::CoachItem() = default;

void CoachItem::build() {
    // update() calls this every time, but the panels are built once, with the first coach the page
    // gets.
    if (info_) return;
    // A clear sheet over the page, so that a swipe anywhere on it turns the page.
    UiFactory::creatQuad(this, 0, 0, kPageGap, 480, 0.0001, 0x000000, true);
    figure_ = ImageL::getInstance();
    figure_->setPosition(40, 40);
    figure_->setTouchable(false);
    addChild(figure_);
    info_ = CoachInfo::create(Callback<int>(this, &CoachItem::btnClickHandler));
    info_->setPosition(400, 20);
    addChild(info_);
    // Takes the same place and the same handler as the info panel, of which it is the other side.
    hire_ = CoachHire::create(Callback<int>(this, &CoachItem::btnClickHandler));
    hire_->setPosition(400, 20);
    hire_->setVisible(false);
    addChild(hire_);
}

void CoachItem::update(const std::any& value) {
    // The page data must hold exactly a CoachPtr, which onFirstList() puts there. Another type or
    // a null pointer leaves the page as it was.
    const auto* c = std::any_cast<CoachPtr>(&value);
    if (!c || !*c) return;
    build();
    coach_ = *c;
    // A page given another coach later keeps its one registration, since the handler reads coach_
    // when it is called.
    if (!listening_) {
        // Each page follows the coach list from its first coach until it is disposed.
        EventDrive::registerEvent(PlayerManager::UPDATE_CURCOACH_LIST, EventHandler(this, &CoachItem::onList));
        listening_ = true;
    }
    setName("coach" + std::to_string(coach_->coachId));
    figure_->updateTextureByUrl(PictureName::url(PictureName::coachFigure(coach_->coachId)));
    show(coach_);
}

// Fills both panels and turns back to the info panel, so a coach list arriving while the hire
// panel is open closes that panel.
void CoachItem::show(const CoachPtr& c) {
    info_->update(*c);
    hire_->update(*c);
    info_->setVisible(true);
    hire_->setVisible(false);
}

void CoachItem::onList(const EventPayload&) {
    if (!coach_) return;
    // The list may bring a new object for the same coach, so he is matched by id. If he is not in
    // it, the coach already held is drawn again.
    for (const auto& c : gm.playerManager->coachList) {
        if (c && c->coachId == coach_->coachId) coach_ = c;
    }
    show(coach_);
}

// Handles the buttons of both panels. Hiring and choosing a coach only send the request; the page
// changes when the next coach list arrives.
void CoachItem::btnClickHandler(int id) {
    if (!coach_) return;
    auto& views = *gm.viewManager;
    auto* service = NetManager::coachService.get();
    switch (id) {
        case CoachInfo::Conditions:
            if (gm.guideManager) gm.guideManager->destroy();
            info_->setVisible(false);
            hire_->setVisible(true);
            break;
        case CoachInfo::Hire:
            if (gm.guideManager) gm.guideManager->destroy();
            if (service) service->sign(Value(double(coach_->coachId)));
            break;
        case CoachInfo::Use:
            if (service) service->changeCoach(Value(double(coach_->coachId)));
            break;
        case CoachInfo::Boost: views.openView(UIType::AddMorale, false); break;
        case CoachInfo::AddExp:
            // The dialog has to be opened first: it registers for the event in open(), and an
            // event sent earlier would find no listener.
            views.openView(UIType::COACHADDEXP_VIEW, false);
            EventDrive::doEvent(CoachAddExpView::COACHADDEXP, coach_);
            break;
        case CoachInfo::LevelUp:
            // Set before the view opens, because CoachUpLevel reads it while building.
            gm.playerManager->levelUpCoach = coach_;
            views.openView(UIType::COACH_LEVELUP, false);
            break;
        case CoachHire::Back:
            hire_->setVisible(false);
            info_->setVisible(true);
            break;
        case CoachHire::Act:
            // The same button hires the coach when the task is done and otherwise leads to the
            // task's stage.
            if (hire_->taskDone()) {
                if (service) service->sign(Value(double(coach_->coachId)));
            } else if (gm.circuitManager) {
                gm.circuitManager->inCircuitById(hire_->hireStage);
            }
            break;
        default: break;
    }
}

void CoachItem::onDispose() {
    // Only a page that has received a coach has registered a handler.
    if (listening_)
        EventDrive::removeEvent(PlayerManager::UPDATE_CURCOACH_LIST, EventHandler(this, &CoachItem::onList));
    listening_ = false;
    if (figure_) figure_->clear();
    PageBaseItem::onDispose();
}

// ---- banner letter ----

std::shared_ptr<FontMc> FontMc::create(const std::string& texture) {
    auto f = std::make_shared<FontMc>();
    f->setTouchable(false);
    f->image_ = UiFactory::creatImage(f.get(), 0, 0, UiFactory::texture(texture));
    // Pivoted at its centre, so the letter grows and shrinks about its middle instead of its
    // corner.
    f->image_->setPivot(f->image_->width() / 2, f->image_->height() / 2);
    // Hidden until play1(), as the letters are made together but start one after another.
    f->setVisible(false);
    return f;
}

// Throws the letter in: it starts at six times its size, 70 to the right and 200 below its place,
// and lands at double size in 0.2 s.
void FontMc::play1() {
    setVisible(true);
    // The resting place is read before the image is moved. A second call during the flight would
    // take a point on the way for it.
    const double x = image_->x(), y = image_->y();
    image_->setScale(6);
    image_->setAlpha(0.6);
    image_->setPosition(x + 70, y + 200);
    auto t = Juggler::main().tween(image_, 0.2);
    t->scaleTo(2).fadeTo(1).moveTo(x, y);
}

// Swells the letter from double to triple size while it fades out. The sprite itself stays until
// clearCelebration() removes it.
void FontMc::play2() {
    auto t = Juggler::main().tween(image_, 0.3);
    t->scaleTo(3).fadeTo(0);
}

void FontMc::onDispose() {
    // The tweens run on the image and not on this sprite, so they have to be removed by the image.
    if (image_) Juggler::main().removeTweens(image_.get());
    Sprite::onDispose();
}

// ---- screen ----

CoachView::CoachView() : BaseView(UIType::COACH) {
    setName("coach");
    addAtlas("coachResource");
    isDestroyAts = true;
}

void CoachView::initView() {
    auto bg = UiFactory::creatImage(this, 0, 0, UiFactory::texture("coachBg"), false, 1136, 640);
    // Nothing needs to show through a background that fills the stage, so it is drawn without
    // blending.
    bg->setBlendMode(BlendMode::None);
    pager_ = PageSprint::create<CoachItem>(kPageGap, 480, static_cast<int>(kPageGap));
    pager_->setPosition(118, 80);
    pager_->setName("coach.pager");
    addChild(pager_);
    auto back = UiFactory::creatButton(this, Core::leftEdge(20), 556, UiFactory::texture("funBtn_back2_up"),
                                       ButtonL::Click(this, &CoachView::onBack));
    back->setName("coach.back");
    auto main = UiFactory::creatButton(this, Core::rightEdge(1036), 556, UiFactory::texture("funBtn_main"),
                                       ButtonL::Click(this, &CoachView::onMain));
    main->setName("coach.main");
    addChild(TeamInfoFace::getInstance());
    // Registered before the coaches are asked for at the end, so that the list they come in is not
    // missed.
    EventDrive::registerEvent(PlayerManager::UPDATE_CURCOACH_LIST, EventHandler(this, &CoachView::onFirstList));
    listening_ = true;
    EventDrive::registerEvent(CoachUpLevel::SHOW_COACH_UP_EFFECT, EventHandler(this, &CoachView::onUpEffect));
    if (NetManager::coachService) NetManager::coachService->getCoach();
}

CoachItem* CoachView::page() const {
    return dynamic_cast<CoachItem*>(pager_->itemOfPage(pager_->currentPage()));
}

void CoachView::onFirstList(const EventPayload&) {
    // Fills the pager once only: doing it on later lists too would turn the player back to the
    // current coach's page after every change.
    EventDrive::removeEvent(PlayerManager::UPDATE_CURCOACH_LIST, EventHandler(this, &CoachView::onFirstList));
    listening_ = false;
    const auto& list = gm.playerManager->coachList;
    // Without a current coach, or with one who is not in the list, the first page is shown.
    std::size_t at = 0;
    if (const auto& cur = gm.playerManager->curCoach) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] && list[i]->coachId == cur->coachId) at = i;
    }
    PageSprint::Data data;
    for (const auto& c : list) data.emplace_back(c);
    pager_->updateDatas(std::move(data));
    // The pager counts its pages from 1, so index 2 is page 3.
    pager_->setCurrentPage(static_cast<int>(at) + 1);
}

void CoachView::guideDone() {
    if (gm.guideManager) gm.guideManager->setCurrentStep(kGuideGroup);
}

void CoachView::onBack(const Value&) {
    guideDone();
    const int last = gm.viewManager->lastOpenViewId;
    // Returns to the view opened last, but from PK or 3005 goes to the main screen instead.
    gm.viewManager->openView(last == UIType::PK || last == 3005 ? UIType::MAIN_FACE : last);
}

void CoachView::onMain(const Value&) {
    guideDone();
    gm.viewManager->openView(UIType::MAIN_FACE);
}

void CoachView::onUpEffect(const EventPayload&) {
    // Takes down a celebration still playing, so a second level-up starts afresh. It also unlocks
    // touches, so the lock must come after it.
    clearCelebration();
    if (auto* s = stage()) s->setTouchLocked(true);
    auto* root = gm.word;
    if (!root) return;
    strip_ = std::make_shared<Sprite>();
    strip_->setTouchable(false);
    UiFactory::creatQuad(strip_.get(), 0, 277, 1136, 112, 0.7, 0x000000);
    for (int i = 0; i < 4; ++i) {
        auto img = UiFactory::creatImage(strip_.get(), kStripX[i], 249, UiFactory::texture(kBanner[i]));
        img->setScale(2);
    }
    // Starts a full stage width to the left, out of sight, and slides in from there.
    strip_->setX(-1136);
    root->addChild(strip_);
    for (int i = 0; i < 4; ++i) {
        auto letter = FontMc::create(kBanner[i]);
        letter->setPosition(kLetterX[i], 319);
        // Added after the strip, so the letters lie over its pictures.
        root->addChild(letter);
        letters_.push_back(letter);
    }
    auto t = Juggler::main().tween(strip_, 0.25);
    t->moveTo(0, 0).onComplete(Callback<>(this, &CoachView::stripIn));
}

// Starts the timed part once the strip is in place. The timers are kept in timers_ so that
// clearCelebration() can cancel them when the view closes early.
void CoachView::stripIn() {
    auto& juggler = Juggler::main();
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        auto letter = letters_[i];
        // The lambda holds its own pointer to the letter and doesn't depend on letters_. The first
        // letter's delay of 0 is raised to 1 ms, so delayCall() never gets zero.
        timers_.push_back(juggler.delayCall(Callback<>::bind(this, [letter] { letter->play1(); }),
                                            std::max(kLetterDelayMs[i], 1) / 1000.0));
    }
    // At 0.8 s the last letter has landed, 0.58 + 0.2 = 0.78, and all fade together.
    timers_.push_back(juggler.delayCall(Callback<>::bind(this,
                                                         [this] {
                                                             for (auto& l : letters_) l->play2();
                                                         }),
                                        0.8));
    // The fade begins at 0.8 s and takes 0.3 s, so the strip leaves just as the letters are gone.
    timers_.push_back(juggler.delayCall(Callback<>(this, &CoachView::stripOut), 1.1));
}

void CoachView::stripOut() {
    if (!strip_) return;
    auto t = Juggler::main().tween(strip_, 0.25);
    // The end of the slide clears everything, which also gives touches back.
    t->moveTo(-1136, 0).onComplete(Callback<>(this, &CoachView::clearCelebration));
}

// Ends the celebration at any point, also when none is playing: it is the normal end, the
// preparation for a new one and part of close().
void CoachView::clearCelebration() {
    if (auto* s = stage()) s->setTouchLocked(false);
    auto& juggler = Juggler::main();
    // The timers go first, so that none fires for a letter removed below.
    for (auto& t : timers_) juggler.remove(t.get());
    timers_.clear();
    for (auto& l : letters_) l->removeFromParent(true);
    letters_.clear();
    if (strip_) {
        // Stops a slide under way, whose end would otherwise call stripIn() or this method again.
        juggler.removeTweens(strip_.get());
        strip_->removeFromParent(true);
        strip_.reset();
    }
}

void CoachView::close() {
    guideDone();
    // Still set when the view closes before the first coach list has come; otherwise onFirstList()
    // has already removed the handler.
    if (listening_)
        EventDrive::removeEvent(PlayerManager::UPDATE_CURCOACH_LIST, EventHandler(this, &CoachView::onFirstList));
    listening_ = false;
    EventDrive::removeEvent(CoachUpLevel::SHOW_COACH_UP_EFFECT, EventHandler(this, &CoachView::onUpEffect));
    // Has to run before the base class closes the view, since stage() finds the stage to unlock
    // only while the view is on it.
    clearCelebration();
    if (pager_) pager_->clear();
    BaseView::close();
}

}  // namespace dugout
