/*
 * Turns a manifest into PNG images, either one for each texture or a packed page with an XML list
 * of the places. buildArt first gets every picture, drawn from a style template or read from the
 * pictures folder, trims where asked, and only then writes, so a bad drawing leaves earlier output
 * untouched. On the way it gathers the files read, for the depfile, and the files written, for the
 * record and the return value. Errors in a manifest line are thrown as SourceError with that line,
 * and the small file helpers are shared by these steps.
 */
#include "ArtBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "IconFont.h"
#include "Image.h"
#include "Manifest.h"
#include "MaxRectsPacker.h"
#include "SourceError.h"
#include "StyleTemplate.h"

namespace fs = std::filesystem;

namespace dugout::pack {
namespace {

// One finished texture on its way to the output. line points into the manifest's texture list,
// which must stay alive and unchanged while these are in use.
struct Rendered {
    const TextureLine* line;
    Image image;  // trimmed when the manifest asks for it
    Rect frame;   // where the trimmed picture sits in the full texture
    bool trimmed = false;
    int fullWidth = 0, fullHeight = 0;  // of the texture before trimming
};

// A finished picture from the pictures folder, as a "picture" line places it.
Image readPicture(const ArtOptions& o, const Manifest& m, const TextureLine& t, std::vector<std::string>& deps) {
    // Without a file argument, or with an empty one, there is nothing to place.
    auto file = t.args.find("file");
    if (file == t.args.end() || file->second.empty())
        throw SourceError(o.manifest, t.line, "a picture needs file=<name>");
    fs::path name(file->second);
    // The name must be relative and hold no ".." anywhere, which refuses "../a.png" and also
    // "a..b.png".
    if (name.is_absolute() || file->second.find("..") != std::string::npos)
        throw SourceError(o.manifest, t.line, "the picture " + file->second + " leaves the pictures folder");
    if (o.pictures.empty()) throw SourceError(o.manifest, t.line, "no pictures folder given for " + file->second);
    std::string path = (fs::path(o.pictures) / name).string();
    deps.push_back(path);
    Image image = readPng(path);
    // A width of 0 accepts the file's own size. With a size given, both sides have to match
    // exactly, as pictures are not scaled.
    if (t.width > 0 && (image.width != t.width || image.height != t.height))
        throw SourceError(o.manifest, t.line,
                          fmt::format("the picture {} is {}x{}, not {}x{}", file->second, image.width, image.height,
                                      t.width, t.height));
    // The limit holds for single images as well as for pages.
    if (image.width > m.maxSize || image.height > m.maxSize)
        throw SourceError(o.manifest, t.line, fmt::format("the picture {} is larger than the page", file->second));
    return image;
}

template <typename Icons>
Image drawTexture(const ArtOptions& o, const TextureLine& t, const std::map<std::string, StyleTemplate>& styles,
                  Icons& iconsFor) {
    // at() relies on buildArt having loaded each style beforehand. The icon font is asked for only
    // by a style with glyphs, so other manifests neither load it nor depend on it.
    const StyleTemplate& st = styles.at(t.style);
    std::string svg = st.instantiate(t, o.manifest, st.usesGlyphs() ? iconsFor() : nullptr);
    try {
        return renderSvg(svg, t.width, t.height);
    } catch (const std::runtime_error& e) {
        // The drawing error is thrown again with the manifest line, which the renderer does not
        // know.
        throw SourceError(o.manifest, t.line, "style '" + t.style + "' gives a broken drawing: " + e.what());
    }
}

// Repeats the outermost pixels of r into the ring of pixels around it, so that filtering at a texture's edge
// (stretched slices, scaled sprites) samples its own colour rather than the neighbour on the page.
void extrude(Image& page, const Rect& r) {
    // An empty rectangle has no edge pixels to repeat.
    if (r.width == 0 || r.height == 0) return;
    // The rows above and below come first, since the columns after them read these rows. At the
    // border of the page the ring is left out.
    for (int x = 0; x < r.width; ++x) {
        if (r.y > 0) page.at(r.x + x, r.y - 1) = page.at(r.x + x, r.y);
        if (r.y + r.height < page.height) page.at(r.x + x, r.y + r.height) = page.at(r.x + x, r.y + r.height - 1);
    }
    // Runs one row past both ends to fill the corners. For a texture at (2,2), the corner (1,1)
    // copies (2,1), which the loop above copied from (2,2). The clamp keeps the row on the page
    // when the texture touches its border.
    for (int y = -1; y <= r.height; ++y) {
        int sy = std::clamp(r.y + y, 0, page.height - 1);
        if (r.x > 0) page.at(r.x - 1, sy) = page.at(r.x, sy);
        if (r.x + r.width < page.width) page.at(r.x + r.width, sy) = page.at(r.x + r.width - 1, sy);
    }
}

}  // namespace

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFileAtomic(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    // The temporary file is in the same folder and so on the same file system, where rename swaps
    // the target in one step; a reader meets the old file or the new one.
    std::string tmp = path + ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + tmp);
    }
    fs::rename(tmp, path);
}

void linkBeside(const std::string& link, const std::string& targetName) {
    std::error_code ec;
    // create_symlink fails on a name that exists, so an old link goes first; the error code makes
    // a missing one no problem. The target is a bare name, resolved from the link's own folder, so
    // the pair can be moved together.
    fs::remove(link, ec);
    fs::create_symlink(targetName, link);
}

void writeDepfile(const std::string& path, const std::string& target, const std::vector<std::string>& deps) {
    auto escape = [](const std::string& s) {
        std::string out;
        for (char c : s) {
            if (c == ' ' || c == '#' || c == '\\') out += '\\';
            out += c;
        }
        return out;
    };
    std::string text = escape(target) + ":";
    for (const auto& d : deps) text += " \\\n  " + escape(d);
    text += "\n";
    writeFileAtomic(path, text);
}

std::vector<std::string> buildArt(const ArtOptions& o) {
    // Starts with the manifest and grows as files are read, so the list is complete only once all
    // textures are drawn.
    std::vector<std::string> deps{o.manifest};
    Manifest m = parseManifest(o.manifest, readFile(o.manifest),
                               o.tables.empty() ? ColumnSource{} : tableColumns(o.tables, &deps));

    std::map<std::string, StyleTemplate> styles;
    for (const auto& name : m.styles()) {
        std::string path = (fs::path(o.styles) / (name + ".svg")).string();
        if (!fs::exists(path)) {
            // Looks for the first texture that uses the missing style, to report its line.
            // Dereferencing the result relies on styles() naming only styles that some texture
            // has.
            const auto& first = *std::find_if(m.textures.begin(), m.textures.end(),
                                              [&](const TextureLine& t) { return t.style == name; });
            throw SourceError(o.manifest, first.line, "unknown style '" + name + "'");
        }
        styles.emplace(name, StyleTemplate::parse(path, readFile(path)));
        deps.push_back(path);
    }

    // Loaded at the first call and kept, so the font is read, and added to deps, at most once. The
    // pointer handed out stays valid because icons is not assigned again.
    std::optional<IconFont> icons;
    auto iconsFor = [&]() -> const IconFont* {
        if (!icons) {
            icons = IconFont::load(o.iconFont);
            deps.push_back(o.iconFont);
        }
        return &*icons;
    };

    std::vector<Rendered> rendered;
    rendered.reserve(m.textures.size());
    for (const auto& t : m.textures) {
        Image full = t.style == kPictureStyle ? readPicture(o, m, t, deps) : drawTexture(o, t, styles, iconsFor);
        // The frame starts as the whole picture at 0,0 and is replaced only when something is cut
        // off.
        Rendered r{&t, {}, {0, 0, full.width, full.height}, false, full.width, full.height};
        if (m.trim || t.trim) {
            Rect b = opaqueBounds(full);
            if (b.width == 0) b = {0, 0, 1, 1};  // an empty frame still needs a pixel
            if (!m.trim) {
                // One clear pixel round it: the padding beyond repeats the edge, which the whole picture
                // did not have there.
                int x0 = std::max(0, b.x - 1), y0 = std::max(0, b.y - 1);
                // Clamped to the picture: a 20x20 shape at (10,10) in a 64x64 texture becomes
                // 22x22 at (9,9), while one at (0,0) gets its clear pixels only on the right and
                // below.
                int x1 = std::min(full.width, b.x + b.width + 1), y1 = std::min(full.height, b.y + b.height + 1);
                b = {x0, y0, x1 - x0, y1 - y0};
            }
            // When the bounds cover the whole picture it is moved and not copied, and trimmed
            // stays false, so the XML gets no frame values.
            if (b.width != full.width || b.height != full.height) {
                r.image = crop(full, b);
                r.frame = b;
                r.trimmed = true;
            } else {
                r.image = std::move(full);
            }
        } else {
            r.image = std::move(full);
        }
        rendered.push_back(std::move(r));
    }

    std::vector<std::string> written;
    // For images this is a folder; for a page it is the path without an ending, to which .png,
    // .xml and .atf are added.
    fs::path out = fs::path(o.outRoot) / m.outPath;
    if (m.kind == Manifest::Kind::Images) {
        fs::create_directories(out);
        for (const auto& r : rendered) {
            std::string png = (out / (r.line->name + ".png")).string();
            writePng(r.image, png);
            // The GPU texture name of the phone editions holds the same PNG: the client reads a picture by its bytes.
            linkBeside((out / (r.line->name + ".atf")).string(), r.line->name + ".png");
            written.push_back(png);
        }
    } else {
        std::vector<std::pair<int, int>> sizes;
        // The order matters: places[i] of the packing belongs to rendered[i] below.
        for (const auto& r : rendered) sizes.emplace_back(r.image.width, r.image.height);
        auto packing = packAll(sizes, o.padding, m.maxSize);
        if (!packing)
            throw SourceError(o.manifest, 0, fmt::format("the textures do not fit on a {0}x{0} page", m.maxSize));
        Image page(packing->width, packing->height);
        for (size_t i = 0; i < rendered.size(); ++i) {
            const Rect& p = packing->places[i];
            const Image& img = rendered[i].image;
            // Copied row by row, since a row of the page is longer than one of the texture.
            for (int y = 0; y < img.height; ++y)
                std::copy_n(&img.pixels[static_cast<size_t>(y) * img.width], img.width, &page.at(p.x, p.y + y));
            // The repeated edge needs free pixels round the texture; without padding it would
            // overwrite the neighbours.
            if (o.padding > 0) extrude(page, p);
        }
        fs::create_directories(out.parent_path());
        std::string base = out.filename().string();
        std::string png = out.string() + ".png";
        std::string xml = out.string() + ".xml";

        // Sorts indexes and not the textures themselves, so the match between rendered and places
        // holds while the XML is listed by name.
        std::vector<size_t> byName(rendered.size());
        for (size_t i = 0; i < byName.size(); ++i) byName[i] = i;
        std::sort(byName.begin(), byName.end(),
                  [&](size_t a, size_t b) { return rendered[a].line->name < rendered[b].line->name; });
        std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        text += fmt::format("<TextureAtlas imagePath=\"{}.png\">\n", xmlEscape(base));
        for (size_t i : byName) {
            const auto& r = rendered[i];
            const Rect& p = packing->places[i];
            text += fmt::format("  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"",
                                xmlEscape(r.line->name), p.x, p.y, p.width, p.height);
            // The offsets are negative because they place the full frame relative to the cut
            // picture: one cut at (9,9) from 64x64 gets frameX -9, frameY -9 and a frame size of
            // 64 by 64.
            if (r.trimmed)
                text += fmt::format(" frameX=\"{}\" frameY=\"{}\" frameWidth=\"{}\" frameHeight=\"{}\"", -r.frame.x,
                                    -r.frame.y, r.fullWidth, r.fullHeight);
            text += "/>\n";
        }
        text += "</TextureAtlas>\n";
        // The page is written before the XML, so a new list of places does not appear ahead of its
        // picture.
        writePng(page, png);
        linkBeside(out.string() + ".atf", base + ".png");
        writeFileAtomic(xml, text);
        // The XML goes in first, which makes it the depfile's default target.
        written.push_back(xml);
        written.push_back(png);
    }
    if (!o.record.empty()) {
        // What the last run listed and this one did not write is deleted, along with the .atf link
        // beside it. Paths are compared as text, so runs that share a record must spell the output
        // root alike.
        std::set<std::string> now(written.begin(), written.end());
        if (fs::exists(o.record)) {
            std::istringstream before(readFile(o.record));
            for (std::string path; std::getline(before, path);) {
                if (path.empty() || now.count(path)) continue;
                // A file that is already gone is no error; the result is not looked at.
                std::error_code ec;
                fs::remove(path, ec);
                fs::remove(fs::path(path).replace_extension(".atf"), ec);
            }
        }
        std::string list;
        for (const auto& path : written) list += path + "\n";
        // Replaced only after the old list has been worked through, as that list is the only
        // memory of earlier output.
        writeFileAtomic(o.record, list);
    }
    // Without a target name the rule names the first file written: the XML for a page, the first
    // PNG for images.
    if (!o.depfile.empty()) writeDepfile(o.depfile, o.depTarget.empty() ? written.front() : o.depTarget, deps);
    return written;
}

}  // namespace dugout::pack
