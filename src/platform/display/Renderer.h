// The GPU back of the display tree: plays a Painter's batches through OpenGL ES 2.
//
// One program draws every textured quad and another the plain-colour ones, one texture a draw call: each
// batch is drawn as runs of one texture, a quad moved into an earlier run only past quads it does not
// overlap. Large quads that can be drawn without blending or filtering, with the same pixels, get runs of
// their own.
// Filtered layers are drawn into off-screen targets and composed back through their filter.
// The frame goes onto a kept canvas, which is then copied onto the drawable; the canvas is stored as
// a window's storage is (top row first, blue first where the driver takes it), so that the copy is one
// of plain memory on a software rasteriser. Only the parts where the
// frame differs from the last one are drawn again: each quad's look (corners, colours, texture and its
// content, blend, clip) and each layer's is compared with the last frame's in order; a frame where much
// of the stage changed is redrawn whole. The quads at the frame's beginning that stand still are kept
// drawn in a picture of their own, which such a redraw copies rather than drawing them again; and the
// longest stretch of still quads above the changes is kept drawn on a clear picture, laid over the parts
// redrawn in one draw.
// When the GL
// context is lost, contextLost() forgets every GL object, and each texture uploads its kept pixels again
// the next time it is drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Painter.h"

namespace dugout {

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current OpenGL ES 2 context. Returns false and says why when the context cannot serve.
    bool init(std::string* error = nullptr);
    bool ready() const;

    // The drawable's size in pixels; the stage's pixels map onto it one to one.
    void setViewport(int width, int height);
    // Clears to `clearColor` (0xRRGGBB) and draws the frame.
    void draw(const Painter& painter, std::uint32_t clearColor);
    // Returns once everything sent so far has been drawn: the frame's whole cost, for measuring it.
    void finish() const;
    // The pixels of the frame just drawn, top row first, opaque.
    Bitmap readPixels() const;

    // The next frame is drawn whole, as after a new context, rather than only where it changed.
    void redrawAll();

    // The context has gone (or is about to be replaced): drop every GL name without deleting it, then
    // build the renderer's own objects again in the context now current.
    void contextLost();

    struct Stats {
        int drawCalls = 0;  // of the frame's content; the copy onto the drawable is `presented`
        int quads = 0;
        int textureUploads = 0;
        long redrawnPixels = 0;  // stage pixels drawn again: none when the frame looks as the last one did
        int keptQuads = 0;       // quads beneath the changes shown from the kept picture, not drawn again
        int laidQuads = 0;       // quads above the changes laid from their kept picture, not drawn again
        bool presented = false;
    };
    const Stats& lastFrame() const { return stats_; }

private:
    struct Gl;
    std::unique_ptr<Gl> gl_;
    Stats stats_;
};

namespace detail {
// Deletes a texture's GL name if it belongs to the live context; called when a texture base dies.
void releaseGpuTexture(unsigned name, std::uint64_t context);
}  // namespace detail

}  // namespace dugout
