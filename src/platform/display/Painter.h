// The batching front of the renderer: display objects describe themselves here as textured quads.
//
// A frame's quads are collected in order into batches; consecutive quads that share a blend mode and a
// clip and use at most Batch::kTextureSlots textures between them become one batch, which the Renderer
// draws a texture at a time. A quad with no colour at any corner is left out. Nothing here touches the
// GPU: the Renderer plays the finished list back, which lets tests count batches without a GL context. Subclasses of
// DisplayObject (text fields drawing glyphs, particle systems) call drawQuad or drawTexture from render().
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

namespace dugout {

class Texture;
class TextureBase;
class FragmentFilter;

enum class BlendMode { Auto, Normal, Add, Multiply, Screen, None };

// A corner of a quad after transformation: stage pixels, base UV, premultiplied RGBA, and which of its
// batch's textures it samples.
struct Vertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
    std::uint8_t slot, unused[3];
};

// A quad in an object's own space before transformation, corners top-left, top-right, bottom-left,
// bottom-right. Colours are 0xRRGGBB with a separate alpha per corner.
struct LocalQuad {
    Point corner[4];
    Point uv[4];
    std::uint32_t color[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    float alpha[4] = {1, 1, 1, 1};
};

struct Batch {
    static constexpr int kTextureSlots = 4;
    enum class Kind { Quads, BeginLayer, EndLayer };
    Kind kind = Kind::Quads;
    // The textures its quads sample, by slot; a null one draws plain colour.
    std::array<std::shared_ptr<TextureBase>, kTextureSlots> textures;
    int textureCount = 0;
    BlendMode blend = BlendMode::Normal;
    std::optional<Rectangle> clip;  // stage pixels
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    // For a layer: the stage rectangle drawn off screen and the filter applied when it ends.
    Rectangle layerBounds;
    std::shared_ptr<FragmentFilter> filter;
};

class Painter {
public:
    // Starts a frame on a stage of the given size in pixels.
    void begin(int stageWidth, int stageHeight);

    // The state an object draws in: the transformation to stage pixels, its alpha and blend mode.
    const Matrix& matrix() const { return state().matrix; }
    double alpha() const { return state().alpha; }
    BlendMode blendMode() const { return state().blend; }
    // Enters a child: multiplies the transformation and alpha; BlendMode::Auto keeps the parent's.
    void pushState(const Matrix& local, double alpha, BlendMode blend = BlendMode::Auto);
    void popState();

    // Limits drawing to a rectangle in the current object's space (its stage bounding box).
    void pushClip(const Rectangle& local);
    // Replaces every clip in force by this rectangle of stage pixels, or by none, until its popClip: for
    // what is drawn outside a clipped parent on purpose.
    void pushStageClip(const std::optional<Rectangle>& stagePixels);
    void popClip();
    // The current clip in stage pixels, if any; an empty one means nothing is drawn.
    const std::optional<Rectangle>& clip() const { return clips_.empty() ? noClip_ : clips_.back(); }

    // Draws children between begin and end off screen into `stageBounds`, then through the filter.
    void beginLayer(const Rectangle& stageBounds, std::shared_ptr<FragmentFilter> filter);
    void endLayer();

    // One quad, transformed by the current state; `texture` null draws plain colour.
    void drawQuad(const LocalQuad& quad, const std::shared_ptr<TextureBase>& texture);
    // The rectangle `local` filled with a part of `texture` (uv in 0..1 of the texture, before its
    // atlas region is applied), tinted by `color` (0xRRGGBB) and faded by `alpha`.
    void drawTexture(const Texture& texture, const Rectangle& local, const Rectangle& uv = {0, 0, 1, 1},
                     std::uint32_t color = 0xFFFFFF, double alpha = 1);
    void fillRect(const Rectangle& local, std::uint32_t color, double alpha = 1);

    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }  // four a quad
    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    // Batches of quads in the finished frame. The Renderer draws each with a call a texture it uses, and
    // more where overlaps keep pictures of one texture apart.
    int drawCalls() const;

private:
    struct State {
        Matrix matrix;
        double alpha = 1;
        BlendMode blend = BlendMode::Normal;
    };
    const State& state() const { return states_.back(); }

    std::vector<State> states_{State{}};
    std::vector<std::optional<Rectangle>> clips_;
    std::optional<Rectangle> noClip_;
    std::vector<Batch> batches_;
    std::vector<Vertex> vertices_;
    int stageWidth_ = 0;
    int stageHeight_ = 0;
};

}  // namespace dugout
