#include "game/modules/view/tips/TipsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/TimerManager.h"
#include "game/modules/view/tips/BaseTips.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/utils/DateUtil.h"
#include "game/utils/MathUtil.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {
namespace {

constexpr int kAllStarCircuitView = 1041;

std::vector<std::shared_ptr<BaseTips>>& open() {
    static std::vector<std::shared_ptr<BaseTips>> list;
    return list;
}

class BaseItemTips : public BaseTips {
public:
    void fill(const ItemData& vo) {
        build(450, 275);
        addRow(30, 50000137, vo.name, 0x06BBF4);
        auto summary = addRow(75, 50000138, vo.summary, 0xFFFFFF, 170, 100);
        summary->setVAlign(VAlign::Top);
        // The summary's box fits its text, and the panel the box. A summary longer than the 100-pixel box
        // holds (three lines at this size) grows the box rather than losing its last line: the text is laid
        // out in an open box first.
        summary->setSize(summary->boxWidth(), 1000);
        const Rectangle text = summary->textBounds();
        summary->setSize(summary->boxWidth(), std::max(text.y + text.height, 30.0));
        double bottom = 75 + summary->boxHeight();
        if (vo.equipmentId == TipsManager::PROP_SKILL_BOOK) {
            double y = 75 + summary->textHeight() + 20;
            bottom = y + 60;
            UiFactory::creatScale3Button(container.get(), 170, y, "buttonImg2",
                                         Callback<int>::bind(this,
                                                             [] {
                                                                 TipsManager::destroyAll();
                                                                 if (auto& vm = GameManager::getInstance().viewManager)
                                                                     vm->openView(kAllStarCircuitView);
                                                             }),
                                         157, LanguageBag::getWords(50001017), -1, 0xFFFFFF, -4, 24, 60);
        }
        fitHeight(bottom);
    }
};

class EquipmentTips : public BaseTips {
public:
    void fill(const OwnedEquipment& vo) {
        const Equipment& e = vo.equipment;
        build(475, 275);
        addRow(20, 106700, e.name, ColorUtile::getEquipQuality(e.quality));
        addRow(55, 106701, std::to_string(e.grade));
        const Equipment* entry =
            TipsManager::equipmentCatalogue ? TipsManager::equipmentCatalogue(e.equipmentId) : nullptr;
        int levelUp = entry ? entry->levelUpExp : e.levelUpExp;
        addRow(90, 106702, levelUp == 0 ? "0" : std::to_string(vo.exp) + "/" + std::to_string(levelUp));
        const int values[] = {e.shoot,        e.breakThrough, e.pass, e.velocity,
                              e.interception, e.slideTackle,  e.save, e.hitOut};
        std::string lines;
        for (int i = 0; i < 8; ++i) {
            if (values[i] == 0) continue;
            lines += LanguageBag::getWords(50000129 + i) + (values[i] < 0 ? "-" : "+") +
                     std::to_string(std::abs(values[i])) + "\n";
        }
        if (lines.empty()) lines = LanguageBag::getWords(106704);
        auto attrs = addRow(125, 106703, lines, 0xFFFFFF, 309, 70);
        attrs->setVAlign(VAlign::Top);
        attrs->setAutoScale(true);
        const Rectangle text = attrs->textBounds();
        fitHeight(125 + std::max(30.0, text.y + text.height));
    }
};

std::string clock() {
    std::int64_t ms = Core::getServerTime();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm t{};
    localtime_r(&secs, &t);
    const std::string colon(DateUtil::kClockColon);
    // Minutes and seconds in two digits: written bare, as the tip's first form had them, 19:47:05 read
    // "19:47:5", a clock a digit short.
    auto twoDigits = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(t.tm_hour) + colon + twoDigits(t.tm_min) + colon + twoDigits(t.tm_sec);
}

// What the club's and the union's tips share: the server time, refreshed every second, over the level rows.
class LevelTips : public BaseTips {
public:
    void fill(double width, const std::optional<LevelExp>& info, bool union_) {
        panelWidth_ = width;
        build(width, 240);
        time_ = addRow(30, 106800, clock());
        if (info) {
            addRow(80, 106801, std::to_string(info->grade));
            if (union_) {
                addRow(130, 600000047, std::to_string(info->exp));
                addRow(180, 600000048, std::to_string(info->maxExp));
            } else {
                addRow(130, 106802, std::to_string(info->exp));
                addRow(180, 106803, std::to_string(info->maxExp - info->exp));
            }
        }
        EventDrive::registerEvent(TimerManager::SECOND, EventHandler(this, &LevelTips::onSecond));
    }
    TextField* timeText() const { return time_.get(); }
    // The background's width (the value boxes reach past it on the right).
    double panelWidth() const { return panelWidth_; }

protected:
    void onDispose() override {
        EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &LevelTips::onSecond));
        Juggler::main().removeTweens(container.get());
        BaseTips::onDispose();
    }

private:
    void onSecond(const EventPayload&) { time_->setText(clock()); }
    std::shared_ptr<TextField> time_;
    double panelWidth_ = 0;
};

// The club's level, experience and the experience still to gain.
class TeamExpTips : public LevelTips {
public:
    static std::shared_ptr<TeamExpTips> create(const std::optional<LevelExp>& team) {
        auto tip = std::make_shared<TeamExpTips>();
        tip->fill(370, team, false);
        return tip;
    }
};

// The union's level, reputation and the reputation its next level needs.
class UnionExpTips : public LevelTips {
public:
    static std::shared_ptr<UnionExpTips> create(const std::optional<LevelExp>& myUnion) {
        auto tip = std::make_shared<UnionExpTips>();
        tip->fill(390, myUnion, true);
        return tip;
    }
};

std::shared_ptr<BaseTips> present(const std::shared_ptr<BaseTips>& tip) {
    open().push_back(tip);
    if (Game* root = Game::instance()) root->uiContainer->addChild(tip);
    return tip;
}

std::shared_ptr<BaseTips> levelTip(const std::shared_ptr<LevelTips>& tip, double mx, double my, double clearBelow) {
    constexpr double kPivotX = 165, kPivotY = 115;
    const double side = std::abs(Core::viewOffx);
    if (mx - 300 >= side) mx -= 300;
    // The panel opens below the bar it explains, never over its name and level, and keeps to the visible
    // stage: a finger on the bar itself would otherwise put the panel's top 35 pixels above the finger.
    const double width = tip->panelWidth();
    const double left = Core::leftEdge(0), right = Core::rightEdge(1136);
    const double x = std::clamp(mx + 160, left + kPivotX, std::max(left, right - width) + kPivotX);
    const double y = std::max(my + 80, clearBelow + kPivotY);
    tip->container->setPivot(kPivotX, kPivotY);
    tip->container->setPosition(x, y);
    tip->container->setScale(0);
    Juggler::main().tween(tip->container, 0.2)->scaleTo(1);
    return present(tip);
}

}  // namespace

const std::vector<std::shared_ptr<BaseTips>>& TipsManager::openTips() {
    return open();
}

std::shared_ptr<BaseTips> TipsManager::showBaseItemTips(const ItemData& vo, Point point) {
    auto tip = std::make_shared<BaseItemTips>();
    tip->fill(vo);
    tip->setXY(point.x, point.y);
    return present(tip);
}

std::shared_ptr<BaseTips> TipsManager::showEquipmentTips(const OwnedEquipment& vo, Point point) {
    auto tip = std::make_shared<EquipmentTips>();
    tip->fill(vo);
    tip->setXY(point.x, point.y);
    return present(tip);
}

std::shared_ptr<BaseTips> TipsManager::showTeamExpTips(const std::optional<LevelExp>& team, double mx, double my,
                                                       double clearBelow) {
    return levelTip(TeamExpTips::create(team), mx, my, clearBelow);
}

std::shared_ptr<BaseTips> TipsManager::showUnionExpTips(const std::optional<LevelExp>& myUnion, double mx, double my,
                                                        double clearBelow) {
    return levelTip(UnionExpTips::create(myUnion), mx, my, clearBelow);
}

void TipsManager::destroyAll() {
    auto list = std::move(open());
    open().clear();
    for (auto& tip : list) {
        // A closed tip leaves the interface layer; disposing alone would leave it there.
        tip->removeFromParent();
        tip->removeChildren(0, -1, true);
        tip->dispose();
    }
}

}  // namespace dugout
