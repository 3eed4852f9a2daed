#include "game/modules/view/wordCircuit/CircuitView.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TaskManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/wordCircuit/CareerFrame.h"
#include "game/modules/view/wordCircuit/CircuitItem.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/list/NBList.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

namespace {
constexpr int kNoFirstClear = 102202;
constexpr int kPlaysLeft = 80000047;
constexpr int kUsedUp = 80000050;
constexpr int kMissionWaits = 102200, kMissionGo = 102201;
// Clubs up to this level are reminded of a main-mission reward before they play.
constexpr int kReminderGrade = 3;

const TeamStat* teamStat() {
    auto& p = GameManager::getInstance().playerManager;
    return p ? p->teamStat.get() : nullptr;
}
bool isOpenStage(const TeamStat& s, const Circuit& c) {
    const int type = c.circuitType;
    const int schedule = type <= 5 ? s.circuitSchedule : type <= 10 ? s.circuitWorldSchedule : s.circuitSuperSchedule;
    return c.circuitId <= schedule;
}
}  // namespace

CircuitView::CircuitView() : BaseView(UIType::CIRCUIT) {
    addAtlas("viewBg10Resource");
    addAtlas("circuitResource");
    isDestroyAts = true;
}

void CircuitView::initView() {
    // Opened by its id alone (a link, the back button of a screen it never led to), no league has been
    // chosen yet: the list shows the league of the club's current stage, as the career button does.
    if (auto& career = gm.circuitManager; career && career->curCircuitType < 1) {
        const TeamStat* s = teamStat();
        auto current = s ? career->getCurrentCircuit(s->circuitSchedule) : nullptr;
        career->curCircuitType = current ? current->circuitType : 1;
    }
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("viewBg10"));
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.35, 0x081326);
    UiFactory::creatQuad(this, 0, 576, 1136, 64, 0.5, 0x081326);
    UiFactory::creatImage(this, 0, 60, UiFactory::texture("circuitImg_10"));
    auto right = UiFactory::creatImage(this, 1136, 60, UiFactory::texture("circuitImg_11"));
    right->setScaleX(-1);
    UiFactory::creatImage(this, 0, 516, UiFactory::texture("circuitImg_12"));
    auto rightLow = UiFactory::creatImage(this, 1136, 516, UiFactory::texture("circuitImg_13"));
    rightLow->setScaleX(-1);
    auto close = UiFactory::creatButton(this, Core::rightEdge(1064), 66, UiFactory::texture("closeBtn"),
                                        Callback<const Value&>(this, &CircuitView::onBottom));
    close->setName("circuit_close");

    // The league's column keeps to the window's left edge and the first clear to its right one; a squarer
    // window, which cuts the stage at both sides, moves the row of stages right by the cut, beside the column,
    // and narrows it by the cut at each end.
    const double cut = Core::leftEdge(0), rowW = 820 - 2 * cut;
    list_ = NBList::create(rowW, 400, 130, NBList::ItemCallback(this, &CircuitView::onTap), 0);
    list_->setPosition(300 + cut, 124);
    // The centred card rises above the row it stands on: the clip keeps only the row's ends. At the left end
    // the card two slots from the centre stands on the row's start; the clip reaches far enough left to show
    // all of it that the card beside it leaves, short of the league's column (it was cut through its middle).
    constexpr double kLeftRoom = 44;
    list_->setClipRect(Rectangle{-kLeftRoom, -60, rowW + kLeftRoom, 460});
    list_->selectHandler = NBList::ItemCallback(this, &CircuitView::onSelect);
    list_->moveHandlerFun = Callback<>(this, &CircuitView::onMove);
    list_->setName("circuit_list");
    addChild(list_);
    highlight_ = UiFactory::creatImage(nullptr, -8, -8, UiFactory::texture("cardbluebg10001"));

    playsLeft_ = UiFactory::creatTextField(this, 510 + cut, 514, 300, 30, "", 22, 0x9FE6FF, true, "center");
    typeIcon_ = UiFactory::creatImage(this, Core::leftEdge(22), 112, UiFactory::texture("circuit_typeicon_1"));
    name_ = UiFactory::creatTextField(this, Core::leftEdge(100), 128, 200, 40, "", 30, 0xFFFFFF, true);
    name_->setName("circuit_name");
    progress_ = CareerFrame::addPair(*this, Core::leftEdge(26), 212, LanguageBag::getWords(102203), 100, 160);
    stars_ = CareerFrame::addPair(*this, Core::leftEdge(26), 256, LanguageBag::getWords(102204), 100, 160);
    cap_ = CareerFrame::addPair(*this, Core::leftEdge(26), 300, LanguageBag::getWords(101544), 100, 160);
    cap_->setName("circuit_cap");
    progress_->setText("0/0");
    stars_->setText("0/0");
    if (auto& p = gm.playerManager; p && p->team) cap_->setText(std::to_string(p->team->cap));
    UiFactory::creatImage(this, Core::rightEdge(700), 562, UiFactory::texture("circuitImg_5"));
    firstLogo_ = ImageL::getInstance(CareerFrame::crestUrl(113));
    firstLogo_->setScale(0.5);
    // The strip says whose it is: the club that first cleared the centred stage (shown with a club only; the
    // line for none says so itself).
    firstLabel_ = UiFactory::creatTextField(this, Core::rightEdge(716), 581, 60, 32, "首通", 22, 0xFFD34D, true);
    firstLabel_->setVisible(false);
    firstLogo_->setPosition(Core::rightEdge(774), 567);
    addChild(firstLogo_);
    firstName_ = UiFactory::creatTextField(this, Core::rightEdge(838), 580, 234, 32,
                                           LanguageBag::getWords(kNoFirstClear), 24, 0xFFFFFF, true);
    firstName_->setName("circuit_firstClear");
    CareerFrame::addBottomButtons(*this, UIType::NEW_WORD_CIRCUIT,
                                  Callback<const Value&>(this, &CircuitView::onBottom));
    addChild(TeamInfoFace::getInstance());

    EventDrive::registerEvent(CircuitManager::UPDATE_DATA, EventHandler(this, &CircuitView::fill));
    listening_ = true;
    if (gm.circuitManager) gm.circuitManager->getCircuitData();
    stamina_ = CareerFrame::addStamina(*this, Core::leftEdge(26), 350);
    stamina_.max->setName("circuit_stamina");
}

void CircuitView::fill(const EventPayload&) {
    auto& career = gm.circuitManager;
    const TeamStat* s = teamStat();
    if (!career || !s) return;
    const int type = career->curCircuitType;
    icon_ = type < 6 ? "circuit_typeicon_" + std::to_string(type) : "wordCircuitImg1";
    typeIcon_->setTexture(UiFactory::texture(icon_));
    typeIcon_->readjustSize();
    name_->setText(type < 6 ? LanguageBag::getCircuitName(type) : LanguageBag::getWords(50000171));
    if (auto& p = gm.playerManager; p && p->team) cap_->setText(std::to_string(p->team->cap));

    auto stages = Circuit::getCircuitInfos(Circuit::GAME_CIRCUIT_MODE_NORMAL, type);
    // After the match that won the league frontier, the newly opened stage is centred, not the one played.
    if (s->circuitSchedule - career->curNeedShowCircuitId == 1) career->curNeedShowCircuitId = 0;
    stopHighlight();
    centred_ = nullptr;
    list_->removeAll();
    int won = 0, held = 0, centre = -1;
    for (const auto& stage : stages) {
        std::optional<TeamCircuit> record;
        if (auto it = career->curCircuitData.find(stage->circuitId); it != career->curCircuitData.end()) {
            record = it->second;
            held += it->second.star;
            ++won;
        }
        auto card = std::make_shared<CircuitItem>();
        card->setName("circuit_stage" + std::to_string(stage->circuitId));
        card->update(stage, record, isOpenStage(*s, *stage));
        list_->addItem(card);
        if (centre >= 0) continue;
        const int id = stage->circuitId;
        const bool asked = career->curNeedShowCircuitId > 0 && id == career->curNeedShowCircuitId;
        const bool frontier =
            type <= 5 ? id == s->circuitSchedule : id == s->circuitSuperSchedule || id == s->circuitWorldSchedule;
        if (asked || frontier) centre = static_cast<int>(list_->getDataList().size()) - 1;
    }
    if (centre >= 0) list_->setCurShowIdex(centre);
    const auto count = static_cast<int>(stages.size());
    progress_->setText(std::to_string(won) + "/" + std::to_string(count));
    stars_->setText(std::to_string(held) + "/" + std::to_string(3 * count));
}

void CircuitView::onSelect(NBListItem& item) {
    auto* card = dynamic_cast<CircuitItem*>(&item);
    centred_ = card;
    stopHighlight();
    if (!card || !card->data) {
        playsLeft_->setText("");
        return;
    }
    card->addChildAt(highlight_, CircuitItem::HIGHLIGHT_INDEX);
    highlight_->setAlpha(1);
    pulse_ = Juggler::main().tween(highlight_, 0.6);
    pulse_->fadeTo(0).setReverse(true).setRepeatCount(0);
    auto& career = gm.circuitManager;
    const Circuit& stage = *card->data;
    const FirstTeamCircuit* first = nullptr;
    if (career) {
        if (auto it = career->firstCircuitData.find(stage.circuitId); it != career->firstCircuitData.end()) {
            first = &it->second;
        }
    }
    if (first) {
        firstName_->setText(first->firstTeamName);
        firstLabel_->setVisible(true);
        firstLogo_->updateTextureByUrl(CareerFrame::crestUrl(first->firstTeamLogoId));
    } else {
        firstLogo_->clear();
        firstLabel_->setVisible(false);
        firstName_->setText(LanguageBag::getWords(kNoFirstClear));
    }
    if (card->teamdata && stage.pkCountDay > 0) {
        playsLeft_->setText(LanguageBag::getWords(kPlaysLeft, {Value(stage.pkCountDay - card->teamdata->pkCount)}));
    } else {
        playsLeft_->setText("");
    }
}

void CircuitView::onTap(NBListItem& item) {
    auto* card = dynamic_cast<CircuitItem*>(&item);
    if (!card || !card->isOpen || !card->data) return;
    if (card->isResting()) {
        UpClew::addClew(LanguageBag::getWords(kUsedUp));
        return;
    }
    auto& players = gm.playerManager;
    auto& career = gm.circuitManager;
    if (!players || !career) return;
    const int grade = players->team ? players->team->grade : 0;
    const bool missionWaits = gm.taskManager && gm.taskManager->isHasReward();
    if (grade <= kReminderGrade && missionWaits) {
        Alert::show(LanguageBag::getWords(kMissionWaits),
                    Callback<>::bind(this,
                                     [this] {
                                         if (gm.viewManager) gm.viewManager->openView(UIType::TASK);
                                     }),
                    LanguageBag::getWords(kMissionGo), "");
        return;
    }
    career->pkfriendBackViewID = UIType::CIRCUIT;
    auto stage = card->data;
    if (auto it = career->circuitData.find(stage->circuitId); it != career->circuitData.end()) stage = it->second;
    if (!players->judgePower(stage->costPower)) return;
    if (gm.viewManager) gm.viewManager->openView(UIType::DAREVIEW, false);
    EventDrive::doEvent(CircuitManager::DARE_CIRCUIT, DareCircuit{stage, card->teamdata, card->starCount()});
}

void CircuitView::onMove() {
    stopHighlight();
}

void CircuitView::stopHighlight() {
    if (pulse_) Juggler::main().remove(pulse_.get());
    pulse_.reset();
    if (highlight_) highlight_->removeFromParent();
}

bool CircuitView::highlightPulsing() const {
    return pulse_ && highlight_ && highlight_->rawParent();
}

void CircuitView::onBottom(const Value& id) {
    CareerFrame::releaseStamina(stamina_);
    // The close button carries no view of its own and falls back to the main face.
    const int target = id.asInt() > 0 ? id.asInt() : UIType::MAIN_FACE;
    if (gm.viewManager) gm.viewManager->openView(target);
}

void CircuitView::close() {
    if (listening_) EventDrive::removeEvent(CircuitManager::UPDATE_DATA, EventHandler(this, &CircuitView::fill));
    listening_ = false;
    stopHighlight();
    centred_ = nullptr;
    if (list_) list_->removeAll();
    if (firstLogo_) firstLogo_->dispose();
    if (highlight_) highlight_->dispose();
    if (gm.circuitManager) gm.circuitManager->curNeedShowCircuitId = 0;
    CareerFrame::releaseStamina(stamina_);
    BaseView::close();
}

}  // namespace dugout
