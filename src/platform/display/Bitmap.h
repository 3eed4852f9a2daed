// An image in memory: straight-alpha RGBA pixels, decoded from PNG or JPEG and encoded back.
//
// Decoding reads the dimensions from the file's header first and refuses a picture larger than
// kMaxSide on either side, so a damaged or hostile file never makes us allocate more than that.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dugout {

class Bitmap {
public:
    static constexpr int kMaxSide = 4096;

    Bitmap() = default;
    // A bitmap of the given size filled with one colour (0xAARRGGBB).
    Bitmap(int width, int height, std::uint32_t argb = 0);
    // A bitmap that takes `rgba`, rows of four bytes a pixel, as its pixels; an empty one when they are
    // not width * height pixels.
    static Bitmap adopt(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // Rows top to bottom, four bytes a pixel: R, G, B, A.
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::span<const std::uint8_t> bytes() const { return pixels_; }

    std::uint32_t pixel(int x, int y) const;  // 0xAARRGGBB, 0 outside
    void setPixel(int x, int y, std::uint32_t argb);
    // Copies `source` with its top-left corner at (x, y), cut to this bitmap.
    void blit(const Bitmap& source, int x, int y);

    // Premultiplies `bytes` bytes of RGBA pixels: each colour byte becomes colour * alpha / 255, rounded,
    // the form in which the renderer blends; the alpha stays. `from` and `to` may be the same.
    static void premultiply(const std::uint8_t* from, std::uint8_t* to, std::size_t bytes);

    // PNG or JPEG, recognised by content. On failure returns nothing and says why in `error`.
    static std::optional<Bitmap> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // The size stated in a PNG or JPEG header, without decoding; nothing for another format.
    static std::optional<std::pair<int, int>> peekSize(std::span<const std::uint8_t> bytes);

    bool writePng(const std::string& path) const;
    bool writeJpeg(const std::string& path, int quality = 90) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace dugout
