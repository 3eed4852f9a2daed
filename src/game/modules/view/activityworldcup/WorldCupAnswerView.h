// The live-match quiz: yes/no questions during one featured real match, a new one every five minutes from
// the kick-off. Each answer costs one of the club's chances, which a two-offer box adds to; the ranking
// shows the ten best clubs and the club's own row. The server judges the answers and keeps the ranks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/gameConfigData/TextId.h"
#include "game/modules/view/activityworldcup/WorldCupAnswer.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class ImageL;
class TextField;

class WorldCupAnswerView : public BaseView {
public:
    static constexpr std::int64_t kWindowMs = 300000;
    static constexpr int alltimes = 6;
    static constexpr int kTopRows = 10;

    // The end of the five-minute window that holds `now`: the next whole multiple of five minutes after
    // the start.
    static std::int64_t nextBoundary(std::int64_t now, std::int64_t start);
    // The index of the question of the window that ends at `boundary`.
    static std::int64_t questionIndex(std::int64_t boundary, std::int64_t start);

    // One drawn ranking row.
    struct RankRow {
        std::string rank, teamName, rightTimes, continuousTimes, rewardNum;
    };
    // The ranking as the table shows it: a top row for each listed club among the first eleven places, and
    // the club's own row ("10+" unless the list ranks the club by its id too). A top row that no club fills
    // stays empty and hidden.
    struct Ranking {
        std::array<std::optional<RankRow>, kTopRows> top;
        std::optional<RankRow> own;
    };
    static Ranking layRanks(const std::vector<TeamWorldCupAnswer>& list);

    WorldCupAnswerView();
    void close() override;

    // Shown state, for tests and the soak.
    int answerTimes = 0;
    int answerID = -1;
    const std::vector<QuestionBank>& questions() const { return questions_; }
    TextField& chances() { return *chances_; }
    TextField& clock() { return *clock_; }
    TextField& tipLine() { return *tip_; }
    TextField& countdownLine() { return *countdown_; }
    TextField& questionText() { return *question_; }
    ButtonL& yesButton() { return *yes_; }
    ButtonL& noButton() { return *no_; }
    Sprite& rankRow(int index);  // 0-9 the top rows, 10 the club's own

protected:
    void initView() override;

private:
    void readMatch();
    void onMatch(const Value& reply);
    void noMatch();
    void updateShow();
    void timehandler(const std::any&);
    void showWindowClock(std::int64_t now);
    void getNewData(const std::any&);
    void onQuestions(const Value& reply);
    void showQuest();
    void setAnswerButtons(bool on);
    void hideQuestion(TextId tipText);
    void getnewranks();
    void onRanks(const Value& reply);
    void showChances();
    void offerChances();
    void addAnswerTimes(int type);
    void answer(bool yes);
    void stopTicks();
    void addRankRow(int index, double y, const std::string& bg);

    WorldCupAnswer match_;
    std::vector<QuestionBank> questions_;
    int answeredId_ = 0;
    std::int64_t boundary_ = 0;
    bool rereading_ = false;
    bool ended_ = false;
    std::shared_ptr<TextField> chances_, clock_, tip_, countdown_, question_;
    std::shared_ptr<ImageL> home_, away_;
    std::shared_ptr<ButtonL> yes_, no_;
    std::shared_ptr<Sprite> table_;
    std::array<std::shared_ptr<Sprite>, kTopRows + 1> rows_;
    std::array<std::array<std::shared_ptr<TextField>, 5>, kTopRows + 1> cells_;
};

}  // namespace dugout
