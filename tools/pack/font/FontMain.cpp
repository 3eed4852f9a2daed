// dugout-font: renders the game's bitmap font from a device font and the characters of the given texts.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "BitmapFont.h"

// Gathers the command-line options into a FontOptions for buildBitmapFont and prints the character
// count and page size that it returns; an exception thrown during the build is printed to stderr
// and makes the exit status 1.
int main(int argc, char** argv) {
    dugout::pack::FontOptions o;
    CLI::App app{"Renders the bitmap font of the characters that the given texts use."};
    app.add_option("--font", o.fontPath, "the device font file")->required();
    app.add_option("--family", o.family, "the family to take from a font collection");
    app.add_option("--out", o.outDir, "the folder to write <name>.xml (and <name>.png) to")->required();
    app.add_option("--page-out", o.pageDir, "the folder to write the page <name>.png to instead, for an atlas");
    app.add_option("--name", o.name, "the file name");
    app.add_option("--face", o.face, "the face name the font is registered under");
    app.add_option("--size", o.size, "the pixel size");
    app.add_option("sources", o.sources, "text files whose characters the font holds");
    // CLI11_PARSE returns from main itself on a parse error or after printing the help, so the
    // build below runs only with --font and --out given.
    CLI11_PARSE(app, argc, argv);
    try {
        auto r = dugout::pack::buildBitmapFont(o);
        std::printf("%d characters on a %dx%d page\n", r.characters, r.width, r.height);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
