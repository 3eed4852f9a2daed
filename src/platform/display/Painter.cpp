/*
 * Turns nested drawing calls into a flat list of batches and one array of vertices. Objects push
 * their transformation, alpha, blend mode and clip, draw, and pop again; drawQuad applies whatever
 * is on top of the stacks and either extends the last batch or opens a new one. Layers are marker
 * batches in the same list, so playback order is call order. begin() has to come first in each
 * frame, as it empties the lists and resets both stacks.
 */
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Texture.h"

namespace dugout {

void Painter::begin(int stageWidth, int stageHeight) {
    stageWidth_ = stageWidth;
    stageHeight_ = stageHeight;
    // One root state always remains, because state() reads the back of the stack unchecked;
    // popState() refuses to remove it.
    states_.assign(1, State{});
    clips_.clear();
    batches_.clear();
    vertices_.clear();
}

void Painter::pushState(const Matrix& local, double alpha, BlendMode blend) {
    State next = state();
    next.matrix = local.concat(next.matrix);
    // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25.
    next.alpha *= alpha;
    if (blend != BlendMode::Auto) next.blend = blend;
    states_.push_back(next);
}

void Painter::popState() {
    if (states_.size() > 1) states_.pop_back();
}

void Painter::pushClip(const Rectangle& local) {
    Rectangle onStage = matrix().transformBounds(local);
    // An entry without a value, pushed by pushStageClip, ends the chain: a clip above it is not
    // cut by those below.
    if (!clips_.empty() && clips_.back()) onStage = onStage.intersection(*clips_.back());
    // Whole pixels, as the scissor box is.
    double l = std::floor(onStage.x), t = std::floor(onStage.y);
    // Edges round outwards, so a span from 10.4 to 20.2 becomes 10 to 21, and partly covered
    // pixels stay inside.
    double r = std::ceil(onStage.right()), b = std::ceil(onStage.bottom());
    // The max turns a negative size into an empty clip, which drawQuad takes as nothing to draw.
    clips_.push_back(Rectangle{l, t, std::max(0.0, r - l), std::max(0.0, b - t)});
}

void Painter::pushStageClip(const std::optional<Rectangle>& stagePixels) {
    if (!stagePixels) {
        // Even "no clip" takes an entry, so each push is matched by one popClip.
        clips_.push_back(std::nullopt);
        return;
    }
    double l = std::floor(stagePixels->x), t = std::floor(stagePixels->y);
    double r = std::ceil(stagePixels->right()), b = std::ceil(stagePixels->bottom());
    clips_.push_back(Rectangle{l, t, std::max(0.0, r - l), std::max(0.0, b - t)});
}

void Painter::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// The marker also closes the batch before it: drawQuad extends only a Quads batch at the end of
// the list, so quads inside the layer cannot join those outside.
void Painter::beginLayer(const Rectangle& stageBounds, std::shared_ptr<FragmentFilter> filter) {
    Batch b;
    b.kind = Batch::Kind::BeginLayer;
    b.layerBounds = stageBounds;
    b.filter = std::move(filter);
    b.clip = clip();
    b.firstQuad = vertices_.size() / 4;
    batches_.push_back(std::move(b));
}

void Painter::endLayer() {
    Batch b;
    b.kind = Batch::Kind::EndLayer;
    // Blend mode and clip are read at this moment, so states and clips pushed for the layer's
    // contents should be popped first.
    b.blend = blendMode();
    b.clip = clip();
    b.firstQuad = vertices_.size() / 4;
    // The matching begin carries bounds and filter.
    int depth = 0;
    // Walks back past finished inner layers. For begin A, begin B, end B, then ending A: end B
    // raises depth to 1, begin B lowers it to 0, and begin A is the match.
    for (auto it = batches_.rbegin(); it != batches_.rend(); ++it) {
        if (it->kind == Batch::Kind::EndLayer) ++depth;
        if (it->kind == Batch::Kind::BeginLayer) {
            if (depth == 0) {
                b.layerBounds = it->layerBounds;
                b.filter = it->filter;
                break;
            }
            --depth;
        }
    }
    batches_.push_back(std::move(b));
}

namespace {

std::uint8_t channel(std::uint32_t rgb, int shift, float alpha) {
    float c = static_cast<float>((rgb >> shift) & 0xFF) * alpha;
    // Adding 0.5 before the cast rounds to nearest: 0xFF at alpha 0.5 is 127.5 and gives 128.
    return static_cast<std::uint8_t>(std::clamp(c + 0.5f, 0.0f, 255.0f));
}

}  // namespace

void Painter::drawQuad(const LocalQuad& quad, const std::shared_ptr<TextureBase>& texture) {
    const std::optional<Rectangle>& c = clip();
    if (c && c->empty()) return;
    const State& s = state();
    if (s.alpha <= 0) return;
    BlendMode blend = s.blend == BlendMode::Auto ? BlendMode::Normal : s.blend;

    Vertex corners[4];
    bool clear = true;
    for (int i = 0; i < 4; ++i) {
        Point p = s.matrix.apply(quad.corner[i]);
        float a = static_cast<float>(std::clamp(quad.alpha[i] * s.alpha, 0.0, 1.0));
        // Premultiplied: the colour is scaled by its alpha, which makes additive blending a matter of
        // setting the alpha channel to zero.
        corners[i] = {static_cast<float>(p.x),
                      static_cast<float>(p.y),
                      static_cast<float>(quad.uv[i].x),
                      static_cast<float>(quad.uv[i].y),
                      channel(quad.color[i], 16, a),
                      channel(quad.color[i], 8, a),
                      channel(quad.color[i], 0, a),
                      static_cast<std::uint8_t>(std::lround(a * 255)),
                      0,
                      {}};
        // Tested on the rounded bytes, so an alpha too faint to reach 1 in any channel counts as
        // clear too.
        clear = clear && corners[i].r == 0 && corners[i].g == 0 && corners[i].b == 0 && corners[i].a == 0;
    }
    // A quad of no colour at all (a touch area, a picture faded out) changes no pixel under any blend
    // but the replacing one, yet would cost a rasteriser its whole area.
    if (clear && blend != BlendMode::None) return;

    // The current batch takes the quad if blend and clip agree and it has (or has room for) the texture.
    int slot = -1;
    // Only the last batch is considered, since joining an earlier one would draw this quad beneath
    // what came between.
    if (!batches_.empty()) {
        Batch& b = batches_.back();
        if (b.kind == Batch::Kind::Quads && b.blend == blend && b.clip == c) {
            // Stopping at textureCount matters because null is a valid texture, meaning plain
            // colour: an unused slot is null as well and must not match.
            for (int i = 0; i < b.textureCount && slot < 0; ++i)
                if (b.textures[static_cast<std::size_t>(i)] == texture) slot = i;
            // Textures A, B, A take slots 0, 1, 0 in one batch; a fifth different texture opens
            // the next.
            if (slot < 0 && b.textureCount < Batch::kTextureSlots) {
                slot = b.textureCount++;
                b.textures[static_cast<std::size_t>(slot)] = texture;
            }
        }
    }
    if (slot < 0) {
        Batch b;
        b.textures[0] = texture;
        b.textureCount = 1;
        b.blend = blend;
        b.clip = c;
        // Every quad adds exactly four vertices, so the quotient is the index of the quad about to
        // be stored.
        b.firstQuad = vertices_.size() / 4;
        batches_.push_back(std::move(b));
        slot = 0;
    }
    ++batches_.back().quadCount;
    for (Vertex& v : corners) {
        // The slot is known only once the batch is chosen, so it is filled in here.
        v.slot = static_cast<std::uint8_t>(slot);
        vertices_.push_back(v);
    }
}

void Painter::drawTexture(const Texture& texture, const Rectangle& local, const Rectangle& uv, std::uint32_t color,
                          double alpha) {
    LocalQuad q;
    q.corner[0] = {local.x, local.y};
    q.corner[1] = {local.right(), local.y};
    q.corner[2] = {local.x, local.bottom()};
    q.corner[3] = {local.right(), local.bottom()};
    // Each corner is mapped separately from the texture's own 0..1 range to that of its base,
    // which is what the batch samples.
    q.uv[0] = texture.baseUv(uv.x, uv.y);
    q.uv[1] = texture.baseUv(uv.right(), uv.y);
    q.uv[2] = texture.baseUv(uv.x, uv.bottom());
    q.uv[3] = texture.baseUv(uv.right(), uv.bottom());
    for (int i = 0; i < 4; ++i) {
        q.color[i] = color;
        // drawQuad multiplies this by the state's alpha, so it fades on top of the parents'
        // fading.
        q.alpha[i] = static_cast<float>(alpha);
    }
    drawQuad(q, texture.base());
}

void Painter::fillRect(const Rectangle& local, std::uint32_t color, double alpha) {
    LocalQuad q;
    q.corner[0] = {local.x, local.y};
    q.corner[1] = {local.right(), local.y};
    q.corner[2] = {local.x, local.bottom()};
    q.corner[3] = {local.right(), local.bottom()};
    for (int i = 0; i < 4; ++i) {
        q.color[i] = color;
        q.alpha[i] = static_cast<float>(alpha);
    }
    // With no texture the default UVs go unused, and the rectangle can still share a batch with
    // textured quads.
    drawQuad(q, nullptr);
}

int Painter::drawCalls() const {
    int n = 0;
    for (const Batch& b : batches_) {
        if (b.kind == Batch::Kind::Quads && b.quadCount > 0) ++n;
        // Quads, a layer begin, quads and its end count as 3; the begin marker itself adds
        // nothing.
        if (b.kind == Batch::Kind::EndLayer) ++n;  // the filtered layer drawn back
    }
    return n;
}

}  // namespace dugout
