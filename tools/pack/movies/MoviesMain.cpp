// dugout-movie: draws the pictures of one movie source with the art styles and writes the full-screen
// movie file, its frames interpolated from the source's layer lines.
//
// A movie source:
//   movie WIDTHxHEIGHT fps=N frames=N [background=#rrggbb]
//   output buildAssets/swf/<name>
//   picture NAME WIDTHxHEIGHT STYLE argument=value ...     (as a texture line of an art manifest)
//   layer NAME FIRST-LAST key=from..to ...                 (keys x, y, scale, alpha, rotation; bottom first)
// A layer shows from frame FIRST to LAST, each key moving evenly from its first value to its last.
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "ArtBuilder.h"
#include "IconFont.h"
#include "SourceError.h"
#include "platform/display/Movie.h"

namespace {

using dugout::Movie;
using dugout::pack::SourceError;

// The value of one layer key at the two ends of the layer's span. A constant such as x=5 is held
// as from = to = 5, so the same formula serves moving and still keys.
struct Key {
    double from = 0, to = 0;
};

// One parsed layer line. first and last are frame numbers counted from 0, both inclusive. keys
// holds only what the line names; the others get their fallback when the frames are built. line is
// kept because the picture name is checked only after the whole source has been read.
struct LayerLine {
    std::string picture;
    int first = 0, last = 0;
    std::map<std::string, Key> keys;
    int line = 0;
};

// Splits at the first 'x', so "640x480" gives {640, 480}. A part that is no number makes std::stoi
// throw, which buildMovie turns into an error with the line.
std::pair<int, int> size(const std::string& text, const std::string& file, int line) {
    auto x = text.find('x');
    if (x == std::string::npos) throw SourceError(file, line, "a size is WIDTHxHEIGHT: " + text);
    return {std::stoi(text.substr(0, x)), std::stoi(text.substr(x + 1))};
}

// "0..100" gives {0, 100} and "0.5" gives {0.5, 0.5}. Looking for two dots together leaves decimal
// points alone: "1.5..2" splits into 1.5 and 2.
Key range(const std::string& text) {
    auto dots = text.find("..");
    if (dots == std::string::npos) return {std::stod(text), std::stod(text)};
    return {std::stod(text.substr(0, dots)), std::stod(text.substr(dots + 2))};
}

// Binary mode keeps the image bytes unchanged. A path that cannot be opened gives an empty vector,
// not an exception.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Works in stages: parse the source, draw its pictures with buildArt in a temporary folder and
// load them, work out every layer for every frame, then encode. The output is written last, so a
// mistake in the source throws before the movie file is touched.
void buildMovie(const std::string& source, const std::string& styles, const std::string& outRoot,
                const std::string& tables) {
    std::ifstream in(source);
    if (!in) throw SourceError(source, 0, "cannot be read");
    Movie movie;
    int frameCount = 0;
    std::string output;
    std::string pictures;
    std::vector<std::string> names;
    std::vector<LayerLine> layers;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::istringstream words(text);
        std::string head;
        // A blank line leaves no word to read and is skipped, like a line whose first word starts
        // with '#'.
        if (!(words >> head) || head[0] == '#') continue;
        try {
            if (head == "movie") {
                std::string dims, word;
                words >> dims;
                std::tie(movie.width, movie.height) = size(dims, source, line);
                while (words >> word) {
                    auto eq = word.find('=');
                    std::string key = word.substr(0, eq), value = word.substr(eq + 1);
                    if (key == "fps") movie.fps = std::stod(value);
                    if (key == "frames") frameCount = std::stoi(value);
                    // Drops the '#' and reads the rest as hexadecimal: "#1a2b3c" becomes 0x1a2b3c.
                    if (key == "background") movie.background = std::stoul(value.substr(1), nullptr, 16);
                }
            } else if (head == "output") {
                words >> output;
            } else if (head == "picture") {
                std::string name;
                words >> name;
                names.push_back(name);
                // Everything behind "picture" and one separator (7 + 1 characters) is passed on as
                // a manifest line, so the style arguments are left for buildArt to read.
                pictures += text.substr(text.find("picture") + 8) + "\n";
            } else if (head == "layer") {
                LayerLine layer;
                layer.line = line;
                std::string span, word;
                words >> layer.picture >> span;
                // Without a dash find gives npos, and npos + 1 wraps to 0, so both substrings are
                // the whole word: "12" shows the layer on frame 12 alone.
                auto dash = span.find('-');
                layer.first = std::stoi(span.substr(0, dash));
                layer.last = std::stoi(span.substr(dash + 1));
                while (words >> word) {
                    auto eq = word.find('=');
                    layer.keys[word.substr(0, eq)] = range(word.substr(eq + 1));
                }
                layers.push_back(layer);
            } else {
                throw SourceError(source, line, "unknown line: " + head);
            }
        } catch (const std::logic_error&) {
            // std::stoi, std::stod and std::stoul report unreadable or overflowing numbers with
            // exceptions derived from std::logic_error, as substr does for a start beyond the end.
            // All become one message that quotes the line.
            throw SourceError(source, line, "cannot read: " + text);
        }
    }
    if (output.empty() || movie.width <= 0 || frameCount <= 0) {
        throw SourceError(source, 0, "needs its movie line and its output");
    }

    // The pictures are drawn as single images of an art manifest, in a folder of their own.
    auto work = std::filesystem::temp_directory_path() / ("dugout-movie-" + std::to_string(::getpid()));
    // The process id in the folder's name keeps runs at the same time from overwriting each
    // other's pictures.
    std::filesystem::create_directories(work);
    auto manifest = work / "pictures.images";
    // The head line must agree with the path read back below, pictures/<name>.png under the work
    // folder.
    dugout::pack::writeFileAtomic(manifest.string(), "output images pictures\n" + pictures);
    dugout::pack::ArtOptions art;
    art.manifest = manifest.string();
    art.styles = styles;
    art.outRoot = work.string();
    art.tables = tables;
    art.iconFont = dugout::pack::IconFont::kDefaultPath;
    dugout::pack::buildArt(art);
    // The images have to be in memory before remove_all deletes the folder they were drawn into.
    for (const auto& name : names) movie.pictures.push_back({name, readBytes(work / "pictures" / (name + ".png"))});
    std::filesystem::remove_all(work);

    // Checked after parsing, so a layer line may stand before the picture line it refers to.
    for (const auto& layer : layers) {
        if (std::find(names.begin(), names.end(), layer.picture) == names.end()) {
            throw SourceError(source, layer.line, "no picture named " + layer.picture);
        }
    }
    movie.frames.resize(static_cast<std::size_t>(frameCount));
    for (int f = 0; f < frameCount; ++f) {
        for (const auto& layer : layers) {
            if (f < layer.first || f > layer.last) continue;
            // Runs from 0 on the first frame to 1 on the last: for 10-20, frame 15 gives 0.5. A
            // layer of a single frame would divide by zero, so it stays at its from values.
            double t = layer.last > layer.first ? double(f - layer.first) / (layer.last - layer.first) : 0;
            // With x=100..200 and t = 0.5 this gives 150; a key the layer line does not name gives
            // the fallback.
            auto at = [&](const char* key, double fallback) {
                auto it = layer.keys.find(key);
                return it == layer.keys.end() ? fallback : it->second.from + (it->second.to - it->second.from) * t;
            };
            Movie::Layer l;
            l.picture = layer.picture;
            l.x = at("x", 0);
            l.y = at("y", 0);
            l.scaleX = l.scaleY = at("scale", 1);
            l.alpha = at("alpha", 1);
            l.rotation = at("rotation", 0);
            // Layers are pushed in source order, which keeps the first layer line at the bottom of
            // the frame.
            movie.frames[static_cast<std::size_t>(f)].push_back(l);
        }
    }
    auto bytes = movie.encode();
    dugout::pack::writeFileAtomic(outRoot + "/" + output + ".swf", std::string(bytes.begin(), bytes.end()));
}

}  // namespace

int main(int argc, char** argv) {
    std::string source, styles, outRoot, tables;
    CLI::App app{"Draws a movie's pictures and writes the movie file."};
    app.add_option("source", source, "the movie source")->required();
    app.add_option("--styles", styles, "folder of the style drawings")->required();
    app.add_option("--out", outRoot, "the resource root to write below")->required();
    app.add_option("--tables", tables, "folder of the configuration tables");
    CLI11_PARSE(app, argc, argv);
    try {
        buildMovie(source, styles, outRoot, tables);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
