#include "platform/display/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/Filter.h"
#include "platform/display/Texture.h"

namespace dugout {

namespace {

// The context that GL names belong to now; 0 while there is none. Names of an older context are
// never deleted, since that context and its names are gone.
std::uint64_t g_liveContext = 0;
std::uint64_t g_nextContext = 0;

// Quads one draw call can address with 16-bit indices.
constexpr std::size_t kMaxQuadsPerCall = 16383;

const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec4 uProjection;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// One texture a draw call. A shader that chose among a batch's textures per pixel would, on a software
// rasteriser, sample every one of them for every pixel: several times the cost of the frame.
const char* kQuadFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColor;
}
)";

// Plain colour: no texture to sample. On a software rasteriser a fetch, even of one white pixel, costs
// several times the rest of the pixel's work.
const char* kColorFragment = R"(
precision mediump float;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = vColor;
}
)";

// Colours arrive premultiplied; the matrix works on straight colours in 0..1, offsets in 0..1.
const char* kColorMatrixFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform mat4 uMatrix;
uniform vec4 uOffset;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vec4 c = texture2D(uTexture, vUv);
    if (c.a > 0.0) c.rgb /= c.a;
    c = clamp(uMatrix * c + uOffset, 0.0, 1.0);
    c.rgb *= c.a;
    gl_FragColor = c * vColor.a;
}
)";

// Nine taps along one axis with Gaussian weights; uTint.a > 0 draws the alpha in one colour (a glow).
const char* kBlurFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform vec2 uStep;
uniform vec4 uTint;
uniform float uStrength;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vec4 sum = texture2D(uTexture, vUv) * 0.2270270270;
    sum += texture2D(uTexture, vUv + uStep * 1.3846153846) * 0.3162162162;
    sum += texture2D(uTexture, vUv - uStep * 1.3846153846) * 0.3162162162;
    sum += texture2D(uTexture, vUv + uStep * 3.2307692308) * 0.0702702703;
    sum += texture2D(uTexture, vUv - uStep * 3.2307692308) * 0.0702702703;
    if (uTint.a > 0.0) {
        float a = clamp(sum.a * uStrength, 0.0, 1.0) * uTint.a;
        sum = vec4(uTint.rgb * a, a);
    }
    gl_FragColor = sum * vColor.a;
}
)";

GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[512] = {};
        glGetShaderInfoLog(s, sizeof buf - 1, nullptr, buf);
        error = std::string("shader does not compile: ") + buf;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

struct Program {
    GLuint id = 0;
    GLint projection = -1, texture = -1, matrix = -1, offset = -1, step = -1, tint = -1, strength = -1;

    bool build(const char* fragment, std::string& error) {
        GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, error);
        if (!vs) return false;
        GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
        if (!fs) {
            glDeleteShader(vs);
            return false;
        }
        id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glBindAttribLocation(id, 0, "aPosition");
        glBindAttribLocation(id, 1, "aUv");
        glBindAttribLocation(id, 2, "aColor");
        glLinkProgram(id);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            error = "shader program does not link";
            return false;
        }
        projection = glGetUniformLocation(id, "uProjection");
        texture = glGetUniformLocation(id, "uTexture");
        matrix = glGetUniformLocation(id, "uMatrix");
        offset = glGetUniformLocation(id, "uOffset");
        step = glGetUniformLocation(id, "uStep");
        tint = glGetUniformLocation(id, "uTint");
        strength = glGetUniformLocation(id, "uStrength");
        return true;
    }
};

// An off-screen target: a texture and the framebuffer that draws into it.
struct Target {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
};

// Replacing needs no blending at all, which spares reading back what lies beneath.
void setBlend(BlendMode mode) {
    if (mode == BlendMode::None) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (mode) {
        case BlendMode::Add: glBlendFunc(GL_ONE, GL_ONE); break;
        case BlendMode::Multiply: glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Screen: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR); break;
        default: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

}  // namespace

namespace detail {
void releaseGpuTexture(unsigned name, std::uint64_t context) {
    if (name != 0 && context != 0 && context == g_liveContext) {
        GLuint n = name;
        glDeleteTextures(1, &n);
    }
}
}  // namespace detail

struct Renderer::Gl {
    bool ready = false;
    std::uint64_t context = 0;
    Program quad, color, colorMatrix, blur;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint white = 0;
    int viewportWidth = 0;
    int viewportHeight = 0;
    std::vector<Target> pool;  // free off-screen targets, reused across frames

    // Where drawing goes now: the screen (framebuffer 0) or a layer, with the stage rectangle it covers.
    struct Level {
        GLuint framebuffer = 0;
        Rectangle area;
        int pixelWidth = 0;
        int pixelHeight = 0;
        Target target;
        std::shared_ptr<FragmentFilter> filter;
        BlendMode blend = BlendMode::Normal;
    };
    std::vector<Level> levels;
    Stats* stats = nullptr;

    // A batch's quads of one texture, drawn with one call.
    struct Run {
        std::uint8_t slot = 0;
        std::uint8_t mode = 0;  // kOpaque, kNearest
        Rectangle box;          // stage pixels that its quads cover
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };
    std::vector<Vertex> ordered;        // the frame's vertices, each batch's runs one after another
    std::vector<Run> runs;              // every batch's runs, in drawing order
    std::vector<std::size_t> firstRun;  // a batch's first run; one more entry ends the last batch
    std::vector<std::uint32_t> runOf;   // per quad of the frame, its run

    // How a run is drawn beyond its batch's blend mode.
    static constexpr std::uint8_t kOpaque = 1;   // every pixel it shows is opaque: no blending
    static constexpr std::uint8_t kNearest = 2;  // texels fall one to one on whole pixels: no filtering
    // A quad smaller than this keeps the batch's way of drawing: a call of its own, with the state it
    // changes, would cost about what its pixels save.
    static constexpr double kMinModeArea = 128 * 128;

    // The cheaper way a quad can be drawn with the very same pixels. On a software rasteriser blending
    // triples the cost of a pixel and bilinear filtering adds a third, so the full-screen backgrounds and
    // large panels that make up most of a frame are worth sorting out.
    static std::uint8_t modeOf(const Batch& b, const Vertex* v, const Rectangle& box, bool pixelExact) {
        if (box.width * box.height < kMinModeArea) return 0;
        TextureBase* texture = v[0].slot < b.textureCount ? b.textures[v[0].slot].get() : nullptr;
        std::uint8_t mode = 0;
        auto whole = [](double x) { return std::abs(x - std::round(x)) < 1e-3; };
        auto same = [](double a, double b) { return std::abs(a - b) < 1e-3; };
        if (texture && texture->smoothing() && pixelExact) {
            // Upright (mirrored is fine), the corners on whole pixels and whole texels, one texel a pixel.
            double w = texture->width(), h = texture->height();
            bool upright = same(v[0].y, v[1].y) && same(v[2].y, v[3].y) && same(v[0].x, v[2].x) &&
                           same(v[1].x, v[3].x) && same(v[0].v, v[1].v) && same(v[2].v, v[3].v) &&
                           same(v[0].u, v[2].u) && same(v[1].u, v[3].u);
            if (upright && whole(v[0].x) && whole(v[0].y) && whole(v[0].u * w) && whole(v[0].v * h) &&
                same(std::abs(v[1].x - v[0].x), std::abs((v[1].u - v[0].u) * w)) &&
                same(std::abs(v[2].y - v[0].y), std::abs((v[2].v - v[0].v) * h)))
                mode |= kNearest;
        }
        if (b.blend != BlendMode::Normal) return mode;
        for (int i = 0; i < 4; ++i)
            if (v[i].a != 255) return mode;
        if (texture) {
            // The texels that the pixels sample: a filtered sample reaches half a texel beyond.
            double pad = texture->smoothing() && !(mode & kNearest) ? 1 : 0;
            double u0 = std::min({v[0].u, v[1].u, v[2].u, v[3].u}) * texture->width();
            double u1 = std::max({v[0].u, v[1].u, v[2].u, v[3].u}) * texture->width();
            double v0 = std::min({v[0].v, v[1].v, v[2].v, v[3].v}) * texture->height();
            double v1 = std::max({v[0].v, v[1].v, v[2].v, v[3].v}) * texture->height();
            if (!texture->opaqueIn(
                    static_cast<int>(std::floor(u0 + 1e-3 - pad)), static_cast<int>(std::floor(v0 + 1e-3 - pad)),
                    static_cast<int>(std::ceil(u1 - 1e-3 + pad)), static_cast<int>(std::ceil(v1 - 1e-3 + pad))))
                return mode;
        }
        return mode | kOpaque;
    }

    // Gathers each batch's quads into runs of one texture and one way of drawing. A quad joins the
    // latest run of its kind when it overlaps none of the quads drawn after that run, so moving it
    // changes no pixel; else a new run starts. Labels among icons of one atlas thus cost two calls, not
    // one a label. `pixelExact` says that stage pixels fall on the drawable's pixels one to one.
    void order(const Painter& painter, bool pixelExact) {
        const auto& in = painter.vertices();
        const auto& batches = painter.batches();
        runs.clear();
        firstRun.assign(1, 0);
        runOf.resize(in.size() / 4);
        int depth = 0;  // layers open: their targets need not sit on whole pixels of the screen
        for (const Batch& b : batches) {
            if (b.kind == Batch::Kind::BeginLayer) ++depth;
            if (b.kind == Batch::Kind::EndLayer) depth = std::max(0, depth - 1);
            std::size_t first = runs.size();
            for (std::size_t q = b.firstQuad; b.kind == Batch::Kind::Quads && q < b.firstQuad + b.quadCount; ++q) {
                const Vertex* v = &in[q * 4];
                float left = std::min({v[0].x, v[1].x, v[2].x, v[3].x});
                float top = std::min({v[0].y, v[1].y, v[2].y, v[3].y});
                Rectangle box{left, top, std::max({v[0].x, v[1].x, v[2].x, v[3].x}) - left,
                              std::max({v[0].y, v[1].y, v[2].y, v[3].y}) - top};
                std::uint8_t mode = modeOf(b, v, box, pixelExact && depth == 0);
                std::size_t target = runs.size();
                for (std::size_t r = runs.size(); r-- > first;) {
                    if (runs[r].slot == v[0].slot && runs[r].mode == mode) {
                        target = r;
                        break;
                    }
                    if (!runs[r].box.intersection(box).empty()) break;
                }
                if (target == runs.size()) {
                    runs.push_back({v[0].slot, mode, box, 0, 0});
                } else {
                    runs[target].box = runs[target].box.united(box);
                }
                ++runs[target].quadCount;
                runOf[q] = static_cast<std::uint32_t>(target);
            }
            firstRun.push_back(runs.size());
        }
        std::size_t at = 0;
        for (Run& r : runs) {
            r.firstQuad = at;
            at += r.quadCount;
            r.quadCount = 0;
        }
        ordered.resize(at * 4);
        for (const Batch& b : batches) {
            for (std::size_t q = b.firstQuad; b.kind == Batch::Kind::Quads && q < b.firstQuad + b.quadCount; ++q) {
                Run& r = runs[runOf[q]];
                std::copy_n(&in[q * 4], 4, &ordered[(r.firstQuad + r.quadCount++) * 4]);
            }
        }
    }

    bool build(std::string& error) {
        if (!quad.build(kQuadFragment, error) || !color.build(kColorFragment, error) ||
            !colorMatrix.build(kColorMatrixFragment, error) || !blur.build(kBlurFragment, error))
            return false;
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        std::vector<GLushort> indices(kMaxQuadsPerCall * 6);
        for (std::size_t q = 0; q < kMaxQuadsPerCall; ++q) {
            auto v = static_cast<GLushort>(q * 4);
            GLushort* i = &indices[q * 6];
            i[0] = v;
            i[1] = static_cast<GLushort>(v + 1);
            i[2] = static_cast<GLushort>(v + 2);
            i[3] = static_cast<GLushort>(v + 1);
            i[4] = static_cast<GLushort>(v + 3);
            i[5] = static_cast<GLushort>(v + 2);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                     indices.data(), GL_STATIC_DRAW);
        glGenTextures(1, &white);
        glBindTexture(GL_TEXTURE_2D, white);
        const std::uint8_t px[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        ready = true;
        return true;
    }

    // Premultiplies and sends a box of the picture: into the existing storage, or as new storage. It
    // goes in strips of rows, so that a large atlas is not held a third time while it is sent.
    void upload(const Bitmap& src, int x, int y, int w, int h, bool intoExisting) {
        constexpr int kStripRows = 64;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (!intoExisting) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        std::vector<std::uint8_t> pre(static_cast<std::size_t>(w) * std::min(h, kStripRows) * 4);
        for (int strip = 0; strip < h; strip += kStripRows) {
            int rows = std::min(kStripRows, h - strip);
            for (int row = 0; row < rows; ++row) {
                const std::uint8_t* from =
                    src.data() + (static_cast<std::size_t>(y + strip + row) * src.width() + x) * 4;
                std::uint8_t* to = pre.data() + static_cast<std::size_t>(row) * w * 4;
                // c * a / 255 rounded, as (t + t / 256) / 256 with t = c * a + 128: exact for bytes, and
                // free of division so that the loop vectorises.
                for (int i = 0; i < w * 4; ++i) {
                    unsigned a = from[(i & ~3) + 3];
                    unsigned t = (i & 3) == 3 ? from[i] * 255u + 128 : from[i] * a + 128;
                    to[i] = static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
                }
            }
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + strip, w, rows, GL_RGBA, GL_UNSIGNED_BYTE, pre.data());
        }
        ++stats->textureUploads;
    }

    void bindTexture(TextureBase* base, bool nearest = false) {
        if (!base) {
            glBindTexture(GL_TEXTURE_2D, white);
            return;
        }
        TextureBase::GpuState& g = base->gpu();
        if (g.context != context) {
            g.name = 0;  // a name of a lost context
            g.context = context;
            g.dirty = true;
        }
        if (g.name == 0) {
            GLuint n = 0;
            glGenTextures(1, &n);
            g.name = n;
            g.uploadedWidth = g.uploadedHeight = 0;
        }
        glBindTexture(GL_TEXTURE_2D, g.name);
        bool sameSize = g.uploadedWidth == base->width() && g.uploadedHeight == base->height();
        bool partChanged = g.changedRight > g.changedLeft && g.changedBottom > g.changedTop;
        if (g.dirty || !sameSize) {
            const Bitmap& src = base->pixels();
            upload(src, 0, 0, src.width(), src.height(), sameSize);
            g.uploadedWidth = src.width();
            g.uploadedHeight = src.height();
            base->dropPixels();
        } else if (partChanged) {
            upload(base->pixels(), g.changedLeft, g.changedTop, g.changedRight - g.changedLeft,
                   g.changedBottom - g.changedTop, true);
            base->dropPixels();
        }
        g.dirty = false;
        g.changedLeft = g.changedTop = g.changedRight = g.changedBottom = 0;
        GLint filter = base->smoothing() && !nearest ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    // Stage pixels of the current level onto its clip space; y goes down on the stage and up in GL.
    void useProgram(const Program& p) {
        const Level& l = levels.back();
        glUseProgram(p.id);
        glUniform4f(p.projection, static_cast<float>(2.0 / l.area.width), static_cast<float>(-2.0 / l.area.height),
                    static_cast<float>(-1 - 2 * l.area.x / l.area.width),
                    static_cast<float>(1 + 2 * l.area.y / l.area.height));
        glUniform1i(p.texture, 0);
    }

    void setClip(const std::optional<Rectangle>& clip) {
        if (!clip) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        const Level& l = levels.back();
        glEnable(GL_SCISSOR_TEST);
        // The scissor box counts from the target's bottom-left corner.
        double x = clip->x - l.area.x, top = clip->y - l.area.y;
        double sx = l.pixelWidth / l.area.width, sy = l.pixelHeight / l.area.height;
        auto ix = static_cast<GLint>(std::floor(x * sx));
        auto iw = static_cast<GLsizei>(std::ceil(clip->width * sx));
        auto iy = static_cast<GLint>(std::floor(l.pixelHeight - (top + clip->height) * sy));
        auto ih = static_cast<GLsizei>(std::ceil(clip->height * sy));
        glScissor(ix, iy, std::max(0, iw), std::max(0, ih));
    }

    void attribs(std::size_t firstVertex) {
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        const auto base = reinterpret_cast<const char*>(firstVertex * sizeof(Vertex));
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, x));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, u));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, r));
    }

    void drawQuads(std::size_t firstQuad, std::size_t count) {
        while (count > 0) {
            std::size_t n = std::min(count, kMaxQuadsPerCall);
            attribs(firstQuad * 4);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr);
            ++stats->drawCalls;
            stats->quads += static_cast<int>(n);
            firstQuad += n;
            count -= n;
        }
    }

    Target takeTarget(int w, int h) {
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            if (it->width == w && it->height == h) {
                Target t = *it;
                pool.erase(it);
                return t;
            }
        }
        Target t;
        t.width = w;
        t.height = h;
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
        return t;
    }

    void giveBack(Target t) {
        if (pool.size() >= 8) {
            glDeleteFramebuffers(1, &t.framebuffer);
            glDeleteTextures(1, &t.texture);
            return;
        }
        pool.push_back(t);
    }

    void bindLevel() {
        const Level& l = levels.back();
        glBindFramebuffer(GL_FRAMEBUFFER, l.framebuffer);
        glViewport(0, 0, l.pixelWidth, l.pixelHeight);
    }

    // Draws one textured rectangle of the stage with the program bound; the target texture's rows run
    // bottom-up, so v runs from 1 at the top to 0.
    void drawRect(const Rectangle& r, float alpha) {
        std::uint8_t a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
        Vertex v[4] = {{float(r.x), float(r.y), 0, 1, a, a, a, a, 0, {}},
                       {float(r.right()), float(r.y), 1, 1, a, a, a, a, 0, {}},
                       {float(r.x), float(r.bottom()), 0, 0, a, a, a, a, 0, {}},
                       {float(r.right()), float(r.bottom()), 1, 0, a, a, a, a, 0, {}}};
        glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
        drawQuads(0, 1);
    }

    void blurPass(const Target& from, const Rectangle& area, float stepX, float stepY, const float tint[4],
                  float strength) {
        useProgram(blur);
        glBindTexture(GL_TEXTURE_2D, from.texture);
        glUniform2f(blur.step, stepX / static_cast<float>(from.width), stepY / static_cast<float>(from.height));
        glUniform4f(blur.tint, tint[0], tint[1], tint[2], tint[3]);
        glUniform1f(blur.strength, strength);
        drawRect(area, 1);
    }

    // Ends the top layer: its picture goes through the filter onto the level beneath.
    void compose(const std::vector<Vertex>& vertices, BlendMode blend) {
        Level layer = levels.back();
        levels.pop_back();
        bindLevel();
        setClip(std::nullopt);
        const Rectangle& area = layer.area;
        const float none[4] = {0, 0, 0, 0};
        FragmentFilter* f = layer.filter.get();

        auto passThrough = [&](const Target& src, BlendMode mode) {
            setBlend(mode);
            useProgram(quad);
            glBindTexture(GL_TEXTURE_2D, src.texture);
            drawRect(area, 1);
        };
        // A blur in pairs of passes, across then down; a strong blur takes several pairs of short steps,
        // since a few taps far apart would show as separate copies. The last pass draws onto the level
        // beneath, and only it applies a glow's colour and strength.
        auto blurInto = [&](double bx, double by, const float tint[4], float strength) {
            int pairs = std::clamp(static_cast<int>(std::ceil(std::max(bx, by))), 1, 16);
            auto sx = static_cast<float>(bx / pairs), sy = static_cast<float>(by / pairs);
            Target current = layer.target;
            auto drawInto = [&](const Target& into) {
                levels.push_back({into.framebuffer, area, layer.pixelWidth, layer.pixelHeight, {}, nullptr, blend});
                bindLevel();
                glClearColor(0, 0, 0, 0);
                glClear(GL_COLOR_BUFFER_BIT);
                setBlend(BlendMode::None);
            };
            for (int i = 0; i < pairs; ++i) {
                Target across = takeTarget(layer.pixelWidth, layer.pixelHeight);
                drawInto(across);
                blurPass(current, area, sx, 0, none, 1);
                levels.pop_back();
                if (current.texture != layer.target.texture) giveBack(current);
                if (i + 1 == pairs) {
                    bindLevel();
                    setBlend(blend);
                    blurPass(across, area, 0, sy, tint, strength);
                    giveBack(across);
                } else {
                    Target down = takeTarget(layer.pixelWidth, layer.pixelHeight);
                    drawInto(down);
                    blurPass(across, area, 0, sy, none, 1);
                    levels.pop_back();
                    giveBack(across);
                    current = down;
                }
            }
            bindLevel();
        };

        if (auto* cm = dynamic_cast<ColorMatrixFilter*>(f)) {
            const auto& m = cm->matrix();
            // Column-major for GL: column k holds the weights of input channel k.
            float mat[16];
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 4; ++col) mat[col * 4 + row] = m[static_cast<std::size_t>(row * 5 + col)];
            setBlend(blend);
            useProgram(colorMatrix);
            glUniformMatrix4fv(colorMatrix.matrix, 1, GL_FALSE, mat);
            glUniform4f(colorMatrix.offset, m[4] / 255.0f, m[9] / 255.0f, m[14] / 255.0f, m[19] / 255.0f);
            glBindTexture(GL_TEXTURE_2D, layer.target.texture);
            drawRect(area, 1);
        } else if (auto* bf = dynamic_cast<BlurFilter*>(f)) {
            blurInto(bf->blurX(), bf->blurY(), none, 1);
        } else if (auto* gf = dynamic_cast<GlowFilter*>(f)) {
            std::uint32_t c = gf->color();
            const float tint[4] = {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f,
                                   static_cast<float>(std::clamp(gf->alpha(), 0.0, 1.0))};
            blurInto(gf->blur(), gf->blur(), tint, static_cast<float>(std::max(0.0, gf->strength())));
            passThrough(layer.target, blend);
        } else {
            passThrough(layer.target, blend);
        }
        giveBack(layer.target);
    }
};

Renderer::Renderer() : gl_(std::make_unique<Gl>()) {}
Renderer::~Renderer() {
    if (gl_ && gl_->ready && gl_->context == g_liveContext) {
        for (Target& t : gl_->pool) {
            glDeleteFramebuffers(1, &t.framebuffer);
            glDeleteTextures(1, &t.texture);
        }
        glDeleteBuffers(1, &gl_->vertexBuffer);
        glDeleteBuffers(1, &gl_->indexBuffer);
        glDeleteTextures(1, &gl_->white);
        glDeleteProgram(gl_->quad.id);
        glDeleteProgram(gl_->color.id);
        glDeleteProgram(gl_->colorMatrix.id);
        glDeleteProgram(gl_->blur.id);
        g_liveContext = 0;
    }
}

bool Renderer::init(std::string* error) {
    std::string why;
    const GLubyte* version = glGetString(GL_VERSION);
    if (!version) {
        if (error) *error = "no OpenGL ES context";
        return false;
    }
    gl_->context = ++g_nextContext;
    g_liveContext = gl_->context;
    gl_->pool.clear();
    gl_->stats = &stats_;
    if (!gl_->build(why)) {
        if (error) *error = why;
        gl_->ready = false;
        return false;
    }
    log::info("render", "OpenGL ES: {}", reinterpret_cast<const char*>(version));
    return true;
}

bool Renderer::ready() const {
    return gl_->ready;
}

void Renderer::setViewport(int width, int height) {
    gl_->viewportWidth = width;
    gl_->viewportHeight = height;
}

void Renderer::contextLost() {
    gl_->ready = false;
    gl_->pool.clear();
    gl_->levels.clear();
    std::string why;
    if (!init(&why)) log::error("render", "cannot rebuild after the context was lost: {}", why);
}

void Renderer::draw(const Painter& painter, std::uint32_t clearColor) {
    stats_ = {};
    Gl& g = *gl_;
    if (!g.ready) return;
    g.stats = &stats_;
    int w = g.viewportWidth > 0 ? g.viewportWidth : painter.stageWidth();
    int h = g.viewportHeight > 0 ? g.viewportHeight : painter.stageHeight();
    g.levels.assign(1, {0,
                        {0, 0, static_cast<double>(std::max(1, painter.stageWidth())),
                         static_cast<double>(std::max(1, painter.stageHeight()))},
                        w,
                        h,
                        {},
                        nullptr,
                        BlendMode::Normal});
    g.bindLevel();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(((clearColor >> 16) & 0xFF) / 255.0f, ((clearColor >> 8) & 0xFF) / 255.0f,
                 (clearColor & 0xFF) / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);

    g.order(painter, w == painter.stageWidth() && h == painter.stageHeight());
    const auto& vertices = g.ordered;
    auto uploadVertices = [&] {
        glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.empty() ? nullptr : vertices.data(), GL_STREAM_DRAW);
    };
    uploadVertices();

    const auto& batches = painter.batches();
    for (std::size_t bi = 0; bi < batches.size(); ++bi) {
        const Batch& b = batches[bi];
        switch (b.kind) {
            case Batch::Kind::Quads: {
                if (b.quadCount == 0) break;
                g.setClip(b.clip);
                for (std::size_t r = g.firstRun[bi]; r < g.firstRun[bi + 1]; ++r) {
                    const Gl::Run& run = g.runs[r];
                    TextureBase* texture = run.slot < b.textureCount ? b.textures[run.slot].get() : nullptr;
                    g.useProgram(texture ? g.quad : g.color);
                    setBlend(run.mode & Gl::kOpaque ? BlendMode::None : b.blend);
                    g.bindTexture(texture, run.mode & Gl::kNearest);
                    g.drawQuads(run.firstQuad, run.quadCount);
                }
                break;
            }
            case Batch::Kind::BeginLayer: {
                const Gl::Level& under = g.levels.back();
                double sx = under.pixelWidth / under.area.width, sy = under.pixelHeight / under.area.height;
                int pw = std::clamp(static_cast<int>(std::ceil(b.layerBounds.width * sx)), 1, 4096);
                int ph = std::clamp(static_cast<int>(std::ceil(b.layerBounds.height * sy)), 1, 4096);
                Target t = g.takeTarget(pw, ph);
                g.levels.push_back({t.framebuffer, b.layerBounds, pw, ph, t, b.filter, BlendMode::Normal});
                g.bindLevel();
                glDisable(GL_SCISSOR_TEST);
                glClearColor(0, 0, 0, 0);
                glClear(GL_COLOR_BUFFER_BIT);
                break;
            }
            case Batch::Kind::EndLayer: {
                if (g.levels.size() < 2) break;
                // Composing streams its own rectangles; the frame's vertices go back afterwards.
                g.compose(vertices, b.blend);
                g.setClip(b.clip);
                uploadVertices();
                break;
            }
        }
    }
    // A layer left open at the end of the frame is dropped, nothing of it drawn back, and its target goes
    // back to the pool: the next frame starts its levels afresh and would otherwise never see it again.
    while (g.levels.size() > 1) {
        g.giveBack(g.levels.back().target);
        g.levels.pop_back();
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::finish() const {
    if (gl_->ready) glFinish();
}

Bitmap Renderer::readPixels() const {
    int w = gl_->viewportWidth, h = gl_->viewportHeight;
    if (w <= 0 || h <= 0) return {};
    Bitmap out(w, h);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y) * w * 4,
                    rows.data() + static_cast<std::size_t>(h - 1 - y) * w * 4, static_cast<std::size_t>(w) * 4);
    for (std::size_t i = 3; i < static_cast<std::size_t>(w) * h * 4; i += 4) out.data()[i] = 255;
    return out;
}

}  // namespace dugout
