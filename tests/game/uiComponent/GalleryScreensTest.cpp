// Pictures of the kit on a gallery stage: the message box over a screen with a toast rising, and a
// sheet of the controls showing the values given to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../Contrast.h"
#include "game/core/Config.h"
#include "game/effect/TeamUpEffect.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/ConnectWaitView.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/com/BaseItem.h"
#include "game/modules/view/tips/BaseTips.h"
#include "game/modules/view/tips/TipsManager.h"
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
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/list/ListPool.h"
#include "game/uiComponent/list/NBList.h"
#include "game/uiComponent/pageList/PageList.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/uiComponent/pageList/PageSelecter.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/assets/AssetManager.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

// The fixture points the kit at the packed assets, so pictures named by URL load from disk, and
// lays a dark backdrop under each test. Tips, URL textures and the resource path are shared
// through statics and would outlive a test, which is why TearDown puts them all back.
class GalleryScreens : public test::UiKit {
protected:
    void SetUp() override {
        UiKit::SetUp();
        savedResourceUrl_ = Config::resourceUrl;
        Config::resourceUrl = std::string(DUGOUT_PACK_DIR) + "/assets";
        auto bg = UiFactory::creatQuad(game->viewContainer.get(), 0, 0, 1136, 640, 1, 0x14284a);
        // Two corners take a darker colour while the other two keep 0x14284a, which blends the
        // single quad into a gradient.
        bg->setVertexColor(2, 0x0b1730);
        bg->setVertexColor(3, 0x0b1730);
    }
    void TearDown() override {
        // Tips and URL textures go first, while the stage that UiKit set up still stands; its own
        // TearDown comes last, the reverse of SetUp.
        TipsManager::destroyAll();
        ImageLAssets::destroy();
        Config::resourceUrl = savedResourceUrl_;
        UiKit::TearDown();
    }

private:
    std::string savedResourceUrl_;
};

TEST_F(GalleryScreens, MessageBoxOverAScreenWithAToast) {
    auto* screen = game->viewContainer.get();
    auto panel = UiFactory::creatViewBg1(*screen, 900, 480);
    UiFactory::creatTextField(panel.get(), 30, 8, 400, 50, "球员市场", 32, 0xFFFFFF, true);
    // The three buttons stand at x = 60, 330 and 600 and take buttonImg2, buttonImg3 and
    // buttonImg4, so one picture shows three skins.
    for (int i = 0; i < 3; ++i)
        UiFactory::creatScale3Button(panel.get(), 60 + i * 270, 380, "buttonImg" + std::to_string(2 + i), {}, 240,
                                     i == 0   ? "购买"
                                     : i == 1 ? "刷新"
                                              : "出售",
                                     -1, 0xFFFFFF, -4);
    Alert::show("是否花费50点券购买5次挑战机会？", Callback<>(), "ok", "cancel", 5);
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
    // Each tab's label is also its id, so the check after the tap compares selectId() with the
    // label of the second tab.
    for (const char* name : {"全部", "前锋", "中场", "后卫"}) tabs->addBtn(name, name, 0xFFFFFF, 28, true, -2);
    tabs->selectBtnByIndex(0);

    auto group = CheckBoxes::create(nullptr, nullptr, {"游客账号", "绑定手机"}, -1);
    group->setPosition(40, 130);
    s->addChild(group);
    // The boxes stand on the kit's light well and the field on its rimmed bar, as the dialogs lay them.
    auto well = UiFactory::creatScale9Image(UiFactory::texture("containerbgUp"), 14, 14, 92, 92);
    well->setSize(330, 120);
    well->setPosition(30, 120);
    well->setTouchable(false);
    s->addChild(well);
    // The well was added after the group and would cover it. The group already counts among the
    // children, so numChildren() - 1 is the topmost place.
    s->setChildIndex(group.get(), s->numChildren() - 1);

    auto input = UiFactory::creatTextInput(s, 400, 130, 320, 50, 28, 0x1B2F52);
    auto field = UiFactory::creatScale9Image(UiFactory::texture("viewBarImg1"), 16, 16, 233, 38);
    // The bar leaves a rim of 4 around the input: 396 = 400 - 4 and 328 = 320 + 2 * 4, and
    // likewise in height.
    field->setSize(328, 58);
    field->setPosition(396, 126);
    s->addChild(field);
    // As with the boxes, the input is lifted above the bar that was added after it.
    s->setChildIndex(input.get(), s->numChildren() - 1);

    auto stepper = NumberBarL::create(1, 99, {});
    stepper->setPosition(40, 270);
    stepper->setNum(11);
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

    // The player's part: a tab and a box are tapped, a name is typed, the plus button held.
    auto tap = [&](const DisplayObject& o, Point local) {
        // The point is given in the control's own coordinates and turned into stage coordinates,
        // so the taps still hit when a control is moved on the sheet.
        Point p = o.localToGlobal(local);
        touch(TouchPhase::Began, p.x, p.y);
        touch(TouchPhase::Ended, p.x, p.y);
    };
    tap(*tabs->getBtnByIndex(1), {40, 20});
    tap(*group->items()[1], {10, 10});
    tap(*input, {20, 20});
    // An assertion that stops the test, since the text sent next is meant for the input that holds
    // the focus.
    ASSERT_TRUE(input->focused());
    // The name arrives in two pieces, so the final check on the whole name also proves that the
    // second piece is appended and does not replace the first.
    app->onTextInput.emit("海港");
    app->onTextInput.emit("之星");
    Point plus = stepper->plusButton().localToGlobal({30, 30});
    app->injectTouch(TouchPhase::Began, plus.x, plus.y);
    for (int i = 0; i < 12; ++i) app->step(1.0 / 30);  // a first step at 0.3 s, then one every 50 ms
    touch(TouchPhase::Ended, plus.x, plus.y);
    tap(*s, {1000, 600});  // lets go of the input
    run(0.2);

    EXPECT_EQ(tabs->selectId(), Value("前锋"));
    EXPECT_EQ(group->select(), 1);
    EXPECT_EQ(input->text(), "海港之星");
    // The button is held for 12 / 30 = 0.4 s. Steps at 0.3 s and 0.35 s take 11 to 13; a third,
    // due at 0.4 s, falls right on the last frame, so the check is a lower bound and not an exact
    // number.
    EXPECT_GE(stepper->num(), 13);
    EXPECT_EQ(stepper->numberText().text(), std::to_string(stepper->num()));
    EXPECT_EQ(bar->valueText()->text(), "87/120");
    EXPECT_EQ(coins->text(), "128400");
    // The sprite holds one child for each digit, so "92" gives two.
    EXPECT_EQ(digits->numChildren(), 2u);
    picture("controls");
}

// A row for the pooled list. What stays the same for every entry is built once in the constructor;
// update() changes only the label, so one row can be refilled for entry after entry.
class GiftRow : public ListPoolItem {
public:
    GiftRow() {
        auto bg = UiFactory::creatScale9Image(UiFactory::texture("itemBg1"), 15, 15, 70, 70);
        bg->setSize(500, 108);
        addChild(bg);
        label_ = UiFactory::creatTextField(this, 24, 0, 300, 108, "", 28, 0xFFFFFF, true);
        UiFactory::creatScale3Button(this, 340, 18, "buttonImg2", {}, 140, "领取", -1, 0xFFFFFF, -4, 28);
    }
    // The entry must hold an int, as the test's data does; std::any_cast throws std::bad_any_cast
    // for any other type.
    void update(const std::any& v) override { label_->setText("等级礼包 Lv." + std::to_string(std::any_cast<int>(v))); }

private:
    std::shared_ptr<TextField> label_;
};

// Props on sale in the shop, with the names, descriptions and prices of the shipped prop table and the icons
// the pack draws for them.
struct ShopProp {
    ItemData item;
    int coupons = 0;  // the price after the discount
};
// The table is read once, on the first call, and the same list then serves every cell. Its users
// take an index modulo its size, so the table must have at least one prop on sale.
const std::vector<ShopProp>& shopProps() {
    static const std::vector<ShopProp> props = [] {
        std::vector<ShopProp> out;
        std::ifstream in(std::string(DUGOUT_RESOURCES_DIR) + "/tables/t_prop.tsv");
        std::string line;
        std::getline(in, line);  // the column names
        while (std::getline(in, line)) {
            std::vector<std::string> cells;
            std::stringstream row(line);
            // Splitting this way drops an empty last cell, so a row whose 22nd column is empty
            // yields 21 cells. The size test below therefore has to come before cells[21] is read,
            // and the price is parsed only for rows that pass both.
            for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
            // id, name, summary, price, grade, discount, …, and on sale in the 22nd column.
            if (cells.size() < 22 || cells[21] != "1" || std::stoi(cells[3]) <= 0) continue;
            ShopProp p;
            p.item.equipmentId = std::stoi(cells[0]);
            p.item.name = cells[1];
            p.item.summary = cells[2];
            // The discount is the percentage still to be paid, and integer division rounds down: a
            // price of 50 at 80 gives 40, and 15 at 50 gives 7.
            p.coupons = std::stoi(cells[3]) * std::stoi(cells[5]) / 100;
            out.push_back(p);
        }
        return out;
    }();
    return props;
}
ItemData shopProp(int n) {
    const auto& props = shopProps();
    // A copy, so that the count set below does not reach the shared list. Numbers past the end
    // wrap round to the first props; n must not be negative, since the cast would turn it into a
    // huge index.
    ItemData d = props[static_cast<std::size_t>(n) % props.size()].item;
    // Counts run through 1, 2 and 3, so neighbouring cells differ: n = 1 gives 2, n = 2 gives 3
    // and n = 3 gives 1.
    d.count = n % 3 + 1;
    return d;
}

// A shop cell of the grid: the constructor lays out the slot, the icon and the price field, and
// setData() only refills them, so a cell can be given another prop without adding children.
class ShopCell : public PageListBaseItem {
public:
    ShopCell() {
        auto bg = UiFactory::creatScale9Image(UiFactory::texture("itemBg1"), 15, 15, 70, 70);
        bg->setSize(200, 200);
        addChild(bg);
        // A light slot under the icon, on which its black count reads.
        UiFactory::creatQuad(this, 40, 8, 120, 138, 0.9, 0xE8EEF5);
        item_ = BaseItem::create();
        item_->setPosition(48, 10);
        item_->setScale(1.3);
        addChild(item_);
        price_ = UiFactory::creatTextField(this, 0, 148, 200, 50, "", 34, 0xFFD34D, true, "center");
    }
    void setData(const std::any& v) override {
        PageListBaseItem::setData(v);
        int n = std::any_cast<int>(v);
        item_->setItemData(shopProp(n));
        const auto& props = shopProps();
        // The index wraps exactly as in shopProp(), which keeps the price with the prop whose icon
        // is shown.
        price_->setText(std::to_string(props[static_cast<std::size_t>(n) % props.size()].coupons) + " 点券");
    }
    // Lets the test reach the icon inside a cell, to ask for its URL and to tap it.
    BaseItem& item() { return *item_; }

private:
    std::shared_ptr<BaseItem> item_;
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
    // Ten thousand entries are given but only 15 rows exist: the number of rows does not grow with
    // the data, because the list hands its rows new entries through GiftRow::update().
    EXPECT_EQ(list->createdRows(), 15);
    auto grid = PageListSprint::create<ShopCell>(540, 460, 110, 110, 8, 2, 0.5);
    grid->setPosition(580, 60);
    s->addChild(grid);
    std::vector<std::any> cells;
    for (int i = 1; i <= 20; ++i) cells.emplace_back(i);
    auto dots = PageSelecter::create(nullptr, UiFactory::texture("pageSelecterSelect"),
                                     UiFactory::texture("pageSelecterUnselect"), *s, 560, 850);
    // Twenty entries at eight a page make pages of 8, 8 and 4. The second is chosen because it is
    // full, holding entries 9 to 16, which the check for eight shown cells relies on.
    grid->updateDatas(cells, 2);
    // These dots were created without a list to follow, so they have to be told the page by hand.
    dots->reflesh(grid->currentPage(), grid->maxPage());
    run(0.2);
    // The icons have replaced their placeholders; a tap on the last one opens its tip, kept on the stage.
    const auto& shown = grid->getItemList();
    ASSERT_EQ(shown.size(), 8u);
    for (const auto& cell : shown) {
        auto& icon = dynamic_cast<ShopCell&>(*cell).item().icon();
        // At least one use and not exactly one, since the props wrap round and two cells may share
        // a picture.
        EXPECT_GE(ImageLAssets::useCount(icon.url()), 1) << icon.url();
    }
    auto& last = dynamic_cast<ShopCell&>(*shown.back()).item();
    // The point lies in the icon's own coordinates; the conversion takes in its scale of 1.3 and
    // whatever the cell and the grid add.
    Point p = last.localToGlobal({40, 40});
    touch(TouchPhase::Began, p.x, p.y);
    touch(TouchPhase::Ended, p.x, p.y);
    // The test stops here unless exactly one tip is open, because front() on an empty list would
    // be undefined.
    ASSERT_EQ(TipsManager::openTips().size(), 1u);
    // Bounds against nullptr are in stage coordinates, so they compare directly with the stage's
    // 1136 by 640. The last cell of the page is tapped because a tip opened there has the least
    // room to the right and below.
    Rectangle tip = TipsManager::openTips().front()->container->bounds(nullptr);
    EXPECT_LE(tip.right(), 1136);
    EXPECT_LE(tip.bottom(), 640);
    picture("listAndGrid");
    TipsManager::destroyAll();
}

TEST_F(GalleryScreens, TheLevelUpOverlayWithItsRows) {
    // The last flag brings the level gift, which adds a third row; without it the overlay has two.
    auto fx = TeamUpEffect::create({18, 412, 450, true});
    fx->setPosition(568, 320);
    game->addChild(fx);
    fx->playMC();
    run(2.5);
    EXPECT_EQ(fx->rowCount(), 3);
    // Grown to twice their size, the title's words stand clear of each other and of the reward banner.
    for (int i = 0; i < 3; ++i) {
        // Both boxes are measured in the overlay's own space, so its place on the stage plays no
        // part.
        auto a = fx->word(i).bounds(fx.get());
        EXPECT_EQ(fx->word(i).scaleX(), 1) << "the lettering is drawn at the size it grows to";
        for (int j = i + 1; j < 3; ++j) {
            auto b = fx->word(j).bounds(fx.get());
            // Two boxes are apart when one ends before the other begins along either axis. One
            // pixel of overlap is let through: a right edge at 201 passes against a left edge at
            // 200.
            bool apart = a.right() <= b.x + 1 || b.right() <= a.x + 1 || a.bottom() <= b.y + 1 || b.bottom() <= a.y + 1;
            EXPECT_TRUE(apart) << "words " << i << " and " << j << " overlap";
        }
    }
    picture("levelUpRows");
    // Every row's words in one size: the gift row's once stood larger than its caption.
    std::set<float> sizes;
    // A set keeps each size once, so equal rows leave a single entry. Finding no text at all would
    // leave none and fail the check too.
    for (const auto& row : fx->rows())
        for (const auto& child : row->children())
            if (auto* t = dynamic_cast<TextField*>(child.get())) sizes.insert(t->fontSize());
    EXPECT_EQ(sizes.size(), 1u) << "row texts in " << sizes.size() << " sizes";
    // The rows' pale blue captions read against their dark strips: their strokes, as drawn, stand at the
    // contrast that small lettering wants (thin, they blurred into the strip at about 3.4 : 1).
    {
        const Bitmap shot = app->screenshot();
        int captions = 0;
        for (const auto& row : fx->rows())
            for (const auto& child : row->children()) {
                auto* t = dynamic_cast<TextField*>(child.get());
                // Captions are told from the other texts in a row by their colour alone. Should
                // that colour change, all of them would be skipped, which the count of three after
                // the loop catches.
                if (!t || t->color() != 0x97A5D6) continue;
                ++captions;
                // The box of the letters themselves, not of the whole field, carried into stage
                // coordinates so that it can index the screenshot's pixels.
                const Rectangle box = t->transformationTo(nullptr).transformBounds(t->textBounds());
                std::map<std::uint32_t, int> count;
                std::vector<std::uint32_t> pixels;
                // The glyphs' middle, within the strip and clear of its lit rims.
                const double middle = box.y + box.height / 2;
                for (int y = static_cast<int>(middle - 8); y < static_cast<int>(middle + 8); ++y)
                    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x)
                        pixels.push_back(shot.pixel(x, y) & 0xFFFFFF);
                for (auto p : pixels) ++count[p];
                // The strip's colour is taken to be the most frequent one in the band: the flat
                // strip repeats one value, while the smoothed edges of the letters spread over
                // many shades.
                const std::uint32_t strip = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) {
                                                return a.second < b.second;
                                            })->first;
                auto channel = [](std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
                double sum[3] = {0, 0, 0};
                int ink = 0;
                for (auto p : pixels) {
                    int apart = 0;
                    // The distance from the strip is the sum of the three channel differences.
                    // Against a strip of 0x102040, a pixel of 0x203050 differs by 48 and counts as
                    // strip, while 0x304060 differs by 96 and counts as ink. Half-covered edge
                    // pixels above the limit stay in, so the mean reflects the strokes as drawn.
                    for (int shift : {16, 8, 0}) apart += std::abs(channel(p, shift) - channel(strip, shift));
                    if (apart <= 60) continue;
                    ++ink;
                    for (int i = 0; i < 3; ++i) sum[i] += channel(p, 16 - 8 * i);
                }
                // Must stop the test at zero, as ink is the divisor of the mean below.
                ASSERT_GT(ink, 0) << t->text();
                std::uint32_t mean = 0;
                // Red goes in first and is pushed up by the next two, so means of 20, 30 and 40
                // become 0x141E28.
                for (int i = 0; i < 3; ++i) mean = mean << 8 | static_cast<std::uint32_t>(sum[i] / ink);
                EXPECT_GE(test::contrastRatio(mean, strip), 4) << t->text();
            }
        EXPECT_EQ(captions, 3);
    }
    // 等级 and 提升 read as one phrase on one line: their letters have one height and one foot.
    auto ink = [&](int i) {
        auto alone = std::make_shared<Image>(fx->word(i).texture());
        const Rectangle at = fx->word(i).bounds(nullptr);
        alone->setPosition(at.x, at.y);
        alone->setWidth(at.width);
        alone->setHeight(at.height);
        game->setVisible(false);
        app->root().addChild(alone);
        Bitmap shot = app->screenshot();
        alone->removeFromParent(true);
        game->setVisible(true);
        // Starting values beyond both ends: if no pixel is bright enough, bottom stays -1, which
        // the assertions after the two calls turn into a failure.
        int top = 640, bottom = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const std::uint32_t p = shot.pixel(x, y);
                // The limit is a channel average of 120: white sums to 765 and counts, 0x404040
                // sums to 192 and does not.
                if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 360) continue;  // the fill, not the outline
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        return std::pair{top, bottom};
    };
    const auto [upTop, upFoot] = ink(1);
    const auto [levelTop, levelFoot] = ink(2);
    ASSERT_GE(upFoot, 0);
    ASSERT_GE(levelFoot, 0);
    EXPECT_NEAR(upFoot, levelFoot, 3) << "提升 and 等级 on two baselines";
    // The feet agree by the check above, so equal heights mean equal tops as well, within the
    // three pixels allowed for smoothed edges.
    EXPECT_NEAR(upFoot - upTop, levelFoot - levelTop, 3) << "提升 and 等级 in two sizes";
}

// The packed portrait of a catalogue player, as a URL picture loads it.
std::string portraitUrl(int n) {
    // Player 0 has portrait1001.png. The same string is the key for ImageLAssets::useCount() and
    // for the texture lookup, so the checks must build it here as well.
    return std::string(DUGOUT_PACK_DIR) + "/assets/dynamicAssets/portrait/portrait" + std::to_string(1001 + n) + ".png";
}

// Returns the picture for those who later change or clear it, as PlayerRow and PlayerCell do; the
// page and the card leave it to their children.
std::shared_ptr<ImageL> portrait(DisplayObjectContainer& into, int n, double x, double y, double scale) {
    auto image = ImageL::getInstance(portraitUrl(n));
    image->setPosition(x, y);
    image->setScale(scale);
    into.addChild(image);
    return image;
}

// One player a page: the portrait and the page's caption.
class PlayerPage : public PageBaseItem {
public:
    // The page is built here and not refilled: each call adds a backdrop, a portrait and a
    // caption, unlike PlayerRow, which keeps its children and changes them.
    void update(const std::any& v) override {
        int n = std::any_cast<int>(v);
        auto bg = UiFactory::creatScale9Image(UiFactory::texture("itemBg1"), 15, 15, 70, 70);
        bg->setSize(460, 220);
        addChild(bg);
        portrait(*this, n, 20, 10, 1);
        UiFactory::creatTextField(this, 220, 80, 220, 60, "第" + std::to_string(currentPage) + "页", 34, 0xFFFFFF,
                                  true);
    }
};

// A row of the paged list: a small portrait and the player's number.
class PlayerRow : public PageBaseItem {
public:
    PlayerRow() {
        auto bg = UiFactory::creatScale9Image(UiFactory::texture("itemBg1"), 15, 15, 70, 70);
        bg->setSize(460, 66);
        addChild(bg);
        label_ = UiFactory::creatTextField(this, 90, 0, 340, 66, "", 26, 0xFFFFFF, true);
    }
    void update(const std::any& v) override {
        int n = std::any_cast<int>(v);
        // The picture is created on the first update, when a player is known. Naming the URL again
        // on the next line is what brings a picture back after clear(), and what switches a reused
        // row to another player.
        if (!image_) image_ = portrait(*this, n, 10, 3, 0.3);
        image_->updateTextureByUrl(portraitUrl(n));
        label_->setText("球员 " + std::to_string(n + 1));
    }
    void clear() override {
        // Gives up the picture's texture but keeps the object for the next update. The use counts
        // after the swipes rely on this: a row that has left must no longer count as showing its
        // player.
        if (image_) image_->clear();
        PageBaseItem::clear();
    }

private:
    std::shared_ptr<ImageL> image_;
    std::shared_ptr<TextField> label_;
};

// A grid cell: a portrait on its slot.
class PlayerCell : public PageListBaseItem {
public:
    PlayerCell() {
        auto bg = UiFactory::creatScale9Image(UiFactory::texture("itemBg1"), 15, 15, 70, 70);
        bg->setSize(200, 200);
        addChild(bg);
    }
    void setData(const std::any& v) override {
        PageListBaseItem::setData(v);
        int n = std::any_cast<int>(v);
        if (!image_) image_ = portrait(*this, n, 10, 0, 1);
        image_->updateTextureByUrl(portraitUrl(n));
    }
    void clear() override {
        // The same release as in PlayerRow, so that a cell off the page does not hold its
        // portrait.
        if (image_) image_->clear();
    }

private:
    std::shared_ptr<ImageL> image_;
};

// A carousel card: a portrait about its centre line.
class PlayerCard : public NBListItem {
public:
    explicit PlayerCard(int n) {
        auto bg = UiFactory::creatScale9Image(UiFactory::texture("itemBg1"), 15, 15, 70, 70);
        bg->setSize(200, 220);
        addChild(bg);
        portrait(*this, n, 10, 10, 1);
        // Half of the card's width of 200, so the card's x is its centre line and can be compared
        // directly with the carousel's centerX().
        setPivot(100, 200);
    }
};

class SwipeScreens : public GalleryScreens {
protected:
    // Drags in steps of 20, as a finger would, and not in one jump: from 400 to 200 there are ten
    // moves, 380 down to 200. The loop's test turns with the direction. The second run at the end
    // lets the turn settle before a caller checks the page.
    void swipe(double fromX, double toX, double y) {
        touch(TouchPhase::Began, fromX, y);
        double step = fromX < toX ? 20 : -20;
        for (double x = fromX + step; step > 0 ? x <= toX : x >= toX; x += step) touch(TouchPhase::Moved, x, y);
        touch(TouchPhase::Ended, toX, y);
        run(1);
    }
    // Dots tied to no list, to be refreshed by the caller. The helper takes the centre first,
    // while PageSelecter::create takes y before it.
    std::shared_ptr<PageSelecter> dots(double centerX, double y) {
        return PageSelecter::create(nullptr, UiFactory::texture("pageSelecterSelect"),
                                    UiFactory::texture("pageSelecterUnselect"), *game->viewContainer, y, centerX);
    }
    static int selectedDot(const PageSelecter& strip) {
        // Returns the place counted from 1, to match currentPage(), and 0 when no dot is lit. Dots
        // are compared by texture identity, so UiFactory::texture must give the same object for
        // the same name.
        for (std::size_t i = 0; i < strip.dots().size(); ++i)
            if (strip.dots()[i]->texture() == UiFactory::texture("pageSelecterSelect")) return static_cast<int>(i) + 1;
        return 0;
    }
    static std::vector<std::any> players(int n) {
        std::vector<std::any> d;
        for (int i = 0; i < n; ++i) d.emplace_back(i);
        return d;
    }
};

TEST_F(SwipeScreens, EachPagerTheGridAndTheCarouselTurnBySwipesAndLeaveNoUrlTextureOnceClosed) {
    auto* s = game->viewContainer.get();
    // One player a page, with its own dots.
    std::shared_ptr<PageSelecter> pageDots = dots(280, 280);
    std::shared_ptr<PageSprint> pager;
    // The variable is declared before it is filled because the callback captures it by reference
    // and may run while create() is still at work; the null test covers that moment. The grid
    // below is set up in the same way.
    pager = PageSprint::create<PlayerPage>(500, 230, 500, Callback<PageBaseItem&>::bind(game, [&](PageBaseItem&) {
                                               if (pager) pageDots->reflesh(pager->currentPage(), pager->maxPage());
                                           }));
    pager->setPosition(30, 40);
    s->addChild(pager);
    pager->updateDatas(players(5));
    pager->setCurrentPage(1);

    // Rows a page, with dots bound to the list.
    auto list = PageList::create<PlayerRow>(480, 230, 76, 3);
    list->setPosition(620, 40);
    s->addChild(list);
    // Given the list itself, these dots follow its pages unaided, so the list needs no callback.
    auto listDots = PageSelecter::create(list, UiFactory::texture("pageSelecterSelect"),
                                         UiFactory::texture("pageSelecterUnselect"), *s, 280, 860);
    list->updateDatas(players(8));

    // The grid refreshes its dots when a page is laid out.
    auto gridDots = dots(280, 595);
    std::shared_ptr<PageListSprint> grid;
    grid = PageListSprint::create<PlayerCell>(500, 230, 125, 115, 8, 2, 0.5, Callback<>::bind(game, [&] {
                                                  if (grid) gridDots->reflesh(grid->currentPage(), grid->maxPage());
                                              }));
    grid->setPosition(30, 340);
    s->addChild(grid);
    grid->updateDatas(players(20), 1);
    gridDots->reflesh(grid->currentPage(), grid->maxPage());

    // The carousel's dots follow the card on the centre slot.
    auto cardDots = dots(900, 605);
    auto carousel = NBList::create(500, 280, 100);
    carousel->setPosition(700, 320);
    s->addChild(carousel);
    // Set before any card is added, so that the first selection already reaches the dots.
    // getItemIndex() counts from 0 and the dots from 1.
    carousel->selectHandler = NBList::ItemCallback::bind(game, [&](NBListItem& card) {
        cardDots->reflesh(carousel->getItemIndex(card) + 1, static_cast<int>(carousel->getDataList().size()));
    });
    // The cards show players 10 to 15, clear of players 0 and 8, whose use counts are checked
    // below.
    for (int i = 0; i < 6; ++i) carousel->addItem(std::make_shared<PlayerCard>(10 + i));
    carousel->setCurShowIdex(0);
    run(1);
    EXPECT_EQ(selectedDot(*pageDots), 1);
    EXPECT_EQ(selectedDot(*listDots), 1);
    EXPECT_EQ(selectedDot(*gridDots), 1);
    EXPECT_EQ(selectedDot(*cardDots), 1);
    EXPECT_EQ(cardDots->dots().size(), 6u);
    EXPECT_EQ(ImageLAssets::useCount(portraitUrl(0)), 3) << "the page, the row and the cell show player 1";
    picture("swipes-before");

    swipe(400, 200, 150);
    EXPECT_EQ(pager->currentPage(), 2);
    EXPECT_EQ(selectedDot(*pageDots), 2);
    swipe(1000, 700, 150);
    EXPECT_EQ(list->currentPage(), 2);
    EXPECT_EQ(selectedDot(*listDots), 2);
    swipe(450, 150, 450);
    EXPECT_EQ(grid->currentPage(), 2);
    EXPECT_EQ(selectedDot(*gridDots), 2);
    // Two slots to the left: the third card reaches the centre.
    swipe(1000, 800, 450);
    // Index 2 is the third card; a drag of 200 moves the carousel by two cards.
    EXPECT_EQ(carousel->getDataByIndex(2)->x(), carousel->centerX());
    EXPECT_EQ(selectedDot(*cardDots), 3);
    picture("swipes-after");

    // Only what is on show holds a picture: player 1's page is still a neighbour, his row and cell left.
    EXPECT_EQ(ImageLAssets::useCount(portraitUrl(0)), 1);
    // Only the grid can hold this one: the list's second page has players 3 to 5, and the pager
    // has just five players.
    EXPECT_EQ(ImageLAssets::useCount(portraitUrl(8)), 1) << "the grid's second page starts at player 9";

    // The screen closes: every pager and the carousel go, and the sweep of a closing screen runs.
    pager->dispose();
    list->dispose();
    grid->dispose();
    carousel->dispose();
    // The sweep comes after the four dispose() calls, as a picture still on show would keep its
    // texture in use.
    ImageLAssets::GC();
    EXPECT_TRUE(ImageL::images().empty());
    // The range 0 to 19 covers every portrait shown: the pager's 0 to 4, the list's 0 to 7, the
    // grid's 0 to 19 and the cards' 10 to 15.
    for (int n = 0; n < 20; ++n) EXPECT_EQ(AssetManager::main().findTexture(portraitUrl(n)), nullptr) << n;
}

}  // namespace
}  // namespace dugout
