// Textures: a picture on the GPU (TextureBase) and a region of one (Texture), such as a frame of an atlas.
//
// Both are counted: an image holds its Texture and a Texture holds its base, so freeing an atlas never
// pulls the pixels from under an image still shown. A base keeps its pixels in memory so the renderer can
// upload them again after the GL context was lost; the upload happens when the base is first drawn. A
// base given a source (the file it was read from) lets go of its pixels once they are uploaded, so that
// a picture is not held twice, and takes them from the source again when they are asked for. Such a
// base may be premultiplied ahead of its upload, which then sends its pixels as they are.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace dugout {

class TextureBase {
public:
    explicit TextureBase(Bitmap pixels);
    TextureBase(const TextureBase&) = delete;
    TextureBase& operator=(const TextureBase&) = delete;
    ~TextureBase();

    int width() const { return width_; }
    int height() const { return height_; }
    // The picture; one that was let go of is taken from the source again (and kept until uploaded).
    const Bitmap& pixels() const;

    // Where the pixels can be had again. A picture that does not come again the same size is replaced
    // by a transparent one of its size, so that the frames cut from it stay where they were.
    void setSource(std::function<std::optional<Bitmap>()> source) { source_ = std::move(source); }
    // Lets go of the pixels when a source can give them again; the renderer calls it after uploading.
    void dropPixels();
    bool holdsPixels() const { return !pixels_.empty() || width_ == 0 || height_ == 0; }

    // Turns the held pixels of a picture with a source into the premultiplied form that the renderer
    // uploads, so that the work is done ahead, off the loop's thread, say. Asked for its pixels
    // afterwards, the picture reads them again from the source; the opaque runs are mapped first.
    void premultiply();
    // The pixels made ready by premultiply(), until they are let go of; null otherwise.
    const Bitmap* premultipliedPixels() const { return premultiplied_ && !pixels_.empty() ? &pixels_ : nullptr; }

    // Replaces a part of the picture (a glyph in a glyph atlas, say); uploaded before the next draw.
    void update(const Bitmap& part, int x, int y);
    // Replaces the whole picture, which may change its size.
    void replace(Bitmap pixels);

    // Whether every pixel of the box [left, right) x [top, bottom) of the picture, cut to it, is fully
    // opaque. Such a part can be drawn without blending, which on a software rasteriser costs a third of
    // a blended one. Answered from a map of the opaque runs of each row, built when first asked after
    // the pixels changed.
    bool opaqueIn(int left, int top, int right, int bottom) const;

    // A number that no other picture, nor this one before its last change, has had: what a quad shows
    // of it is the same as long as its stamp is.
    std::uint64_t stamp() const { return stamp_; }

    // Bilinear filtering (true) or nearest pixel.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) { smoothing_ = on; }

    // The renderer's bookkeeping: the GL name, the context it belongs to, and what changed since the
    // last upload (the whole picture when `dirty`, else the box of the updated parts, if any).
    struct GpuState {
        unsigned name = 0;
        std::uint64_t context = 0;
        bool dirty = true;
        int uploadedWidth = 0;
        int uploadedHeight = 0;
        int changedLeft = 0, changedTop = 0, changedRight = 0, changedBottom = 0;  // empty when equal
    };
    GpuState& gpu() { return gpu_; }

    // Builds now the map that opaqueIn builds when first asked: off the loop's thread, say.
    void mapOpaqueRuns() const;

private:
    mutable Bitmap pixels_;
    int width_ = 0;
    int height_ = 0;
    std::function<std::optional<Bitmap>()> source_;
    mutable bool premultiplied_ = false;
    bool smoothing_ = true;
    GpuState gpu_;
    std::uint64_t stamp_;
    // The opaque runs [first, second) of row y are runs_[rowStart_[y]] up to runs_[rowStart_[y + 1]].
    // A picture of too many runs to be worth the map keeps an empty one, which answers "not opaque".
    mutable bool runsMapped_ = false;
    mutable std::vector<std::uint32_t> rowStart_;
    mutable std::vector<std::pair<std::uint16_t, std::uint16_t>> runs_;
};

class Texture {
public:
    // A texture of its own from pixels.
    static std::shared_ptr<Texture> fromBitmap(Bitmap pixels);
    // PNG or JPEG bytes; nothing when they do not decode.
    static std::shared_ptr<Texture> fromBytes(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // A solid rectangle, for placeholders and tests.
    static std::shared_ptr<Texture> fromColor(int width, int height, std::uint32_t argb);

    // A part of `parent`. `region` is in the parent's pixels. `frame`, when given, is the untrimmed
    // picture's box relative to the region (x and y zero or negative), so a trimmed atlas frame keeps
    // its original size and placement. `rotated` means the region holds the picture turned 90 degrees
    // clockwise, as atlas packers store tall frames.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt, bool rotated = false);

    Texture(std::shared_ptr<TextureBase> base, Rectangle region, std::optional<Rectangle> frame, bool rotated);

    // The size that the picture is shown at: the frame's when it has one, else the region's.
    double width() const;
    double height() const;
    // The size of the stored region (without the trimmed margins).
    double regionWidth() const { return rotated_ ? region_.height : region_.width; }
    double regionHeight() const { return rotated_ ? region_.width : region_.height; }
    const Rectangle& region() const { return region_; }
    const std::optional<Rectangle>& frame() const { return frame_; }
    bool rotated() const { return rotated_; }
    const std::shared_ptr<TextureBase>& base() const { return base_; }

    // Maps a coordinate of this texture's region (0..1 both ways, unrotated) to the base's UV space.
    Point baseUv(double u, double v) const;

private:
    std::shared_ptr<TextureBase> base_;
    Rectangle region_;  // in the base's pixels, as stored (already rotated)
    std::optional<Rectangle> frame_;
    bool rotated_ = false;
};

}  // namespace dugout
