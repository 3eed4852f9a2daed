#include "platform/display/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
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

// Blue-first texels, where the driver lists the extension that takes them.
constexpr GLenum kBgra = 0x80E1;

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

// A new off-screen target of w x h pixels, sampled with the given filter; its framebuffer is left bound.
Target makeTarget(int w, int h, GLint filter, GLenum format = GL_RGBA) {
    Target t;
    t.width = w;
    t.height = h;
    glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), w, h, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    return t;
}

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
    bool canBlit = false;  // the context copies between framebuffers (version 3 and later)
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
        bool flipped = false;  // rows stored top row first (see `canvas`)
    };
    std::vector<Level> levels;
    Stats* stats = nullptr;

    // The frame is drawn into a kept canvas and shown from it, so that a frame redraws only the parts
    // where it differs from the one before: on a software rasteriser a screen that stands still but for
    // a few sparkles then costs the sparkles and one copy, not every blended pixel of every panel.
    // The canvas holds its rows top row first and, where the driver takes it, blue first, as a window's
    // own storage is laid out: the copy onto the window is then a plain copy of memory. Stored bottom
    // row first, or in another byte order, a software rasteriser copies it through a shader a pixel at
    // a time, which cost as much as redrawing half the stage, every frame, even one where nothing
    // changed. The two kept pictures drawn into it hold their rows the same way, and the one copied
    // into it (`base`) its byte order too.
    Target canvas;
    GLenum canvasFormat = GL_RGBA;
    bool canvasValid = false;
    // The share of the stage that, changed, has the frame redrawn whole.
    static constexpr double kWholeShare = 0.4;
    // The last frame's stage colour and size; a frame of others is drawn whole.
    std::uint32_t lastClear = 0;
    Rectangle lastStage;
    // What each quad and layer edge of a frame looked like, and the stage pixels it could reach.
    struct Mark {
        std::uint64_t look = 0;
        Rectangle box;
        bool over = false;  // drawn onto what lies beneath by covering it (the normal blend), so that it can
                            // be drawn onto a clear picture first and that laid over it later
    };
    std::vector<Mark> marks, lastMarks;
    std::vector<Rectangle> damage;       // the parts to redraw this frame, stage pixels
    std::optional<Rectangle> redrawing;  // the box round them; drawing on the canvas keeps within it
    std::vector<std::size_t> layerEnd;   // for a batch that begins a layer, the batch that ends it
    // Several parts are redrawn in one pass over the frame, the canvas's stencil letting through only
    // their pixels; beyond this many the two that grow least by it are joined.
    static constexpr std::size_t kMaxDamage = 48;
    GLuint canvasStencil = 0;  // 0 where the driver gives the canvas no stencil: the parts' box is redrawn

    // The frame's first quads that have not changed for a while, drawn once onto a kept picture of the
    // drawable's size: a frame redrawn round something that moves over them (a match's players over its
    // pitch, sparkles over a screen's backdrop) copies it rather than drawing them again. It holds while
    // those quads look the same, and is drawn anew, deeper, on a whole redraw when more of the frame's
    // beginning has stood still since the last.
    Target base;
    bool baseValid = false;
    std::size_t baseMarks = 0;   // the marks it holds, from the first
    std::uint64_t baseLook = 0;  // the look of those marks together
    std::uint32_t baseClear = 0;
    Rectangle baseStage;
    std::size_t lastStill = 0;                    // the marks at the last frame's beginning that had not changed
    static constexpr std::size_t kMinDeeper = 8;  // what a deeper picture must add to be drawn anew
    // Where the frame can be cut into what lies beneath and the rest: before mark m, batch `batch`'s quads
    // from `quad` on and every batch after it are the rest. Only outside layers.
    struct Cut {
        std::size_t batch = 0;
        std::size_t quad = 0;
        bool ok = false;
    };
    std::vector<Cut> cuts;             // one a mark, and one for the frame's end
    std::vector<std::uint64_t> looks;  // the look of the marks before each
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // How findDamage found each mark of this frame: new or changed, or standing after one of the last
    // frame's that went (a large one, for kBigGone).
    static constexpr std::uint8_t kFresh = 1, kAfterGone = 2, kBigGone = 4;
    std::vector<std::uint8_t> moved;
    std::vector<std::size_t> match;  // per mark of the last frame, the same one in this frame, or kNone
    // The last frame's marks that went, each with this frame's mark that stands where it stood.
    std::vector<std::pair<std::size_t, Rectangle>> goneMarks;

    // The marks from above the last large change to the frame's end, drawn onto a clear picture of the
    // drawable's size: a frame redrawn round what changes beneath them (light sweeping across a screen
    // under its panels, or under a box and the veil over the screen behind it) lays that picture over the
    // parts redrawn, one covering draw, rather than drawing every panel again. Only marks drawn by
    // covering what lies beneath go in, so that laid over it the picture gives the same pixels. Small
    // changes among those marks (a count going down, a text scrolling) are redrawn onto the picture where
    // they are; a large one, or a mark that cannot go in, and it is given up, to be kept anew once a
    // stretch has stood for two frames. It is drawn anew, deeper, when a larger stretch has stood for long.
    Target top;
    bool topValid = false;
    std::size_t topFirst = 0;  // its first mark, in the last frame's numbering until this frame's is known
    Rectangle topBox;          // the stage pixels its marks reach
    Rectangle topStage;
    std::vector<Rectangle> repairs, trial;  // the parts of it to draw again this frame; of a new one
    std::size_t aboveFirst = kNone;         // where the stretch that would be kept began in the last frame
    int aboveFrames = 0;                    // the frames in a row it has begun at the same mark
    // A mark whose change reaches this share of the stage is a large change: nothing below it goes in.
    static constexpr double kBigShare = 1.0 / 32;
    // Parts to draw again beyond this share of the stage and the picture is given up; while laying it
    // does not pay, it is mended only while that costs less than this share of the stage's pixels.
    static constexpr double kRepairShare = 0.25;
    static constexpr double kKeepShare = 0.1;
    static constexpr std::size_t kMaxRepairs = 4;
    // A larger stretch replaces a picture that still holds once it has begun at the same mark this long.
    static constexpr int kDeeperFrames = 30;
    // Fewer marks than this are drawn as they are.
    static constexpr std::size_t kMinAbove = 8;
    // The marks where this frame is cut, in order, and the first run after each.
    std::vector<std::size_t> cutAt, cutRuns;
    // The frame's quads before run r.
    std::size_t quadOfRun(std::size_t r) const { return r < runs.size() ? runs[r].firstQuad : ordered.size() / 4; }
    std::size_t runAt(std::size_t mark) const {
        for (std::size_t k = 0; k < cutAt.size(); ++k)
            if (cutAt[k] == mark) return cutRuns[k];
        return 0;
    }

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
    // one a label. `pixelExact` says that stage pixels fall on the drawable's pixels one to one. No run
    // reaches across the marks in `cutAt`.
    void order(const Painter& painter, bool pixelExact) {
        const auto& in = painter.vertices();
        const auto& batches = painter.batches();
        runs.clear();
        firstRun.assign(1, 0);
        runOf.resize(in.size() / 4);
        int depth = 0;  // layers open: their targets need not sit on whole pixels of the screen
        cutRuns.assign(cutAt.size(), 0);
        for (std::size_t bi = 0; bi < batches.size(); ++bi) {
            const Batch& b = batches[bi];
            if (b.kind == Batch::Kind::BeginLayer) ++depth;
            if (b.kind == Batch::Kind::EndLayer) depth = std::max(0, depth - 1);
            std::size_t first = runs.size();
            for (std::size_t k = 0; k < cutAt.size(); ++k)
                if (cuts[cutAt[k]].batch == bi) cutRuns[k] = runs.size();
            for (std::size_t q = b.firstQuad; b.kind == Batch::Kind::Quads && q < b.firstQuad + b.quadCount; ++q) {
                // No quad after a cut joins a run of what lies before it.
                for (std::size_t k = 0; k < cutAt.size(); ++k)
                    if (cuts[cutAt[k]].batch == bi && cuts[cutAt[k]].quad == q) cutRuns[k] = first = runs.size();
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
        for (std::size_t k = 0; k < cutAt.size(); ++k)
            if (cuts[cutAt[k]].batch >= batches.size()) cutRuns[k] = runs.size();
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
        int major = 0;
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        canBlit = version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        canvasFormat = extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888") ? kBgra : GL_RGBA;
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
                Bitmap::premultiply(from, pre.data() + static_cast<std::size_t>(row) * w * 4,
                                    static_cast<std::size_t>(w) * 4);
            }
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + strip, w, rows, GL_RGBA, GL_UNSIGNED_BYTE, pre.data());
        }
        ++stats->textureUploads;
    }

    // Sends a whole picture premultiplied ahead, as it is.
    void uploadPremultiplied(const Bitmap& src, bool intoExisting) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (intoExisting)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, src.width(), src.height(), GL_RGBA, GL_UNSIGNED_BYTE, src.data());
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, src.width(), src.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         src.data());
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
            const Bitmap* ready = base->premultipliedPixels();
            const Bitmap& src = ready ? *ready : base->pixels();
            if (ready)
                uploadPremultiplied(src, sameSize);
            else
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
        const double down = l.flipped ? 1 : -1;  // where the stage's y runs in clip space
        glUniform4f(p.projection, static_cast<float>(2.0 / l.area.width),
                    static_cast<float>(down * 2.0 / l.area.height),
                    static_cast<float>(-1 - 2 * l.area.x / l.area.width),
                    static_cast<float>(-down * (1 + 2 * l.area.y / l.area.height)));
        glUniform1i(p.texture, 0);
    }

    // On the canvas, drawing keeps within the part being redrawn as well.
    void setClip(const std::optional<Rectangle>& wanted) {
        std::optional<Rectangle> clip = wanted;
        if (levels.size() == 1 && redrawing) clip = wanted ? wanted->intersection(*redrawing) : *redrawing;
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
        // The same rows, counted from the other end.
        if (l.flipped) iy = l.pixelHeight - iy - ih;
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
        return makeTarget(w, h, GL_LINEAR);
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

    // Sends one rectangle of the stage covering a whole target texture. A layer's rows run bottom-up,
    // so v runs from 1 at the top to 0; a `flipped` picture's (the canvas and its kept pictures) the
    // other way.
    void streamRect(const Rectangle& r, float alpha, bool flipped = false) {
        std::uint8_t a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
        const float top = flipped ? 0 : 1, bottom = 1 - top;
        Vertex v[4] = {{float(r.x), float(r.y), 0, top, a, a, a, a, 0, {}},
                       {float(r.right()), float(r.y), 1, top, a, a, a, a, 0, {}},
                       {float(r.x), float(r.bottom()), 0, bottom, a, a, a, a, 0, {}},
                       {float(r.right()), float(r.bottom()), 1, bottom, a, a, a, a, 0, {}}};
        glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
    }

    // Draws one textured rectangle of the stage with the program bound.
    void drawRect(const Rectangle& r, float alpha, bool flipped = false) {
        streamRect(r, alpha, flipped);
        drawQuads(0, 1);
    }

    // The canvas of the drawable's size; a new one holds nothing yet.
    void keepCanvas(int w, int h) {
        if (canvas.texture != 0 && canvas.width == w && canvas.height == h) return;
        if (canvas.texture != 0) {
            glDeleteFramebuffers(1, &canvas.framebuffer);
            glDeleteTextures(1, &canvas.texture);
            if (canvasStencil != 0) glDeleteRenderbuffers(1, &canvasStencil);
        }
        // Shown one texel a pixel.
        canvas = makeTarget(w, h, GL_NEAREST, canvasFormat);
        if (canvasFormat != GL_RGBA && glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glDeleteFramebuffers(1, &canvas.framebuffer);
            glDeleteTextures(1, &canvas.texture);
            canvasFormat = GL_RGBA;
            canvas = makeTarget(w, h, GL_NEAREST, canvasFormat);
        }
        canvasStencil = 0;
        glGenRenderbuffers(1, &canvasStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, canvasStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, canvasStencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
            glDeleteRenderbuffers(1, &canvasStencil);
            canvasStencil = 0;
        }
        canvasValid = false;
    }

    // Whether the frame's first quad is upright, unclipped, covers `part` and replaces each pixel of it:
    // drawn without blending or opaque throughout.
    bool coveredByFirst(const Painter& painter, const Rectangle& part) const {
        const auto& batches = painter.batches();
        if (batches.empty() || batches[0].kind != Batch::Kind::Quads || batches[0].quadCount == 0) return false;
        const Batch& b = batches[0];
        if (b.clip && b.clip->intersection(part) != part) return false;
        const Run& run = runs[firstRun[0]];
        if (run.quadCount != 1 || !(run.mode & kOpaque || b.blend == BlendMode::None)) return false;
        const Vertex* v = &ordered[run.firstQuad * 4];
        bool upright = (v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[2].x && v[1].x == v[3].x) ||
                       (v[0].x == v[1].x && v[2].x == v[3].x && v[0].y == v[2].y && v[1].y == v[3].y);
        return upright && run.box.intersection(part) == part;
    }

    // Marks the parts in the canvas's stencil and, unless the frame covers them, fills them with the
    // clear colour; the frame drawn next changes only their pixels. `box` holds them all and is the
    // scissor meanwhile.
    void maskParts(const Rectangle& box, std::uint32_t clearColor, bool fill) {
        std::vector<Vertex> quads;
        quads.reserve((damage.size() + 1) * 4);
        auto put = [&](const Rectangle& r, std::uint32_t rgb) {
            auto c = [&](int shift) { return static_cast<std::uint8_t>((rgb >> shift) & 0xFF); };
            for (int corner = 0; corner < 4; ++corner) {
                float x = static_cast<float>(corner & 1 ? r.right() : r.x);
                float y = static_cast<float>(corner & 2 ? r.bottom() : r.y);
                quads.push_back({x, y, 0, 0, c(16), c(8), c(0), 255, 0, {}});
            }
        };
        for (const Rectangle& r : damage) put(r, 0);
        put(box, clearColor);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Vertex)), quads.data(),
                     GL_STREAM_DRAW);
        useProgram(color);
        setBlend(BlendMode::None);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
        drawQuads(0, damage.size());
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_EQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        // A clear would ignore the stencil.
        if (fill) drawQuads(damage.size(), 1);
    }

    // Copies the canvas onto the drawable: no blending, no filtering, one draw. A context of version 3
    // copies the framebuffer, turned over; the canvas is laid out as the window's storage (see
    // `canvas`), so that a software rasteriser copies the memory as it is.
    void present(int w, int h, const Rectangle& stage) {
        levels.assign(1, {0, stage, w, h, {}, nullptr, BlendMode::Normal});
        glDisable(GL_SCISSOR_TEST);
        stats->presented = true;
        if (canBlit) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas.framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            // Turned over: the canvas holds its top row first.
            glBlitFramebuffer(0, 0, w, h, 0, h, w, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            bindLevel();
            return;
        }
        bindLevel();
        setBlend(BlendMode::None);
        useProgram(quad);
        glBindTexture(GL_TEXTURE_2D, canvas.texture);
        streamRect(stage, 1, true);
        attribs(0);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    }

    // A quick mix of words, enough to tell two looks apart.
    struct Look {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        void add(std::uint64_t v) {
            h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h *= 0xFF51AFD7ED558CCDull;
            h ^= h >> 33;
        }
        void add(float f) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &f, sizeof bits);
            add(std::uint64_t{bits});
        }
        void add(double d) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &d, sizeof bits);
            add(bits);
        }
        void add(const std::optional<Rectangle>& r) {
            add(std::uint64_t{r.has_value()});
            if (r) {
                add(r->x);
                add(r->y);
                add(r->width);
                add(r->height);
            }
        }
    };

    // What a filter does to its layer: its kind and settings.
    static void describe(Look& look, const FragmentFilter* f) {
        if (auto* cm = dynamic_cast<const ColorMatrixFilter*>(f)) {
            look.add(std::uint64_t{1});
            for (float m : cm->matrix()) look.add(m);
        } else if (auto* bf = dynamic_cast<const BlurFilter*>(f)) {
            look.add(std::uint64_t{2});
            look.add(bf->blurX());
            look.add(bf->blurY());
        } else if (auto* gf = dynamic_cast<const GlowFilter*>(f)) {
            look.add(std::uint64_t{3});
            look.add(std::uint64_t{gf->color()});
            look.add(gf->alpha());
            look.add(gf->blur());
            look.add(gf->strength());
        } else {
            look.add(std::uint64_t{f ? 4u : 0u});
        }
    }

    static bool covers(BlendMode mode) { return mode == BlendMode::Normal || mode == BlendMode::Auto; }

    // One mark a quad and one a layer's edge, in drawing order. What lies in a layer reaches, through
    // its filter, anywhere in the outermost layer's bounds.
    void markFrame(const Painter& painter) {
        marks.clear();
        cuts.clear();
        const auto& in = painter.vertices();
        const auto& batches = painter.batches();
        int depth = 0;
        Rectangle outer;
        for (std::size_t bi = 0; bi < batches.size(); ++bi) {
            const Batch& b = batches[bi];
            if (b.kind == Batch::Kind::BeginLayer || b.kind == Batch::Kind::EndLayer) {
                bool begins = b.kind == Batch::Kind::BeginLayer;
                if (begins || depth > 0) cuts.push_back({bi, 0, begins && depth == 0});
                if (begins && depth++ == 0) outer = b.layerBounds;
                if (!begins && depth == 0) continue;  // an end without a beginning is not drawn
                Look look;
                look.add(std::uint64_t{begins ? 11u : 12u});
                look.add(b.layerBounds.x);
                look.add(b.layerBounds.y);
                look.add(b.layerBounds.width);
                look.add(b.layerBounds.height);
                look.add(std::uint64_t{static_cast<unsigned>(b.blend)});
                look.add(b.clip);
                describe(look, b.filter.get());
                marks.push_back({look.h, outer, begins || depth > 1 || covers(b.blend)});
                if (!begins) --depth;
                continue;
            }
            Look state;
            state.add(std::uint64_t{static_cast<unsigned>(b.blend)});
            state.add(b.clip);
            for (std::size_t q = b.firstQuad; q < b.firstQuad + b.quadCount; ++q) {
                const Vertex* v = &in[q * 4];
                cuts.push_back({bi, q, depth == 0});
                Look look = state;
                TextureBase* texture = v[0].slot < b.textureCount ? b.textures[v[0].slot].get() : nullptr;
                look.add(texture ? texture->stamp() : 0);
                look.add(std::uint64_t{texture && texture->smoothing()});
                float left = v[0].x, top = v[0].y, right = v[0].x, bottom = v[0].y;
                for (int i = 0; i < 4; ++i) {
                    look.add(v[i].x);
                    look.add(v[i].y);
                    look.add(v[i].u);
                    look.add(v[i].v);
                    look.add(std::uint64_t{v[i].r} | std::uint64_t{v[i].g} << 8 | std::uint64_t{v[i].b} << 16 |
                             std::uint64_t{v[i].a} << 24);
                    left = std::min(left, v[i].x);
                    top = std::min(top, v[i].y);
                    right = std::max(right, v[i].x);
                    bottom = std::max(bottom, v[i].y);
                }
                Rectangle box{left, top, right - left, bottom - top};
                if (depth > 0) {
                    // Two marks of one look reach the same pixels.
                    look.add(outer.x);
                    look.add(outer.y);
                    look.add(outer.width);
                    look.add(outer.height);
                    box = outer;
                } else if (b.clip) {
                    box = box.intersection(*b.clip);
                }
                marks.push_back({look.h, box, depth > 0 || covers(b.blend)});
            }
        }
        cuts.push_back({batches.size(), 0, depth == 0});
        looks.resize(marks.size() + 1);
        Look together;
        looks[0] = together.h;
        for (std::size_t m = 0; m < marks.size(); ++m) {
            together.add(marks[m].look);
            looks[m + 1] = together.h;
        }
    }

    // Whether the kept picture of the frame's beginning shows this frame's beginning.
    bool baseHolds(std::uint32_t clearColor, const Rectangle& stage, int w, int h) const {
        return baseValid && base.width == w && base.height == h && baseClear == clearColor && baseStage == stage &&
               baseMarks < cuts.size() && cuts[baseMarks].ok && looks[baseMarks] == baseLook;
    }

    // How many marks at the frame's beginning look as they did in the last frame, cut where the frame can
    // be cut.
    std::size_t stillMarks() const {
        std::size_t still = 0;
        while (still < marks.size() && still < lastMarks.size() && marks[still].look == lastMarks[still].look) ++still;
        while (still > 0 && !cuts[still].ok) --still;
        return still;
    }

    // Draws batches [fromBatch, toBatch) onto the current level, the first from run `fromRun` on and a
    // quad batch `toBatch` up to run `toRun`. On the canvas, what lies wholly outside `part` is left out.
    void play(const Painter& painter, std::size_t fromBatch, std::size_t fromRun, std::size_t toBatch,
              std::size_t toRun, const Rectangle& part, const std::vector<Vertex>& vertices,
              const std::function<void()>& uploadVertices) {
        const auto& batches = painter.batches();
        for (std::size_t bi = fromBatch; bi < batches.size() && bi <= toBatch; ++bi) {
            const Batch& b = batches[bi];
            if (bi == toBatch && b.kind != Batch::Kind::Quads) break;
            bool onCanvas = levels.size() == 1;
            switch (b.kind) {
                case Batch::Kind::Quads: {
                    if (b.quadCount == 0) break;
                    setClip(b.clip);
                    std::size_t r0 = bi == fromBatch ? std::max(firstRun[bi], fromRun) : firstRun[bi];
                    std::size_t r1 = bi == toBatch ? std::min(firstRun[bi + 1], toRun) : firstRun[bi + 1];
                    for (std::size_t r = r0; r < r1; ++r) {
                        const Run& run = runs[r];
                        if (onCanvas && run.box.intersection(part).empty()) continue;
                        TextureBase* texture = run.slot < b.textureCount ? b.textures[run.slot].get() : nullptr;
                        useProgram(texture ? quad : color);
                        setBlend(run.mode & kOpaque ? BlendMode::None : b.blend);
                        bindTexture(texture, run.mode & kNearest);
                        drawQuads(run.firstQuad, run.quadCount);
                    }
                    break;
                }
                case Batch::Kind::BeginLayer: {
                    // A layer drawn back wholly outside the part changes none of its pixels.
                    if (onCanvas && b.layerBounds.intersection(part).empty()) {
                        bi = layerEnd[bi];
                        break;
                    }
                    const Level& under = levels.back();
                    double sx = under.pixelWidth / under.area.width, sy = under.pixelHeight / under.area.height;
                    int pw = std::clamp(static_cast<int>(std::ceil(b.layerBounds.width * sx)), 1, 4096);
                    int ph = std::clamp(static_cast<int>(std::ceil(b.layerBounds.height * sy)), 1, 4096);
                    Target t = takeTarget(pw, ph);
                    levels.push_back({t.framebuffer, b.layerBounds, pw, ph, t, b.filter, BlendMode::Normal});
                    bindLevel();
                    glDisable(GL_SCISSOR_TEST);
                    glClearColor(0, 0, 0, 0);
                    glClear(GL_COLOR_BUFFER_BIT);
                    break;
                }
                case Batch::Kind::EndLayer: {
                    if (levels.size() < 2) break;
                    // Composing streams its own rectangles; the frame's vertices go back afterwards.
                    compose(vertices, b.blend);
                    setClip(b.clip);
                    uploadVertices();
                    break;
                }
            }
        }
        // A layer left open at the end of the frame is dropped, as before: nothing of it is drawn back.
        while (levels.size() > 1) {
            giveBack(levels.back().target);
            levels.pop_back();
        }
    }

    // Draws the frame's beginning, up to mark `upTo`, onto the kept picture, whole.
    void drawBase(const Painter& painter, std::size_t upTo, std::uint32_t clearColor, const Rectangle& stage, int w,
                  int h, const std::vector<Vertex>& vertices, const std::function<void()>& uploadVertices) {
        if (base.texture == 0 || base.width != w || base.height != h) {
            dropBase();
            base = makeTarget(w, h, GL_NEAREST, canvasFormat);
        }
        levels.assign(1, {base.framebuffer, stage, w, h, {}, nullptr, BlendMode::Normal, true});
        bindLevel();
        redrawing.reset();
        setClip(std::nullopt);
        glClearColor(((clearColor >> 16) & 0xFF) / 255.0f, ((clearColor >> 8) & 0xFF) / 255.0f,
                     (clearColor & 0xFF) / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        play(painter, 0, 0, cuts[upTo].batch, runAt(upTo), stage, vertices, uploadVertices);
        baseValid = true;
        baseMarks = upTo;
        baseLook = looks[upTo];
        baseClear = clearColor;
        baseStage = stage;
    }

    void dropBase() {
        if (base.texture != 0 && context == g_liveContext) {
            glDeleteFramebuffers(1, &base.framebuffer);
            glDeleteTextures(1, &base.texture);
        }
        base = {};
        baseValid = false;
    }

    void dropTop() {
        if (top.texture != 0 && context == g_liveContext) {
            glDeleteFramebuffers(1, &top.framebuffer);
            glDeleteTextures(1, &top.texture);
        }
        top = {};
        topValid = false;
    }

    static double area(const Rectangle& r) { return r.empty() ? 0 : r.width * r.height; }
    bool big(const Rectangle& r, const Rectangle& stage) const { return area(r) >= kBigShare * area(stage); }

    // Whether every mark from `first` to the frame's end can go onto the picture.
    bool overToEnd(std::size_t first) const {
        if (first >= marks.size() || !cuts[first].ok) return false;
        for (std::size_t m = first; m < marks.size(); ++m)
            if (!marks[m].over) return false;
        return true;
    }

    // Where this frame shows the kept picture's first mark, or kNone. `from` is the first mark drawn this
    // frame; the picture lies above it.
    std::size_t topHeld(const Rectangle& stage, int w, int h, std::size_t from) const {
        if (!topValid || top.width != w || top.height != h || topStage != stage || topFirst >= match.size())
            return kNone;
        std::size_t first = match[topFirst];
        return first != kNone && first >= from && overToEnd(first) ? first : kNone;
    }

    // Into `parts`, where a picture of the marks from this frame's `first` on differs from the last
    // frame's: where its marks changed, came or went. Returns their share of the stage.
    double findRepairs(std::vector<Rectangle>& parts, std::size_t first, const Rectangle& stage) const {
        parts.clear();
        for (std::size_t m = first; m < marks.size(); ++m)
            if (moved[m] & kFresh) addPart(parts, marks[m].box, stage, kMaxRepairs);
        for (const auto& [at, box] : goneMarks)
            if (at > first) addPart(parts, box, stage, kMaxRepairs);  // at `first`, it lay beneath
        double changed = 0;
        for (const Rectangle& r : parts) changed += area(r);
        return changed / area(stage);
    }

    // The first mark of the stretch that would be kept now: above the last large change at or above
    // `from` and any mark that cannot go in, or kNone when fewer than kMinAbove marks are left.
    std::size_t stillAbove(std::size_t from, const Rectangle& stage) const {
        std::size_t first = from;
        for (std::size_t m = from; m < marks.size(); ++m) {
            if (!marks[m].over || ((moved[m] & kFresh) && big(marks[m].box, stage))) first = m + 1;
            if (moved[m] & kBigGone) first = std::max(first, m);
        }
        while (first < marks.size() && (!cuts[first].ok || (moved[first] & kFresh))) ++first;
        return first + kMinAbove <= marks.size() ? first : kNone;
    }

    Rectangle boxOf(std::size_t first) const {
        Rectangle box;
        for (std::size_t m = first; m < marks.size(); ++m) box = box.united(marks[m].box);
        return box;
    }

    // The stage pixels that marks from `first` on cover within `parts`, each counted once a mark.
    double coverage(std::size_t first, const std::vector<Rectangle>& parts) const {
        double covered = 0;
        for (const Rectangle& part : parts)
            for (std::size_t m = first; m < marks.size(); ++m) covered += area(marks[m].box.intersection(part));
        return covered;
    }

    // Whether laying the picture of the marks from `first` on over this frame's parts, after drawing
    // `repairing` of it again, costs fewer pixels than drawing those marks there.
    bool worthLaying(std::size_t first, const Rectangle& box, const std::vector<Rectangle>& repairing) const {
        double laid = 0;
        for (const Rectangle& part : damage) laid += area(box.intersection(part));
        return laid + coverage(first, repairing) < coverage(first, damage);
    }

    // Draws the marks from `first` to the frame's end onto the kept picture, on clear, within each of
    // `parts`, or whole when `parts` is null.
    void drawTop(const Painter& painter, std::size_t first, const std::vector<Rectangle>* parts, const Rectangle& stage,
                 int w, int h, const std::vector<Vertex>& vertices, const std::function<void()>& uploadVertices) {
        if (!parts && (top.texture == 0 || top.width != w || top.height != h)) {
            dropTop();
            top = makeTarget(w, h, GL_NEAREST);
        }
        const std::vector<Rectangle> whole{stage};
        for (const Rectangle& part : parts ? *parts : whole) {
            levels.assign(1, {top.framebuffer, stage, w, h, {}, nullptr, BlendMode::Normal, true});
            bindLevel();
            redrawing = part;
            setClip(std::nullopt);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            glEnable(GL_BLEND);
            play(painter, cuts[first].batch, runAt(first), painter.batches().size(), 0, part, vertices, uploadVertices);
        }
        redrawing.reset();
        topValid = true;
        topFirst = first;
        topBox = boxOf(first);
        topStage = stage;
    }

    // Lays the kept picture of the still marks above the changes over the canvas, within the part and
    // the stencil.
    void layTop(const Rectangle& stage) {
        setClip(topBox);
        setBlend(BlendMode::Normal);
        useProgram(quad);
        glBindTexture(GL_TEXTURE_2D, top.texture);
        drawRect(stage, 1, true);
    }

    // Copies the kept picture of the frame's beginning onto the canvas, within the scissor and, where the
    // parts are masked, the stencil; a copy between framebuffers ignores the stencil.
    void copyBase(bool masked, const Rectangle& stage, int w, int h) {
        if (canBlit && !masked) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, base.framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, canvas.framebuffer);
            glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            bindLevel();
            return;
        }
        setBlend(BlendMode::None);
        useProgram(quad);
        glBindTexture(GL_TEXTURE_2D, base.texture);
        drawRect(stage, 1, true);
    }

    // Adds a part to redraw, on whole pixels with one to spare for filtering; a part that meets another
    // joins it, and beyond `most` parts the two that grow least by it are joined.
    static void addPart(std::vector<Rectangle>& damage, const Rectangle& r, const Rectangle& stage, std::size_t most) {
        if (r.empty()) return;
        double l = std::floor(r.x) - 1, t = std::floor(r.y) - 1;
        Rectangle part =
            Rectangle{l, t, std::ceil(r.right()) + 1 - l, std::ceil(r.bottom()) + 1 - t}.intersection(stage);
        if (part.empty()) return;
        auto meets = [](const Rectangle& a, const Rectangle& b) {
            return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
        };
        for (std::size_t i = 0; i < damage.size();) {
            if (meets(damage[i], part)) {
                part = part.united(damage[i]);
                damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(i));
                i = 0;
            } else {
                ++i;
            }
        }
        damage.push_back(part);
        auto area = [](const Rectangle& a) { return a.width * a.height; };
        while (damage.size() > most) {
            std::size_t bi = 0, bj = 1;
            double best = -1;
            for (std::size_t i = 0; i < damage.size(); ++i)
                for (std::size_t j = i + 1; j < damage.size(); ++j) {
                    double growth = area(damage[i].united(damage[j])) - area(damage[i]) - area(damage[j]);
                    if (best < 0 || growth < best) best = growth, bi = i, bj = j;
                }
            damage[bi] = damage[bi].united(damage[bj]);
            damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(bj));
        }
    }

    void addDamage(const Rectangle& r, const Rectangle& stage) { addPart(damage, r, stage, kMaxDamage); }

    // The parts where this frame differs from the last. The two frames' marks are walked side by side;
    // where they part, a few marks ahead on either side are searched for where they meet again (a
    // sparkle come or gone), and the marks passed over are redrawn; failing that, the two marks are. A
    // pixel that no redrawn mark reaches is thus covered by the same looks in the same order as before.
    // Each of the last frame's marks that stands as it stood is matched to the same in this frame; every
    // other mark of this frame is `moved` as fresh, and one after where a mark of the last frame went is
    // marked so.
    void findDamage(const Rectangle& stage) {
        constexpr std::size_t kLookAhead = 16;
        damage.clear();
        const std::size_t now = marks.size(), then = lastMarks.size();
        moved.assign(now + 1, 0);
        match.assign(then, kNone);
        goneMarks.clear();
        std::size_t i = 0, j = 0;  // in the last frame's marks, in this frame's
        auto fresh = [&] {
            moved[j] |= kFresh;
            addDamage(marks[j++].box, stage);
        };
        auto gone = [&] {
            moved[j] |= big(lastMarks[i].box, stage) ? kAfterGone | kBigGone : kAfterGone;
            goneMarks.emplace_back(j, lastMarks[i].box);
            addDamage(lastMarks[i++].box, stage);
        };
        while (i < then && j < now) {
            if (lastMarks[i].look == marks[j].look) {
                match[i++] = j++;
                continue;
            }
            bool met = false;
            for (std::size_t k = 1; k <= kLookAhead && !met; ++k) {
                if (j + k < now && marks[j + k].look == lastMarks[i].look) {
                    for (; k > 0; --k) fresh();
                    met = true;
                } else if (i + k < then && lastMarks[i + k].look == marks[j].look) {
                    for (; k > 0; --k) gone();
                    met = true;
                }
            }
            if (!met) {
                gone();
                fresh();
            }
        }
        while (i < then) gone();
        while (j < now) fresh();
    }

    // For each batch that begins a layer, the batch that ends it (or the end of the frame).
    void findLayerEnds(const std::vector<Batch>& batches) {
        layerEnd.assign(batches.size(), batches.size());
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < batches.size(); ++i) {
            if (batches[i].kind == Batch::Kind::BeginLayer) open.push_back(i);
            if (batches[i].kind == Batch::Kind::EndLayer && !open.empty()) {
                layerEnd[open.back()] = i;
                open.pop_back();
            }
        }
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
                glDisable(GL_SCISSOR_TEST);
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
                    setClip(std::nullopt);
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
            setClip(std::nullopt);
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
        if (gl_->canvas.texture != 0) {
            glDeleteFramebuffers(1, &gl_->canvas.framebuffer);
            glDeleteTextures(1, &gl_->canvas.texture);
            if (gl_->canvasStencil != 0) glDeleteRenderbuffers(1, &gl_->canvasStencil);
        }
        gl_->dropBase();
        gl_->dropTop();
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

void Renderer::redrawAll() {
    gl_->canvasValid = false;
    gl_->baseValid = false;
    gl_->topValid = false;
}

void Renderer::contextLost() {
    gl_->ready = false;
    gl_->pool.clear();
    gl_->levels.clear();
    gl_->canvas = {};
    gl_->canvasStencil = 0;
    gl_->canvasValid = false;
    gl_->base = {};
    gl_->baseValid = false;
    gl_->top = {};
    gl_->topValid = false;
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
    const Rectangle stage{0, 0, static_cast<double>(std::max(1, painter.stageWidth())),
                          static_cast<double>(std::max(1, painter.stageHeight()))};
    g.keepCanvas(w, h);
    g.markFrame(painter);
    const bool comparable = g.canvasValid && g.lastClear == clearColor && g.lastStage == stage;
    if (comparable) {
        g.findDamage(stage);
    } else {
        g.damage.assign(1, stage);
        g.topValid = false;
    }
    // Where much of the frame changes, masking the parts costs more than the pixels it spares: the
    // stencil slows every pixel drawn through it by about half. The frame is then redrawn whole.
    // It stays on the canvas all the same: drawn straight onto the drawable, whose format differs, the
    // driver's own allocations on its drawing path grew with every match, hundreds of megabytes held
    // until the context went.
    double changed = 0;
    for (const Rectangle& r : g.damage) changed += r.width * r.height;
    const bool whole = !g.canvasValid || changed >= Gl::kWholeShare * stage.width * stage.height;
    if (whole) g.damage.assign(1, stage);

    // The frame's beginning comes from the kept picture where that still shows it. A whole redraw keeps
    // anew a beginning that has stood still for two frames and reaches deeper than the kept one by a few
    // marks: one sparkle that comes and goes at its end would have it drawn anew every time.
    const bool holds = g.baseHolds(clearColor, stage, w, h);
    const std::size_t still = comparable ? g.stillMarks() : 0;
    const bool keep = whole && still > 0 && still == g.lastStill && (!holds || still >= g.baseMarks + Gl::kMinDeeper);
    g.lastStill = still;
    std::optional<std::size_t> beneath;
    if (keep) {
        beneath = still;
    } else if (holds) {
        beneath = g.baseMarks;
    }

    // The marks above the last large change come from their kept picture where it holds, mended where
    // they changed, and laying it costs less than drawing them. A stretch that has begun at the same mark
    // for two frames is kept anew when the picture no longer holds, or when it is deeper and has stood
    // for long.
    std::size_t above = Gl::kNone, held = Gl::kNone;
    bool keepAbove = false, repairAbove = false;
    if (comparable) {
        const std::size_t from = beneath.value_or(0);
        held = g.topHeld(stage, w, h, from);
        if (held != Gl::kNone && g.findRepairs(g.repairs, held, stage) > Gl::kRepairShare) held = Gl::kNone;
        const std::size_t first = g.stillAbove(from, stage);
        const bool same = first != Gl::kNone && g.aboveFirst < g.match.size() && g.match[g.aboveFirst] == first;
        g.aboveFrames = same ? g.aboveFrames + 1 : 1;
        g.aboveFirst = first;
        const bool anew = first != Gl::kNone && g.aboveFrames >= 2 &&
                          (held == Gl::kNone || (first < held && g.aboveFrames >= Gl::kDeeperFrames));
        if (g.damage.empty()) {
            // Nothing to draw: only where the picture's marks now stand.
        } else if (anew && g.findRepairs(g.trial, first, stage) <= Gl::kRepairShare &&
                   g.worthLaying(first, g.boxOf(first), g.trial)) {
            // Worth it when laid over the parts this frame redraws, mended where this frame changed.
            above = held = first;
            keepAbove = true;
        } else if (held != Gl::kNone) {
            if (g.worthLaying(held, g.boxOf(held), g.repairs)) {
                above = held;
                repairAbove = true;
            } else if (g.coverage(held, g.repairs) < Gl::kKeepShare * stage.width * stage.height) {
                // Mended all the same, so that it holds for the frames where laying it pays.
                repairAbove = true;
            } else {
                held = Gl::kNone;
            }
        }
        if (held == Gl::kNone) g.topValid = false;
        g.topFirst = held;
    } else {
        g.topValid = false;
        g.aboveFirst = Gl::kNone;
    }
    g.cutAt.clear();
    if (beneath) g.cutAt.push_back(*beneath);
    const std::size_t picture = keepAbove || repairAbove ? held : Gl::kNone;
    if (picture != Gl::kNone) {
        g.cutAt.push_back(picture);
        g.cutAt.push_back(g.marks.size());
    }
    g.order(painter, w == painter.stageWidth() && h == painter.stageHeight());

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);

    const auto& vertices = g.ordered;
    const std::function<void()> uploadVertices = [&] {
        glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.empty() ? nullptr : vertices.data(), GL_STREAM_DRAW);
    };
    const auto& batches = painter.batches();
    if (!g.damage.empty()) {
        uploadVertices();
        g.findLayerEnds(batches);
        if (keep) g.drawBase(painter, still, clearColor, stage, w, h, vertices, uploadVertices);
        if (picture != Gl::kNone)
            g.drawTop(painter, picture, keepAbove ? nullptr : &g.repairs, stage, w, h, vertices, uploadVertices);
        Rectangle part = g.damage.front();
        for (const Rectangle& r : g.damage) part = part.united(r);
        g.levels.assign(1, {g.canvas.framebuffer, stage, w, h, {}, nullptr, BlendMode::Normal, true});
        g.bindLevel();
        g.redrawing = part;
        g.setClip(std::nullopt);
        bool masked = g.damage.size() > 1 && g.canvasStencil != 0;
        for (const Rectangle& r : masked ? g.damage : std::vector<Rectangle>{part})
            stats_.redrawnPixels += static_cast<long>(r.width * r.height);
        // A backdrop that replaces every pixel of the part leaves nothing of the stage's colour to show.
        const bool covered = beneath || g.coveredByFirst(painter, part);
        if (masked) {
            g.maskParts(part, clearColor, !covered);
        } else if (!covered) {
            glClearColor(((clearColor >> 16) & 0xFF) / 255.0f, ((clearColor >> 8) & 0xFF) / 255.0f,
                         (clearColor & 0xFF) / 255.0f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        std::size_t fromBatch = 0, fromRun = 0;
        if (beneath) {
            g.copyBase(masked, stage, w, h);
            fromBatch = g.cuts[*beneath].batch;
            fromRun = g.runAt(*beneath);
            stats_.keptQuads = static_cast<int>(g.quadOfRun(fromRun));
        }
        if (masked || beneath) uploadVertices();
        glEnable(GL_BLEND);
        if (above != Gl::kNone) {
            g.play(painter, fromBatch, fromRun, g.cuts[above].batch, g.runAt(above), part, vertices, uploadVertices);
            g.layTop(stage);
            stats_.laidQuads = static_cast<int>(g.ordered.size() / 4 - g.quadOfRun(g.runAt(above)));
        } else {
            g.play(painter, fromBatch, fromRun, batches.size(), 0, part, vertices, uploadVertices);
        }
        glDisable(GL_STENCIL_TEST);
    }
    g.redrawing.reset();
    g.present(w, h, stage);
    g.canvasValid = true;
    g.lastClear = clearColor;
    g.lastStage = stage;
    g.lastMarks.swap(g.marks);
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
