// The configuration tables and the text tables are class-level containers that the whole program shares.
// Every test of this program begins with them as the program found them at its start (empty: the tables
// are read only by the tests that read them) and takes the rows it put in away with it, so that a test's
// outcome does not depend on the tests that ran before it in the same process.
#include "gameConfigData/FreshTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/Core.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/AwardConfigObj.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/gameConfigData/PackageCenterCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/gameConfigData/PlayerGropCofObj.h"
#include "game/gameConfigData/PraticeFanCofObj.h"
#include "game/gameConfigData/PropCofObj.h"
#include "game/gameConfigData/RewardCofObj.h"
#include "game/gameConfigData/TaskCofObj.h"
#include "game/gameConfigData/TeamLogoCofObj.h"
#include "game/gameConfigData/VipCofData.h"
#include "game/gameConfigData/WCCalendarCofObj.h"
#include "game/gameConfigData/WCLineupCofObj.h"
#include "game/gameConfigData/WCTeamCofObj.h"

namespace dugout {
namespace {

class Saved {
public:
    virtual ~Saved() = default;
    virtual void restore() = 0;
};

template <class T>
class SavedCopy : public Saved {
public:
    explicit SavedCopy(T& place) : place_(place), copy_(place) {}
    void restore() override { place_ = copy_; }

private:
    T& place_;
    T copy_;
};

template <class T>
void keep(std::vector<std::unique_ptr<Saved>>& saved, T& place) {
    saved.push_back(std::make_unique<SavedCopy<T>>(place));
}

using SavedList = std::vector<std::unique_ptr<Saved>>;

SavedList saveConfigTables() {
    SavedList saved;
    keep(saved, ActivityConfigCofObj::dataHash);
    keep(saved, AwardConfigObj::dataHash);
    keep(saved, ConfigCofObj::dataHash);
    keep(saved, EquipCofObj::dataHash);
    keep(saved, EquipCofObj::maxLevelHash);
    keep(saved, PackageCenterCofObj::dataHash);
    keep(saved, PlayerCofObj::dataHash);
    keep(saved, PlayerConfigCofobj::dataHash);
    keep(saved, PlayerGropCofObj::dataHash);
    keep(saved, PlayerGropCofObj::playerBeGrop);
    keep(saved, PlayerGropCofObj::dataList());
    keep(saved, PraticeFanCofObj::paraticeDataHash);
    keep(saved, PraticeFanCofObj::fanDataHash);
    keep(saved, PropCofObj::dataHash);
    keep(saved, RewardCofObj::dataHash);
    keep(saved, TaskCofObj::dataHash);
    keep(saved, TeamLogoCofObj::dataHash);
    keep(saved, VipCofData::dataHash);
    keep(saved, WCCalendarCofObj::calendars);
    keep(saved, WCLineupCofObj::datas);
    keep(saved, WCTeamCofObj::datas);
    keep(saved, WCTeamCofObj::china);
    keep(saved, WCTeamCofObj::glby);
    return saved;
}

// The texts, and what the text service builds from them on first use.
SavedList saveTexts() {
    SavedList saved;
    keep(saved, LanguageCofObj::dataHash);
    keep(saved, LanguageBag::PKFAILBTNTXT);
    keep(saved, LanguageBag::pkEventLanguage);
    keep(saved, LanguageBag::FUN_INFO);
    keep(saved, LanguageBag::DESC_ARRAY);
    return saved;
}

SavedList saveTables() {
    SavedList saved = saveConfigTables();
    for (auto& s : saveTexts()) saved.push_back(std::move(s));
    return saved;
}

void usePacked(SavedList& packed, bool& read, SavedList (*save)(), const std::function<void()>& reader) {
    if (read) {
        for (auto& s : packed) s->restore();
        return;
    }
    reader();
    packed = save();
    read = true;
}

class FreshTables : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { saved_ = saveTables(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (auto& s : saved_) s->restore();
        saved_.clear();
        // A test that enters the game leaves the session in it, where closing the last screen brings up
        // the main face and its start-up pop-ups; the next test begins before the login, as a new program.
        Core::status = GameStatus::LOGIN;
    }

private:
    SavedList saved_;
};

// Registered before main runs the tests; the listener list owns it.
[[maybe_unused]] const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshTables);
    return true;
}();

}  // namespace

namespace test {

void usePackedTexts(const std::function<void()>& read) {
    static SavedList packed;
    static bool done = false;
    usePacked(packed, done, saveTexts, read);
}

void usePackedTables(const std::function<void()>& read) {
    static SavedList packed;
    static bool done = false;
    usePacked(packed, done, saveConfigTables, read);
}

}  // namespace test
}  // namespace dugout
