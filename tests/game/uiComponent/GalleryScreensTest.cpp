// Pictures of the kit on a gallery stage: the message box over a screen with a toast rising, and a
// sheet of the controls showing the values given to them.
#include <gtest/gtest.h>

#include "game/effect/TeamUpEffect.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/ConnectWaitView.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/uiComponent/BarL.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/CheckBoxes.h"
#include "game/uiComponent/NumberBarL.h"
#include "game/uiComponent/NumberFontUtil.h"
#include "game/uiComponent/PosIcon.h"
#include "game/uiComponent/Scale3BarL.h"
#include "game/uiComponent/TabBarL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/ThreeTfs.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/ViewLockIcon.h"
#include "game/uiComponent/VipItemIcon.h"
#include "game/uiComponent/list/ListPool.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class GalleryScreens : public test::UiKit {
protected:
    void SetUp() override {
        UiKit::SetUp();
        auto bg = UiFactory::creatQuad(game->viewContainer.get(), 0, 0, 1136, 640, 1, 0x14284a);
        bg->setVertexColor(2, 0x0b1730);
        bg->setVertexColor(3, 0x0b1730);
    }
};

TEST_F(GalleryScreens, MessageBoxOverAScreenWithAToast) {
    auto* screen = game->viewContainer.get();
    auto panel = UiFactory::creatViewBg1(*screen, 900, 480);
    UiFactory::creatTextField(panel.get(), 30, 8, 400, 50, "球员市场", 32, 0xFFFFFF, true);
    for (int i = 0; i < 3; ++i)
        UiFactory::creatScale3Button(panel.get(), 60 + i * 270, 380, "buttonImg" + std::to_string(2 + i), {}, 240,
                                     i == 0   ? "购买"
                                     : i == 1 ? "刷新"
                                              : "出售",
                                     -1, 0xFFFFFF, -4);
    Alert::show("是否花费50球票购买5次挑战机会？", Callback<>(), "ok", "cancel", 5);
    UpClew::addClew("购买成功");
    run(0.5);
    EXPECT_TRUE(Alert::instance()->openStaus());
    picture("messageBox");
}

TEST_F(GalleryScreens, TheWaitOverlayWithItsCaption) {
    UiFactory::creatViewBg1(*game->viewContainer, 900, 480);
    auto wait = ConnectWaitView::install(*game);
    wait->show("正在连接服务器...");
    run(0.2);
    EXPECT_TRUE(wait->isShowing());
    picture("waitOverlay");
}

TEST_F(GalleryScreens, ControlsShowTheValuesGiven) {
    auto* s = game->viewContainer.get();
    auto tabs = TabBarL::create(UiFactory::texture("tabBtn"), UiFactory::texture("tabBtnSelected"), {}, 190);
    tabs->setPosition(40, 30);
    s->addChild(tabs);
    for (const char* name : {"全部", "前锋", "中场", "后卫"}) tabs->addBtn(name, name, 0xFFFFFF, 28, true, -2);
    tabs->selectBtnByIndex(1);

    auto group = CheckBoxes::create(nullptr, nullptr, {"游客账号", "绑定手机"}, 0);
    group->setPosition(40, 130);
    s->addChild(group);
    UiFactory::creatQuad(s, 30, 120, 330, 120, 0.9, 0xEEF3F8)->setTouchable(false);
    s->setChildIndex(group.get(), s->numChildren() - 1);

    auto input = UiFactory::creatTextInput(s, 400, 130, 320, 50, 28, 0x000000);
    UiFactory::creatQuad(s, 396, 126, 328, 58, 1, 0xFFFFFF);
    s->setChildIndex(input.get(), s->numChildren() - 1);
    input->setText("海港之星");

    auto stepper = NumberBarL::create(1, 99, {});
    stepper->setPosition(40, 270);
    stepper->setNum(12);
    s->addChild(stepper);

    auto bar = UiFactory::creatScale3Bar(s, 640, 280, "progressBg", "progressGreen", 420, 2, 2, 10, 10, true);
    bar->update(87, 120, false);
    auto plain = UiFactory::creatBar(s, 640, 330, "progressBg", "progressGold", 420, 2, 2);
    plain->update(40, 100, false);

    auto coins = std::make_shared<TextfieldWithAnimation>(220, 40, "", "SimHei", 30, 0xFFD34D);
    coins->setPosition(640, 370);
    coins->setValue(128400);
    s->addChild(coins);

    auto digits = NumberFontUtil::getFontSprite("92", "playerNum", -2);
    digits->setPosition(60, 380);
    s->addChild(digits);
    auto level = NumberFontUtil::getFontSprite("18", "playerLevel", 0);
    level->setPosition(200, 390);
    s->addChild(level);

    auto vip = VipItemIcon::create();
    vip->setVipLevel(6);
    vip->setPosition(320, 390);
    s->addChild(vip);
    auto lock = ViewLockIcon::create();
    lock->setLevel(25);
    lock->setPosition(420, 380);
    s->addChild(lock);
    auto pos = PosIcon::create();
    pos->setPosAndColor(3, 4);
    pos->setPosition(520, 395);
    s->addChild(pos);

    auto row = ThreeTfs::create("剩余免费次数：", "3", "/5", 28, 0xFFFFFF, 0x2FB455, 0xFFFFFF);
    row->setTxt2("3");
    row->setPosition(40, 480);
    s->addChild(row);
    UiFactory::creatButton(s, 640, 460, UiFactory::texture("buttonImg2"), {}, "确定");
    UiFactory::creatScale3Button(s, 800, 460, "buttonImg4", {}, 260, "前往商城", -1, 0xFFFFFF, -4);
    run(0.2);
    EXPECT_EQ(bar->valueText()->text(), "87/120");
    EXPECT_EQ(stepper->numberText().text(), "12");
    picture("controls");
}

class GiftRow : public ListPoolItem {
public:
    GiftRow() {
        auto bg = UiFactory::creatScale9Image(UiFactory::texture("itemBg1"), 15, 15, 70, 70);
        bg->setSize(500, 108);
        addChild(bg);
        label_ = UiFactory::creatTextField(this, 24, 0, 300, 108, "", 28, 0xFFFFFF, true);
        UiFactory::creatScale3Button(this, 340, 18, "buttonImg2", {}, 140, "领取", -1, 0xFFFFFF, -4, 28);
    }
    void update(const std::any& v) override { label_->setText("等级礼包 Lv." + std::to_string(std::any_cast<int>(v))); }

private:
    std::shared_ptr<TextField> label_;
};

class ShopCell : public PageListBaseItem {
public:
    ShopCell() {
        auto bg = UiFactory::creatScale9Image(UiFactory::texture("itemBg1"), 15, 15, 70, 70);
        bg->setSize(200, 200);
        addChild(bg);
        price_ = UiFactory::creatTextField(this, 0, 140, 200, 50, "", 36, 0xFFD34D, true, "center");
    }
    void setData(const std::any& v) override {
        PageListBaseItem::setData(v);
        price_->setText(std::to_string(std::any_cast<int>(v) * 100) + " 球币");
    }

private:
    std::shared_ptr<TextField> price_;
};

TEST_F(GalleryScreens, AListAGridAndTheirPageDots) {
    auto* s = game->viewContainer.get();
    auto list = ListPool::create<GiftRow>(500, 480, 120, 15, 0, false);
    list->setPosition(40, 60);
    s->addChild(list);
    auto data = std::make_shared<ListPool::Data>();
    for (int i = 1; i <= 10000; ++i) data->push_back(i * 5);
    list->setDataArr(data);
    list->gotoItemByIndex(2);
    EXPECT_EQ(list->createdRows(), 15);
    auto grid = PageListSprint::create<ShopCell>(540, 460, 110, 110, 8, 2, 0.5);
    grid->setPosition(580, 60);
    s->addChild(grid);
    std::vector<std::any> cells;
    for (int i = 1; i <= 20; ++i) cells.emplace_back(i);
    auto dots = PageSelecter::create(nullptr, UiFactory::texture("pageSelecterSelect"),
                                     UiFactory::texture("pageSelecterUnselect"), *s, 560, 850);
    grid->updateDatas(cells, 2);
    dots->reflesh(grid->currentPage(), grid->maxPage());
    run(0.2);
    picture("listAndGrid");
}

TEST_F(GalleryScreens, TheLevelUpOverlayWithItsRows) {
    auto fx = TeamUpEffect::create({18, 412, 450, true});
    fx->setPosition(568, 320);
    game->addChild(fx);
    fx->playMC();
    run(2.5);
    EXPECT_EQ(fx->rowCount(), 3);
    picture("levelUpRows");
}

}  // namespace
}  // namespace dugout
