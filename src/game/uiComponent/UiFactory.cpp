/*
 * Builds display objects from plain arguments. A typical creator makes the object, sets its look
 * and ends in place, which positions it and adds it to the parent; the slice image creators skip
 * that step and leave both to the caller. Pictures given by name are looked up through texture,
 * and several creators have a fallback for a null result. The two dialog backgrounds are put
 * together from the smaller creators on a panel from centredPanel. The class keeps no state of its
 * own beyond the shared default id.
 */
#include "game/uiComponent/UiFactory.h"

#include "game/uiComponent/DialogLayout.h"

#include "game/uiComponent/BarL.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3BarL.h"
#include "game/uiComponent/StatusButtonL.h"
#include "game/uiComponent/TextButtonL.h"
#include "platform/assets/AssetManager.h"

namespace dugout {
namespace {
// Ends most creators: it returns the object it was given, so they can return its result directly.
// With a null parent the object is positioned but stays unattached, and the caller's pointer is
// what keeps it alive.
template <class T>
std::shared_ptr<T> place(const std::shared_ptr<T>& obj, ParentPtr parent, double x, double y) {
    obj->setPosition(x, y);
    if (parent) parent->addChild(obj);
    return obj;
}

std::shared_ptr<Sprite> centredPanel(DisplayObjectContainer& parent, double w, double h) {
    auto panel = std::make_shared<Sprite>();
    parent.addChild(panel);
    // The pivot is cut to whole pixels and then set on the middle of the stage, so children still
    // count from the panel's top left corner. A 940 by 540 panel has its pivot at (470, 270),
    // which puts that corner at (98, 50).
    panel->setPivot(static_cast<int>(w / 2), static_cast<int>(h / 2));
    panel->setPosition(568, 320);
    return panel;
}
}  // namespace

// The value is made on first use and lives as long as the program, so the reference can serve as a
// default argument.
const Value& UiFactory::noId() {
    static const Value id(-1.0);  // held as a number; equal to the integer -1
    return id;
}

HAlign UiFactory::hAlignOf(std::string_view align) {
    if (align == "center") return HAlign::Center;
    if (align == "right") return HAlign::Right;
    // Words are matched exactly, so "left", an empty word and "Center" all end here.
    return HAlign::Left;
}

VAlign UiFactory::vAlignOf(std::string_view align) {
    if (align == "top") return VAlign::Top;
    if (align == "bottom") return VAlign::Bottom;
    // Here an unknown word means the middle, unlike hAlignOf, which falls back to an edge.
    return VAlign::Center;
}

std::shared_ptr<Texture> UiFactory::texture(std::string_view name) {
    return AssetManager::main().getTexture(name);
}

std::shared_ptr<TextField> UiFactory::creatTextField(ParentPtr parent, double x, double y, double width, double height,
                                                     const std::string& text, float size, std::uint32_t color,
                                                     bool bold, std::string_view align, const std::string& font) {
    TextFormat f;
    f.style.font = font;
    f.style.size = size;
    f.style.color = color;
    f.style.bold = bold;
    f.hAlign = hAlignOf(align);
    auto tf = std::make_shared<TextField>(width, height, text, f);
    tf->setTouchable(false);
    return place(tf, parent, x, y);
}

std::shared_ptr<TextField> UiFactory::creatEmptyLine(ParentPtr parent, double x, double y, double width, double height,
                                                     const std::string& text, float size) {
    // The pagers' empty line wears the same colour (PagedLayer::setEmptyText).
    constexpr std::uint32_t kMuted = 0xC9D8EE;
    auto line = creatTextField(parent, x, y, width, height, text, size, kMuted, false, "center");
    line->setVAlign(VAlign::Center);
    // With wrapping off, a long text has to shrink instead of breaking into a second line.
    line->setWordWrap(false);
    line->setAutoScale(true);
    line->setName("emptyLine");
    return line;
}

// Finds the narrowest box by halving the range of widths. At the start and after each round, high
// is a width that keeps the line count, while low is taken as too narrow. For two lines in a width
// of 600 the range starts at 300 to 600 and the first try is 450; after nine rounds it is under
// one pixel wide.
void UiFactory::balanceLines(TextField& line, double x, double width) {
    // The full box is restored first, so a line balanced before can be balanced again after its
    // text has changed.
    line.setWidth(width);
    line.setX(x);
    const std::size_t lines = line.numLines();
    if (lines < 2) return;
    double low = width / static_cast<double>(lines), high = width;
    while (high - low > 1) {
        const double mid = (low + high) / 2;
        line.setWidth(mid);
        // Lines beyond the box's height are left out of the count: a cut text counts as more lines.
        const bool more = line.numLines() > lines || line.layout().truncated();
        (more ? low : high) = mid;
    }
    // The last width tried may have been one that failed, so the good one is set again. If 600 has
    // shrunk to 400, the box moves right by 100 to keep its middle.
    line.setWidth(high);
    line.setX(x + (width - high) / 2);
}

std::shared_ptr<TextButtonL> UiFactory::creatTextBtn(Callback<int> click, ParentPtr parent, double x, double y,
                                                     double width, double height, const std::string& text, float size,
                                                     std::uint32_t color, bool bold, std::string_view align, int id,
                                                     const std::string& font) {
    auto b = TextButtonL::create(width, height, text, font, size, color, bold);
    b->setHAlign(hAlignOf(align));
    // clickFun receives this id, so one callback can serve several links.
    b->id = id;
    b->clickFun = std::move(click);
    return place(b, parent, x, y);
}

std::shared_ptr<TextInput> UiFactory::creatTextInput(ParentPtr parent, double x, double y, double width, double height,
                                                     float size, std::uint32_t color) {
    TextFormat f;
    f.style.size = size;
    f.style.color = color;
    f.wordWrap = false;
    auto in = std::make_shared<TextInput>(width, height, f);
    return place(in, parent, x, y);
}

std::shared_ptr<ButtonL> UiFactory::creatButton(ParentPtr parent, double x, double y, std::shared_ptr<Texture> texture,
                                                Callback<const Value&> click, const std::string& text, const Value& id,
                                                std::uint32_t color, float size, bool bold, const std::string& font) {
    auto b = ButtonL::create(std::move(texture), std::move(click), text);
    // An empty text gets no label here, and color, size, bold and font then go unused. Code that
    // handles the button later has to check textField() for null, as TabBarL does.
    if (!text.empty()) {
        TextField& l = b->ensureLabel();
        l.setBold(bold);
        l.setColor(color);
        l.setFontSize(size);
        l.setFontName(font);
    }
    b->id = id;
    return place(b, parent, x, y);
}

std::shared_ptr<StatusButtonL> UiFactory::creatStatusButton(ParentPtr parent, double x, double y,
                                                            std::shared_ptr<Texture> normal,
                                                            std::shared_ptr<Texture> selected, Callback<int> callback,
                                                            const std::string& text, int id, std::uint32_t color) {
    auto b = StatusButtonL::create(std::move(normal), std::move(selected), std::move(callback), text);
    // The label exists only if the button made one, so it is tested before it is styled.
    if (TextField* l = b->textField()) {
        l->setBold(true);
        l->setColor(color);
        l->setFontSize(32);
    }
    b->id = id;
    return place(b, parent, x, y);
}

std::shared_ptr<Scale3ButtonL> UiFactory::creatScale3Button(ParentPtr parent, double x, double y,
                                                            std::shared_ptr<Texture> tex, Callback<int> click,
                                                            double width, const std::string& text, int id,
                                                            std::uint32_t color, double textOffy, float textSize,
                                                            double height) {
    if (!tex) tex = texture("buttonImg3");
    // The picture is cut into a first part of 25, a middle of 10 that stretches, and the rest; the
    // end parts keep their shape at any button width.
    auto b = Scale3ButtonL::create({tex, 25, 10}, width, {}, std::move(click), height);
    if (!text.empty()) {
        b->setText(text);
        b->setFontBold(true);
        b->setFontColor(color);
        b->setFontSize(textSize);
        b->setTextOffy(textOffy);
    }
    b->id = id;
    b->setAlphaWhenDisabled(0.6);
    return place(b, parent, x, y);
}

// A name that finds no texture arrives at the other overload as null, and so also gives a button
// built on "buttonImg3".
std::shared_ptr<Scale3ButtonL> UiFactory::creatScale3Button(ParentPtr parent, double x, double y, std::string_view name,
                                                            Callback<int> click, double width, const std::string& text,
                                                            int id, std::uint32_t color, double textOffy,
                                                            float textSize, double height) {
    return creatScale3Button(parent, x, y, texture(name), std::move(click), width, text, id, color, textOffy, textSize,
                             height);
}

std::shared_ptr<Image> UiFactory::creatImage(ParentPtr parent, double x, double y, std::shared_ptr<Texture> tex,
                                             bool touchable, double width, double height, double alpha) {
    // A missing picture becomes one transparent pixel, so the caller still gets an image that can
    // be placed and sized. creatViewBg1 leans on this for its title.
    if (!tex) tex = Texture::fromColor(1, 1, 0x00000000);
    auto img = std::make_shared<Image>(std::move(tex));
    img->setAlpha(alpha);
    // -1 keeps the texture's own size on that axis. The two are independent: a width of 200 with a
    // height of -1 changes only the width, without keeping the proportions.
    if (width != -1) img->setWidth(width);
    if (height != -1) img->setHeight(height);
    img->setTouchable(touchable);
    return place(img, parent, x, y);
}

// Any word but "vertical" gives a horizontal image. Nothing is placed here; the caller sets the
// size and adds it.
std::shared_ptr<Scale3Image> UiFactory::creatScale3Image(std::shared_ptr<Texture> tex, double first, double middle,
                                                         std::string_view direction) {
    return std::make_shared<Scale3Image>(
        std::move(tex), first, middle,
        direction == "vertical" ? Scale3Image::Direction::Vertical : Scale3Image::Direction::Horizontal);
}

std::shared_ptr<Scale9Image> UiFactory::creatScale9Image(std::shared_ptr<Texture> tex, double x, double y, double width,
                                                         double height) {
    // The four numbers are not a position on screen but the part of the texture that stretches.
    // With 15, 15, 70, 70 on a texture of 100 by 100, a border of 15 stays unstretched on every
    // side.
    return std::make_shared<Scale9Image>(std::move(tex), Rectangle{x, y, width, height});
}

std::shared_ptr<Quad> UiFactory::creatQuad(ParentPtr parent, double x, double y, double width, double height,
                                           double alpha, std::uint32_t color, bool touchable) {
    auto q = std::make_shared<Quad>(width, height, color);
    q->setAlpha(alpha);
    q->setTouchable(touchable);
    return place(q, parent, x, y);
}

std::shared_ptr<BarL> UiFactory::creatBar(ParentPtr parent, double x, double y, std::string_view bg,
                                          std::string_view bar, double width, double barX, double barY) {
    auto b = std::make_shared<BarL>(texture(bg), texture(bar), width, barX, barY);
    // Without a parent x and y are dropped, whereas the creators that call place directly still
    // set the position. A bar made unattached has to be positioned by the caller.
    if (parent) place(b, parent, x, y);
    return b;
}

std::shared_ptr<Scale3BarL> UiFactory::creatScale3Bar(ParentPtr parent, double x, double y, std::string_view bg,
                                                      std::string_view bar, double width, double barX, double barY,
                                                      double first, double middle, bool showText) {
    // Background and bar share the same cut, so their two textures need ends of the same size.
    auto b =
        Scale3BarL::create({texture(bg), first, middle}, {texture(bar), first, middle}, width, barX, barY, showText);
    if (parent) place(b, parent, x, y);
    return b;
}

std::shared_ptr<Sprite> UiFactory::creatViewBg1(DisplayObjectContainer& parent, double w, double h) {
    auto panel = centredPanel(parent, w, h);
    if (auto t = texture("itemBg1")) {
        auto bg = creatScale9Image(t, 15, 15, 70, 70);
        bg->setSize(w, h);
        // The background goes in before the title, which is therefore drawn over it. Without its
        // texture the panel holds only the title.
        panel->addChild(bg);
    }
    auto title = creatImage(panel.get(), 0, 0, texture("viewTitleBg2"));
    title->setWidth(w);
    return panel;
}

std::shared_ptr<Sprite> UiFactory::creatNewViewBg1(DisplayObjectContainer& parent, double w, double h) {
    auto panel = centredPanel(parent, w, h);
    if (auto t = texture("containerbg")) {
        // The top 75 and the left 44 pixels of the frame are never stretched, so its head looks
        // the same at any panel size.
        auto bg = creatScale9Image(t, 44, 75, 44, 405);
        bg->setSize(w, h);
        panel->addChild(bg);
    }
    // The title strip: white, its corners rounded as the frame's are, so that it reads as a part of the panel
    // rather than a box laid on it. Without its picture it is a plain white rectangle.
    const double stripW = w - 2 * dialog::kTitleStripX;
    if (auto t = texture("containerTitle")) {
        // The corners are 14 pixels and the middle is whatever remains: a texture of 40 by 40
        // leaves 12 by 12 to stretch. The picture has to be larger than 28 each way to leave any
        // middle.
        auto strip = creatScale9Image(t, 14, 14, t->width() - 28, t->height() - 28);
        strip->setSize(stripW, dialog::kTitleStripH);
        strip->setPosition(dialog::kTitleStripX, dialog::kTitleStripY);
        strip->setTouchable(false);
        strip->setName("dialogStrip");
        panel->addChild(strip);
    } else {
        creatQuad(panel.get(), dialog::kTitleStripX, dialog::kTitleStripY, stripW, dialog::kTitleStripH, 1, 0xFFFFFF);
    }
    // The well keeps its rounded corners at any size.
    if (auto t = texture("containerbgUp")) {
        auto well = creatScale9Image(t, 12, 12, t->width() - 24, t->height() - 24);
        // Each side has its own margin, so the well grows and shrinks with the panel while its
        // distance from the four edges stays fixed. It is added last of the three pieces, and
        // content the caller adds later is drawn above it.
        well->setSize(w - dialog::kWellX - dialog::kWellRight, h - dialog::kWellY - dialog::kWellFoot);
        well->setPosition(dialog::kWellX, dialog::kWellY);
        well->setTouchable(false);
        well->setName("dialogWell");
        panel->addChild(well);
    }
    return panel;
}

}  // namespace dugout
