// The training field: nine spots on a pitch where cards in training stand as figures passing a ball. A card
// dragged from the bench drawer onto an open, empty spot starts a period through the confirm dialog; a tap
// on a trainee shows its panel (countdown, gain, stop, finish, continue, quick finish), a tap on the empty
// pitch the three batch buttons. The rules are the training field manager's.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/data/Value.h"
#include "platform/display/Touch.h"

namespace dugout {

class BarL;
class ButtonL;
class DelayedCall;
class Image;
class MovieClip;
class NewPlayerCardPanel;
class PlayerListSprint;
class Quad;
class Texture;
class TextField;

using FieldCard = std::shared_ptr<DataModules::TeamPlayer>;

struct SpotLayout {
    Point plate, figure;
};
// Spot 1 is the keeper's, in front of the goal on the right.
inline constexpr std::array<SpotLayout, 9> kSpotLayout = {{{{815, 189}, {900, 279}},
                                                           {{665, 111}, {760, 211}},
                                                           {{710, 293}, {805, 403}},
                                                           {{539, 111}, {619, 171}},
                                                           {{561, 234}, {641, 304}},
                                                           {{585, 378}, {665, 448}},
                                                           {{412, 111}, {492, 181}},
                                                           {{426, 236}, {506, 306}},
                                                           {{445, 378}, {525, 448}}}};
inline constexpr Point kGoalPoint{980, 239};
// Where a figure's name plate starts, above the figure's feet.
inline constexpr double kNameRise = -128;

// One spot plate with its time bar and done mark.
class TeamTrainingItem : public BaseSprint {
public:
    static std::shared_ptr<TeamTrainingItem> create(int id, int openGrade, bool open);
    void setTeamPlayer(const FieldCard& card);
    void setSelected(bool selected);
    const FieldCard& teamPlayer() const { return teamPlayer_; }
    bool ended() const;
    int id = 0;
    bool open = false;
    bool status = false;
    bool doneShown() const;
    double barFill() const { return barFill_; }

private:
    FieldCard teamPlayer_;
    std::shared_ptr<Image> plate_, done_;
    std::shared_ptr<Sprite> bar_;
    std::shared_ptr<Image> barFillImage_;
    double barFill_ = 0;
};

// The name plate over a figure.
class TeamTrainingCharName : public BaseSprint {
public:
    static std::shared_ptr<TeamTrainingCharName> create(const DataModules::TeamPlayer& card);
};

// A trainee figure; also the figure under the finger while dragging.
class TeamTrainingChar : public BaseSprint {
public:
    static std::shared_ptr<TeamTrainingChar> create();
    void initChar(const FieldCard& card, int roleType);
    void setCurAction(const std::string& action);
    void setCurDir(int dir);
    const std::string& curAction() const { return curAction_; }
    int curDir() const { return curDir_; }
    FieldCard player;
    int id = 0;
    int roleType = 1;
    static void initResource();
    static void destroyTexture();

protected:
    void onDispose() override;

private:
    void redraw();
    void onCycle();
    std::string curAction_ = "stand";
    int curDir_ = 2;
    std::shared_ptr<MovieClip> clip_;
    std::shared_ptr<TeamTrainingCharName> name_;
    static inline std::map<std::string, std::vector<std::shared_ptr<Texture>>> cache_;
};

class TeamTrainingFootBall : public BaseSprint {
public:
    static std::shared_ptr<TeamTrainingFootBall> create();
};

// The general panel: what the field is for.
class TeamTrainingInfo : public BaseSprint {
public:
    static std::shared_ptr<TeamTrainingInfo> create();
};

// The trainee panel of the selected spot.
class TeamTrainingPlayerInfo : public BaseSprint {
public:
    static std::shared_ptr<TeamTrainingPlayerInfo> create();
    void update(const FieldCard& card, int spot);
    void updateTime();
    TextField& timeLine() { return *time_; }
    ButtonL& button(int i) { return *buttons_[static_cast<std::size_t>(i)]; }
    enum { QuickFinish, Stop, Finish, Continue };

protected:
    void onDispose() override;

private:
    void onButton(const Value& id);
    void onContinued(const Value& reply);
    FieldCard card_;
    int spot_ = 0;
    int pendingId_ = 0, pendingSpot_ = 0;
    std::shared_ptr<NewPlayerCardPanel> panel_;
    std::array<std::shared_ptr<TextField>, 4> values_;
    std::shared_ptr<Image> arrow_;
    std::shared_ptr<TextField> gain_, time_;
    std::array<std::shared_ptr<ButtonL>, 4> buttons_;
};

// The bench drawer.
class TeamTariningSubstituteList : public BaseSprint {
public:
    static constexpr double kClosedY = 590, kOpenY = 330;
    static std::shared_ptr<TeamTariningSubstituteList> create(Callback<const FieldCard&, const Touch&> drag,
                                                              std::shared_ptr<Quad> dim);
    void showOrHide(bool slide = true);
    void closeNow();
    bool isOpen() const { return open_; }
    const std::vector<FieldCard>& cards() const { return cards_; }
    PlayerListSprint& list() { return *list_; }
    static std::vector<FieldCard> offered(const std::vector<FieldCard>& squad);

protected:
    void onDispose() override;

private:
    void rebuild();
    void onPlayer(const EventPayload&);
    void onHandle(const Value&);
    void onDim(Event& event);
    void onMove(NewPlayerCardPanel& card, const Touch& touch);
    Callback<const FieldCard&, const Touch&> drag_;
    std::shared_ptr<Quad> dim_;
    std::shared_ptr<ButtonL> handle_;
    std::shared_ptr<Sprite> content_;
    std::shared_ptr<PlayerListSprint> list_;
    std::vector<FieldCard> cards_;
    bool open_ = false;
};

// The pitch: plates, figures, the ball, the selection, the drop test and the passing.
class TeamTraining : public BaseSprint {
public:
    static std::shared_ptr<TeamTraining> create(Callback<const FieldCard&, int> select, Callback<> toggleDrawer,
                                                int grade, int initPositionType);
    void selectItem(int spot);
    int getTarget(Point p);
    void updateTime();
    void onTapPlate(int spot);
    TeamTrainingItem& plate(int spot) { return *plates_[static_cast<std::size_t>(spot - 1)]; }
    const std::vector<std::shared_ptr<TeamTrainingChar>>& figures() const { return figures_; }
    TeamTrainingFootBall& ball() { return *ball_; }
    bool animating() const { return running_; }
    int selected() const { return selected_; }
    TeamTrainingChar* holder() const { return holder_.get(); }

protected:
    void onDispose() override;

private:
    void place(const FieldCard& card, bool live);
    void onPlayer(const EventPayload& payload);
    void startAnimation();
    void stopAnimation();
    void step();
    void effectAt(double x, double y);
    Callback<const FieldCard&, int> select_;
    Callback<> toggleDrawer_;
    std::array<std::shared_ptr<TeamTrainingItem>, 9> plates_;
    std::vector<std::shared_ptr<TeamTrainingChar>> figures_;
    std::shared_ptr<TeamTrainingFootBall> ball_;
    std::shared_ptr<TeamTrainingChar> holder_;
    std::shared_ptr<DelayedCall> pending_;
    int selected_ = 0;
    bool running_ = false;
};

class TeamTrainingView : public BaseView {
public:
    TeamTrainingView();
    void close() override;
    TeamTraining& pitch() { return *pitch_; }
    TeamTariningSubstituteList& drawer() { return *drawer_; }
    TeamTrainingPlayerInfo& traineePanel() { return *trainee_; }
    TeamTrainingInfo& generalPanel() { return *general_; }
    Sprite& batchButtons() { return *batch_; }
    int openSpots() const { return openSpots_; }
    // A drag from the drawer; the release decides.
    void startDrag(const FieldCard& card, const Touch& touch);

protected:
    void initView() override;

private:
    void onSelect(const FieldCard& card, int spot);
    void onPitchTap(const Value&);
    void onSecond(const EventPayload&);
    void onStageTouch(Event& event);
    void akeyHandler(const Value& id);
    void onBack(const Value&);
    void onMain(const Value&);
    void toggleDrawer();
    void endDrag();
    void placePitch(DisplayObject& area);
    std::shared_ptr<TeamTraining> pitch_;
    std::shared_ptr<TeamTariningSubstituteList> drawer_;
    std::shared_ptr<Quad> dim_;
    std::shared_ptr<TeamTrainingPlayerInfo> trainee_;
    std::shared_ptr<TeamTrainingInfo> general_;
    std::shared_ptr<Sprite> batch_;
    std::shared_ptr<TeamTrainingChar> dragFigure_;
    FieldCard dragCard_;
    int openSpots_ = 0;
    double fieldTop_ = 0;
    int lastView_ = 100;
    bool stageListening_ = false;
};

}  // namespace dugout
