// A box of text on screen: plain or in the small HTML subset, in a bitmap or a device font, aligned,
// wrapped, shrunk to fit when asked, with its glyphs drawn as quads from their font pages in few batches.
//
// The text is laid out when it is first measured or drawn after a change, and not again until its text,
// look, box or fonts change. A tap on a link raises kLink, which bubbles, with the link's target as data
// (for "event:openBagPanel" the data is "openBagPanel", other targets are handed over whole).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"

namespace dugout {

class FontLibrary;
class TouchEvent;

class TextField : public DisplayObject {
public:
    static constexpr std::string_view kLink = "link";

    TextField(double width, double height, std::string text = {}, TextFormat format = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);

    // The parts of the look, one at a time.
    const std::string& fontName() const { return format_.style.font; }
    void setFontName(std::string name);
    float fontSize() const { return format_.style.size; }
    void setFontSize(float size);
    std::uint32_t color() const { return format_.style.color; }
    void setColor(std::uint32_t rgb);
    bool bold() const { return format_.style.bold; }
    void setBold(bool on);
    bool italic() const { return format_.style.italic; }
    void setItalic(bool on);
    bool underline() const { return format_.style.underline; }
    void setUnderline(bool on);
    HAlign hAlign() const { return format_.hAlign; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return format_.vAlign; }
    void setVAlign(VAlign align);
    float leading() const { return format_.leading; }
    void setLeading(float leading);
    bool wordWrap() const { return format_.wordWrap; }
    void setWordWrap(bool on);
    bool autoScale() const { return format_.autoScale; }
    void setAutoScale(bool on);
    bool isHtml() const { return format_.html; }
    void setHtml(bool on);

    // The box. Setting the width or height of a text field changes its box, not its scale.
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setSize(double width, double height);
    void setWidth(double v) override;
    void setHeight(double v) override;

    // What the text covers inside the box, in the field's own space.
    Rectangle textBounds();
    double textWidth() { return textBounds().width; }
    double textHeight() { return textBounds().height; }
    std::size_t numLines() { return layout().lines().size(); }
    const TextLayout& layout();
    // How many times the text has been laid out: a text that has not changed is not laid out again.
    std::uint64_t layoutCount() const { return layoutCount_; }

    // The fonts to draw with; the shared library unless a test gives another.
    void setFontLibrary(FontLibrary* fonts);

    using DisplayObject::bounds;
    Rectangle bounds(const DisplayObject* target) const override;
    void render(Painter& painter) override;

protected:
    // What is laid out: the field's own text unless a subclass shows something else.
    virtual TextRuns runs() const;
    // Marks the layout as stale.
    void invalidate();
    FontLibrary& fonts() const;
    // Draws the glyphs and underlines of the current layout.
    void drawText(Painter& painter);
    // The scale from the field's space to screen pixels that glyphs are rasterised for.
    static float rasterScaleOf(const Painter& painter);

private:
    struct GlyphQuad {
        LocalQuad quad;
        std::shared_ptr<TextureBase> texture;
    };
    void buildQuads(float rasterScale);
    void onTouch(Event& event);

    std::string text_;
    TextFormat format_;
    double boxWidth_;
    double boxHeight_;
    FontLibrary* fonts_ = nullptr;

    std::optional<TextLayout> layout_;
    std::uint64_t fontRevision_ = 0;
    std::uint64_t layoutCount_ = 0;

    std::vector<GlyphQuad> quads_;
    bool quadsValid_ = false;
    float quadsScale_ = 0;
    std::uint64_t quadsGeneration_ = 0;
    bool listeningForLinks_ = false;
};

}  // namespace dugout
