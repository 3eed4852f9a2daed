/*
 * Moves pictures between SVG text, PNG files and memory. Drawing and reading go through a cairo
 * surface whose rows are copied into an Image, keeping premultiplied pixels. Writing runs the
 * other way: cairo makes a general PNG in memory, that is decoded to straight alpha, and the rows
 * are encoded again with a restricted set of filters before they reach the disk. Failures are
 * thrown as exceptions, after the cairo and GLib objects in use have been released.
 */
#include "Image.h"

#include <cairo.h>
#include <libdeflate.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "platform/display/Bitmap.h"

namespace dugout::pack {

// The document is fitted into a viewport of the full picture size. On both failure paths the
// message is copied before the GError that owns it is freed.
Image renderSvg(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), static_cast<gsize>(svg.size()), &error);
    if (!handle) {
        std::string why = error ? error->message : "unreadable SVG";
        if (error) g_error_free(error);
        throw std::runtime_error(why);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        std::string why = error ? error->message : "cannot draw SVG";
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        throw std::runtime_error(why);
    }
    // Cairo may still hold drawing back; the flush completes it before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // Copies row by row because a cairo row may be longer than width * 4 bytes. Cairo's ARGB32
    // pixel is a native 32-bit value, the same layout as Image's.
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * width], data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(width) * 4);
    cairo_surface_destroy(surface);
    return image;
}

// The limits start inside out, so the first visible pixel sets all four, and maxX still at -1
// means there was none. Pixels at (3, 5) and (7, 5) give x 3, y 5, width 5, height 1.
Rect opaqueBounds(const Image& image) {
    int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) >> 24) {
                if (x < minX) minX = x;
                if (x > maxX) maxX = x;
                if (y < minY) minY = y;
                if (y > maxY) maxY = y;
            }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The rectangle must lie within the image, as the pixel access does not check its bounds.
Image crop(const Image& image, const Rect& r) {
    Image out(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) out.at(x, y) = image.at(r.x + x, r.y + y);
    return out;
}

Image readPng(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error("cannot read the picture " + path);
    }
    // Cairo hands every PNG over as premultiplied ARGB32 (RGB24 for one without alpha, its top byte unset).
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.pixels[static_cast<size_t>(y) * image.width], data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(image.width) * 4);
        if (opaque)
            for (int x = 0; x < image.width; ++x) image.at(x, y) |= 0xFF000000u;
    }
    cairo_surface_destroy(surface);
    return image;
}

namespace {

// PNG stores its numbers with the high byte first: 258 becomes 00 00 01 02.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length field counts the data alone, while the checksum covers the four type letters as well,
// hence size + 4 from the type's first byte.
void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data, std::size_t size) {
    put32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    put32(out, libdeflate_crc32(0, out.data() + start, size + 4));
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// Cairo calls this repeatedly with pieces of the PNG; closure is the vector that collects them.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Expects height rows of width * 4 bytes without gaps between them.
std::vector<std::uint8_t> encodePng(int width, int height, const std::uint8_t* rgba) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> rows;
    rows.reserve((stride + 1) * static_cast<std::size_t>(height));
    std::vector<std::uint8_t> candidate[3];
    for (auto& c : candidate) c.resize(stride);
    // Stands in for the row above the first one, which PNG defines as zeros.
    const std::vector<std::uint8_t> zeros(stride, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * stride;
        const std::uint8_t* up = y > 0 ? row - stride : zeros.data();
        std::size_t best = 0;
        // Negative means that no filter has been tried for this row yet.
        long bestCost = -1;
        for (std::size_t filter = 0; filter < 3; ++filter) {
            long cost = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // Differences are taken from the unfiltered bytes, a whole pixel back, and wrap
                // modulo 256: 4 after 250 is stored as 10, and a decoder's addition wraps back to
                // 4.
                const std::uint8_t left = i >= 4 ? row[i - 4] : 0;
                const std::uint8_t v = filter == 0   ? row[i]
                                       : filter == 1 ? static_cast<std::uint8_t>(row[i] - left)
                                                     : static_cast<std::uint8_t>(row[i] - up[i]);
                candidate[filter][i] = v;
                cost += v < 128 ? v : 256 - v;  // the difference read as signed
            }
            // Ties keep the earlier filter. A first row of two pixels 10 20 30 255 costs 61 + 61 =
            // 122 with None and with Up, but 61 with Sub, whose second pixel is all zeros, so Sub
            // is stored.
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                best = filter;
            }
        }
        // Each stored row is led by its filter number, which must match the candidate's index.
        rows.push_back(static_cast<std::uint8_t>(best));  // None 0, Sub 1, Up 2
        rows.insert(rows.end(), candidate[best].begin(), candidate[best].end());
    }

    std::unique_ptr<libdeflate_compressor, CompressorFree> deflater(libdeflate_alloc_compressor(9));
    if (!deflater) throw std::runtime_error("no memory to deflate a picture");
    std::vector<std::uint8_t> stream(libdeflate_zlib_compress_bound(deflater.get(), rows.size()));
    // The buffer is first sized for the worst case, then cut to the bytes written. Libdeflate
    // returns 0 on failure, which leaves the stream empty for the check below.
    stream.resize(libdeflate_zlib_compress(deflater.get(), rows.data(), rows.size(), stream.data(), stream.size()));
    if (stream.empty()) throw std::runtime_error("a picture does not deflate");

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, rows filtered, not interlaced
    putChunk(png, "IHDR", header.data(), header.size());
    putChunk(png, "IDAT", stream.data(), stream.size());
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

void writePng(const Image& image, const std::string& path) {
    // Cairo turns its premultiplied pixels into the straight ones a PNG holds; those are then stored
    // with the cheap filters only.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(data + static_cast<size_t>(y) * stride, &image.pixels[static_cast<size_t>(y) * image.width],
                    static_cast<size_t>(image.width) * 4);
    // Tells cairo that the pixels were changed behind its back, so that it does not write stale
    // content.
    cairo_surface_mark_dirty(surface);
    std::vector<std::uint8_t> general;
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &general);
    cairo_surface_destroy(surface);
    std::string error;
    // Decoding gives back the straight RGBA bytes that encodePng needs. If cairo itself failed,
    // error stays empty and the message names just the path.
    auto straight = status == CAIRO_STATUS_SUCCESS ? Bitmap::decode(general, &error) : std::nullopt;
    if (!straight) throw std::runtime_error("cannot write " + path + (error.empty() ? "" : ": " + error));
    const auto png = encodePng(straight->width(), straight->height(), straight->data());

    // The temporary file lies beside the target, so the rename stays on one file system and
    // replaces the target in one step.
    std::string tmp = path + ".tmp";
    {
        // The stream lives in its own block, so the file is closed before it is renamed.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) status = CAIRO_STATUS_WRITE_ERROR;
    }
    if (status != CAIRO_STATUS_SUCCESS || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace dugout::pack
