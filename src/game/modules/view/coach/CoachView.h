// The coach screen: the club's six coaches, one a page. A coach not hired shows its hire task; a hired one
// can be put in use, fed experience (the experience dialog) and levelled up (the level-up dialog), whose
// success this screen celebrates with a four-letter banner.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Coach.h"
#include "game/uiComponent/pageList/PageBaseItem.h"
#include "platform/data/Value.h"

namespace dugout {

class BarL;
class ButtonL;
class DelayedCall;
class Image;
class ImageL;
class PageSprint;
class TextField;

using CoachPtr = std::shared_ptr<coach::Coach>;

// The catalogue texts of a coach; empty for an id outside 1 to 6.
struct CoachTexts {
    std::string kind, name, hireTask;
    int hireStage = 0;
    static CoachTexts of(int coachId);
};

// The info panel of a page.
class CoachInfo : public BaseSprint {
public:
    enum Button { Conditions = 1, Hire, Use, Boost, AddExp, LevelUp };
    static std::shared_ptr<CoachInfo> create(Callback<int> click);
    void update(const coach::Coach& coach);
    // The rating drawn highlighted: 0 attack, 1 organize, 2 defend; the first of equals wins.
    static int highest(const coach::Coach& coach);
    ButtonL* button(Button b) const;
    TextField& rating(int i) { return *ratings_[static_cast<std::size_t>(i)]; }
    TextField& level() { return *level_; }
    bool barShown() const;

protected:
    void onDispose() override;

private:
    void onButton(const Value& id);
    Callback<int> click_;
    std::shared_ptr<TextField> kind_, name_, morale_, level_, notHired_;
    std::vector<std::shared_ptr<TextField>> ratings_;
    std::shared_ptr<BarL> bar_;
    std::shared_ptr<TextField> barText_;
    std::vector<std::shared_ptr<ButtonL>> buttons_;  // by Button - 1
};

// The hire panel of a page.
class CoachHire : public BaseSprint {
public:
    enum Button { Back = 11, Act };
    static std::shared_ptr<CoachHire> create(Callback<int> click);
    void update(const coach::Coach& coach);
    ButtonL& action() { return *action_; }
    bool taskDone() const { return done_; }
    int coachId = 0;
    int hireStage = 0;

protected:
    void onDispose() override;

private:
    void onButton(const Value& id);
    Callback<int> click_;
    std::shared_ptr<TextField> kind_, name_, task_, notDone_;
    std::shared_ptr<Image> yes_;
    std::shared_ptr<ButtonL> action_;
    bool done_ = false;
};

// One page: the coach's full figure with its info or hire panel.
class CoachItem : public PageBaseItem {
public:
    CoachItem();
    void update(const std::any& value) override;
    void btnClickHandler(int id);
    const CoachPtr& coach() const { return coach_; }
    CoachInfo& info() { return *info_; }
    CoachHire& hire() { return *hire_; }

protected:
    void onDispose() override;

private:
    void build();
    void show(const CoachPtr& coach);
    void onList(const EventPayload&);
    CoachPtr coach_;
    std::shared_ptr<ImageL> figure_;
    std::shared_ptr<CoachInfo> info_;
    std::shared_ptr<CoachHire> hire_;
    bool listening_ = false;
};

// A letter of the level-up banner.
class FontMc : public Sprite {
public:
    static std::shared_ptr<FontMc> create(const std::string& texture);
    void play1();
    void play2();

protected:
    void onDispose() override;

private:
    std::shared_ptr<Image> image_;
};

class CoachView : public BaseView {
public:
    static constexpr int kGuideGroup = 18;
    CoachView();
    void close() override;
    PageSprint& pager() { return *pager_; }
    CoachItem* page() const;
    bool celebrating() const { return strip_ != nullptr; }

protected:
    void initView() override;

private:
    void onFirstList(const EventPayload&);
    void onUpEffect(const EventPayload&);
    void onBack(const Value&);
    void onMain(const Value&);
    void guideDone();
    void stripIn();
    void stripOut();
    void clearCelebration();
    std::shared_ptr<PageSprint> pager_;
    std::shared_ptr<Sprite> strip_;
    std::vector<std::shared_ptr<FontMc>> letters_;
    std::vector<std::shared_ptr<DelayedCall>> timers_;
    bool listening_ = false;
};

}  // namespace dugout
