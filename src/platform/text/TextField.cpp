/*
 * Shows a styled text in a box, working in two cached stages. The first lays out the runs when
 * something asks for the layout; the second turns the laid glyphs into textured quads for one
 * raster scale and one generation of the glyph atlas. Changing the text, format, size or font
 * library drops both, while a new scale or an emptied atlas costs only the quads. Touches that end
 * on a link are looked up in the same layout and sent out as link events.
 */
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/HtmlText.h"

namespace dugout {
namespace {

// Sideways shift for each unit of height: 20 units above the baseline move 4.2 forward.
constexpr float kItalicSlant = 0.21f;  // about 12 degrees

// Rounds to the raster grid: 10.3 at scale 2 becomes 10.5.
float snap(float v, float scale) {
    return std::round(v * scale) / scale;
}

}  // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : text_(std::move(text)),
      format_(std::move(format)),
      boxWidth_(std::max(0.0, width)),
      boxHeight_(std::max(0.0, height)) {}

// Does no work itself; the next call that needs the layout or the quads rebuilds them, so several
// setters in a row cost one rebuild.
void TextField::invalidate() {
    layout_.reset();
    quadsValid_ = false;
}

void TextField::setText(std::string text) {
    // Setting the same text again keeps both caches.
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void TextField::setFormat(const TextFormat& format) {
    if (format == format_) return;
    format_ = format;
    invalidate();
}

// `member` is a path inside format_, so it may reach into the nested style. Like setText, each
// setter leaves the caches alone when the value is unchanged.
#define DUGOUT_TEXT_SETTER(Name, Type, member) \
    void TextField::Name(Type value) {         \
        if (format_.member == value) return;   \
        format_.member = std::move(value);     \
        invalidate();                          \
    }
DUGOUT_TEXT_SETTER(setFontName, std::string, style.font)
DUGOUT_TEXT_SETTER(setFontSize, float, style.size)
DUGOUT_TEXT_SETTER(setColor, std::uint32_t, style.color)
DUGOUT_TEXT_SETTER(setBold, bool, style.bold)
DUGOUT_TEXT_SETTER(setItalic, bool, style.italic)
DUGOUT_TEXT_SETTER(setUnderline, bool, style.underline)
DUGOUT_TEXT_SETTER(setHAlign, HAlign, hAlign)
DUGOUT_TEXT_SETTER(setVAlign, VAlign, vAlign)
DUGOUT_TEXT_SETTER(setLeading, float, leading)
DUGOUT_TEXT_SETTER(setWordWrap, bool, wordWrap)
DUGOUT_TEXT_SETTER(setAutoScale, bool, autoScale)
DUGOUT_TEXT_SETTER(setHtml, bool, html)
#undef DUGOUT_TEXT_SETTER

void TextField::setSize(double width, double height) {
    // Clamped before the comparison, so repeating a negative size does not rebuild anything.
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (width == boxWidth_ && height == boxHeight_) return;
    boxWidth_ = width;
    boxHeight_ = height;
    invalidate();
}

void TextField::setWidth(double v) {
    setSize(v, boxHeight_);
}

void TextField::setHeight(double v) {
    setSize(boxWidth_, v);
}

void TextField::setFontLibrary(FontLibrary* fonts) {
    // The library is not owned: it must outlive the field or be replaced first. Null selects the
    // shared one.
    fonts_ = fonts;
    invalidate();
}

FontLibrary& TextField::fonts() const {
    return fonts_ ? *fonts_ : FontLibrary::shared();
}

TextRuns TextField::runs() const {
    return format_.html ? HtmlText::parse(text_, format_.style) : HtmlText::plain(text_, format_.style);
}

const TextLayout& TextField::layout() {
    FontLibrary& library = fonts();
    // A layout made under another revision of the library is thrown away.
    if (layout_ && fontRevision_ != library.revision()) invalidate();
    if (!layout_) {
        layout_ =
            TextLayout::build(runs(), format_, static_cast<float>(boxWidth_), static_cast<float>(boxHeight_), library);
        // Read after the build, so a revision raised while building does not cause another one.
        fontRevision_ = library.revision();
        ++layoutCount_;
        quadsValid_ = false;
        // The listener is added once, and only when a shared_ptr owns the field; otherwise the
        // next layout that has links tries again. It stays when later texts have no links.
        if (!layout_->links().empty() && !listeningForLinks_ && !weak_from_this().expired()) {
            addEventListener(Event::kTouch, EventListener(this, &TextField::onTouch));
            listeningForLinks_ = true;
        }
    }
    return *layout_;
}

Rectangle TextField::textBounds() {
    // Measures the laid text and may build the layout, whereas bounds() uses the box and needs
    // none.
    const TextBox& box = layout().bounds();
    return {box.x, box.y, box.width, box.height};
}

Rectangle TextField::bounds(const DisplayObject* target) const {
    return transformationTo(target).transformBounds({0, 0, boxWidth_, boxHeight_});
}

float TextField::rasterScaleOf(const Painter& painter) {
    const Matrix& m = painter.matrix();
    // The square root of the area scale: 2 by 2 gives 2, 4 by 1 also gives 2, and a pure rotation
    // gives 1.
    double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    // A collapsed or non-finite matrix falls back to 1, because snap() divides by this value.
    return std::isfinite(scale) && scale > 0.01 ? static_cast<float>(scale) : 1.0f;
}

void TextField::buildQuads(float rasterScale) {
    quads_.clear();
    const TextLayout& laid = layout();
    GlyphAtlas& atlas = fonts().atlas();
    // Noted before any glyph is requested, to be compared once all the quads are made.
    const std::uint64_t generation = atlas.generation();
    for (const LaidGlyph& g : laid.glyphs()) {
        if (g.line < 0 || !g.face) continue;
        std::optional<GlyphImage> image = g.face->image(g.c, g.size, g.bold, rasterScale);
        if (!image || !image->page) continue;
        const float x0 = snap(g.x + image->left, rasterScale);
        const float y0 = snap(g.baseline + image->top, rasterScale);
        // The size is added after snapping, so rounding moves the glyph without stretching it.
        const float x1 = x0 + image->width, y1 = y0 + image->height;
        // Italic leans the top of the glyph forward about the baseline.
        const float leanTop = g.italic ? (g.baseline - y0) * kItalicSlant : 0;
        // With the baseline at 30 and a glyph from 10 to 34, the top moves 4.2 forward and the
        // bottom 0.84 back.
        const float leanBottom = g.italic ? (g.baseline - y1) * kItalicSlant : 0;
        // Where the face only imitates bold, the glyph is drawn twice, the second time shifted
        // sideways.
        const int copies = g.bold && g.face->fakesBold() ? 2 : 1;
        // The shift grows with the size: 1 at size 24, 2 at size 48, and at least 1 for small
        // text.
        const float thicken = std::max(1.0f, std::round(g.size / 24.0f));
        for (int copy = 0; copy < copies; ++copy) {
            const float dx = copy * thicken;
            GlyphQuad q;
            q.texture = image->page;
            // Corners run top left, top right, bottom left, bottom right; the texture coordinates
            // below must keep that order.
            q.quad.corner[0] = {x0 + leanTop + dx, y0};
            q.quad.corner[1] = {x1 + leanTop + dx, y0};
            q.quad.corner[2] = {x0 + leanBottom + dx, y1};
            q.quad.corner[3] = {x1 + leanBottom + dx, y1};
            q.quad.uv[0] = {image->u0, image->v0};
            q.quad.uv[1] = {image->u1, image->v0};
            q.quad.uv[2] = {image->u0, image->v1};
            q.quad.uv[3] = {image->u1, image->v1};
            std::fill(std::begin(q.quad.color), std::end(q.quad.color), g.color);
            quads_.push_back(std::move(q));
        }
    }
    if (!laid.underlines().empty()) {
        GlyphImage white = atlas.white();
        for (const TextStroke& s : laid.underlines()) {
            GlyphQuad q;
            q.texture = white.page;
            float y = snap(s.y, rasterScale);
            q.quad.corner[0] = {s.x0, y};
            q.quad.corner[1] = {s.x1, y};
            q.quad.corner[2] = {s.x0, y + s.thickness};
            q.quad.corner[3] = {s.x1, y + s.thickness};
            // All four corners take the same point of the white block, so the stroke has one even
            // colour whatever its length.
            for (int i = 0; i < 4; ++i) q.quad.uv[i] = {white.u0, white.v0};
            std::fill(std::begin(q.quad.color), std::end(q.quad.color), s.color);
            quads_.push_back(std::move(q));
        }
    }
    // Glyphs seldom overlap, so grouping them by page costs nothing visible and saves draw calls.
    std::stable_sort(quads_.begin(), quads_.end(),
                     [](const GlyphQuad& a, const GlyphQuad& b) { return a.texture.get() < b.texture.get(); });
    quadsScale_ = rasterScale;
    quadsGeneration_ = atlas.generation();
    // A glyph added late may have emptied the atlas under the earlier ones: then they are made again.
    quadsValid_ = quadsGeneration_ == generation;
}

void TextField::drawText(Painter& painter) {
    const float rasterScale = rasterScaleOf(painter);
    // Called before the quads are checked, since a changed font library clears quadsValid_ here.
    layout();
    const GlyphAtlas& atlas = fonts().atlas();
    // The first build may empty the atlas midway; the second then starts from the emptied one. If
    // that is not enough either, the quads at hand are drawn and, still marked invalid, are
    // rebuilt at the next draw.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (quadsValid_ && quadsScale_ == rasterScale && quadsGeneration_ == atlas.generation()) break;
        buildQuads(rasterScale);
    }
    for (const GlyphQuad& q : quads_) painter.drawQuad(q.quad, q.texture);
}

void TextField::render(Painter& painter) {
    drawText(painter);
}

void TextField::onTouch(Event& event) {
    auto* touchEvent = event.as<TouchEvent>();
    // Uses the layout as it stands and builds none, so a touch that arrives after a change but
    // before the next layout is ignored.
    if (!touchEvent || !layout_) return;
    const Touch* touch = touchEvent->getTouch(*this, TouchPhase::Ended);
    if (!touch) return;
    Point local = touch->location(*this);
    const std::string* href = layout_->linkAt(static_cast<float>(local.x), static_cast<float>(local.y));
    if (!href) return;
    // Copied because a listener may change the text, which destroys the layout that `href` points
    // into.
    std::string target = *href;
    // "event:open" is sent as "open"; other targets go out unchanged.
    if (target.rfind("event:", 0) == 0) target.erase(0, 6);
    dispatchEventWith(kLink, true, target);
}

}  // namespace dugout
