// A picture in memory: premultiplied ARGB pixels, as cairo draws them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dugout::pack {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // row by row, premultiplied 0xAARRGGBB

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Draws an SVG document into a width × height picture; throws std::runtime_error when it does not parse.
Image renderSvg(const std::string& svg, int width, int height);

// The smallest rectangle holding every pixel that is not fully transparent; (0, 0, 0, 0) for an empty picture.
Rect opaqueBounds(const Image& image);

Image crop(const Image& image, const Rect& r);

// Reads a PNG into premultiplied pixels; throws std::runtime_error when it cannot be read.
Image readPng(const std::string& path);

// Writes a PNG atomically (a temporary file, then a rename); throws std::runtime_error on failure. The
// picture is 8-bit RGBA, its rows filtered only by None, Sub or Up (see encodeRows).
void writePng(const Image& image, const std::string& path);

// The PNG of straight-alpha RGBA rows. Each row is stored with whichever of the None, Sub and Up filters
// leaves the smallest differences, never Average or Paeth: the client undoes these three at memory speed
// while a screen waits for its pages, where Paeth, which a general writer picks for most rows of a drawn
// page, cost it as long as the inflating. The stream is deflated at a high level, so the file is no larger.
std::vector<std::uint8_t> encodePng(int width, int height, const std::uint8_t* rgba);

}  // namespace dugout::pack
