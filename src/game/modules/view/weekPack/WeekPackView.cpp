#include "game/modules/view/weekPack/WeekPackView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/RewardCofObj.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PackageCenterManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/StartViewManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr double kBgX = (1136 - 760) / 2.0, kBgY = (640 - 470) / 2.0;
constexpr int kSlots = 6;
}  // namespace

WeekPackView::WeekPackView() : BaseView(UIType::WEEK_PACK_CENTER) {
    setName("weekPack");
    addAtlas("weekpackview");
    isDestroyAts = true;
}

std::vector<std::string> WeekPackView::dayFlags(int today) {
    std::vector<std::string> flags;
    auto& pm = GameManager::getInstance().playerManager;
    const auto days = PackageCenter::getWeekPack();
    for (int i = 0; i < kSlots && i < today - 1; ++i) {
        auto it = days.find(i + 1);
        const bool taken = pm && it != days.end() && pm->teamStat->upgradeAward.has(std::to_string(it->second->id));
        flags.push_back(taken ? "weekpackflag_1" : "weekpackflag_0");
    }
    return flags;
}

std::string WeekPackView::headline(const Reward& r) {
    if (r.fk > 0) return "点券" + std::to_string(r.fk);
    if (r.fp > 0) return "金币" + std::to_string(r.fp);
    if (!r.playerChip.empty()) {
        int count = 0;
        for (const auto& chip : r.playerChip) count += chip.count;
        return "碎片x" + std::to_string(count);
    }
    for (const auto& item : r.item)
        if (auto name = Reward::itemName(item); !name.empty()) return name + LanguageBag::countText(item.count);
    if (!r.player.empty()) return "球员x" + std::to_string(r.player.size());
    if (r.teamExp > 0) return "经验" + std::to_string(r.teamExp);
    return "登录礼包";
}

void WeekPackView::initView() {
    auto& m = gm.packageCenterManager;
    if (!m || !m->weeekPack) {
        if (gm.viewManager) gm.viewManager->closeView(viewId);
        return;
    }
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.7, 0x000000, true);
    UiFactory::creatImage(this, kBgX, kBgY, UiFactory::texture("weekpackbg"));
    UiFactory::creatImage(this, kBgX + 150, kBgY + 12, UiFactory::texture("weekpacktitle"));
    flags_ = dayFlags(m->weeekPack->limitValue);
    const auto days = PackageCenter::getWeekPack();
    for (int i = 0; i < kSlots; ++i) {
        const double x = kBgX + 55 + (i % 3) * 225.0, y = kBgY + 104 + (i / 3) * 126.0;
        UiFactory::creatImage(this, x, y, UiFactory::texture("weekpackslot"));
        const bool today = i + 1 == m->weeekPack->limitValue;
        UiFactory::creatTextField(this, x + 12, y + 10, 96, 40, "第" + std::to_string(i + 1) + "天", 30,
                                  today ? 0xFFE27A : 0xDFE8F5, true);
        // Every day tells the best part of its pack, today's too, in green under its gold title: "今日可领" alone
        // left the one pack the player takes now the only one whose worth he could not read.
        auto day = days.find(i + 1);
        auto reward = day != days.end() && day->second ? RewardCofObj::get(day->second->rewardId) : nullptr;
        auto line = UiFactory::creatTextField(this, x + 12, y + 60, 86, 36,
                                              reward  ? headline(*reward)
                                              : today ? "今日可领"
                                                      : "登录礼包",
                                              22, today ? 0x7CF29A : 0x9FB8D8);
        line->setAutoScale(true);
        line->setName("day" + std::to_string(i + 1));
        if (static_cast<std::size_t>(i) < flags_.size()) {
            // At the slot's right end, clear of the two lines of text.
            UiFactory::creatImage(this, x + 106, y + 21, UiFactory::texture(flags_[static_cast<std::size_t>(i)]));
        } else {
            // Today's pack and the ones still to come show their gift where a past day shows its flag; the
            // days ahead are dimmed.
            auto gift = UiFactory::creatImage(this, x + 100, y + 19, UiFactory::texture("weekpackgift"));
            gift->setScale(0.6);
            if (!today) gift->setAlpha(0.45);
        }
    }
    auto ok = UiFactory::creatButton(this, kBgX + 250, kBgY + 370, UiFactory::texture("weekpackokbtn"),
                                     Callback<const Value&>(this, &WeekPackView::onOk));
    ok->setName("ok");
}

void WeekPackView::onOk(const Value&) {
    auto& m = gm.packageCenterManager;
    if (!m || !m->weeekPack) return;
    // The claim arms the fly-in itself; a refusal is silent and leaves the pack in the gift centre.
    m->claim(m->weeekPack, Callback<>::bind(this, [this] { answered(); }),
             Callback<>::bind(this, [this] { answered(); }));
}

// Granted or refused, the offer is over and the chain goes on.
void WeekPackView::answered() {
    openFlag = false;
    if (gm.viewManager) gm.viewManager->closeView(viewId);
    if (auto& popups = gm.startViewManger) popups->open();
}

}  // namespace dugout
