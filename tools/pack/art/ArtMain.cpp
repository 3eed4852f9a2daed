// dugout-art: draws the textures of one manifest and writes its atlas page or images below the resource root.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "ArtBuilder.h"
#include "IconFont.h"
#include "SourceError.h"

int main(int argc, char** argv) {
    dugout::pack::ArtOptions o;
    // Set before parsing, so that --icons replaces the default only when it is given.
    o.iconFont = dugout::pack::IconFont::kDefaultPath;
    CLI::App app{"Draws the textures of one manifest into an atlas page or single images."};
    app.add_option("manifest", o.manifest, "the manifest")->required();
    app.add_option("--styles", o.styles, "folder of the style drawings")->required();
    app.add_option("--out", o.outRoot, "the resource root to write below")->required();
    app.add_option("--icons", o.iconFont, "the icon font in its SVG form");
    // The options from here on may be left out. An empty string then means not given: buildArt
    // skips the depfile and the record, and reports an error if a picture line needs the missing
    // pictures folder.
    app.add_option("--tables", o.tables, "folder of the configuration tables");
    app.add_option("--pictures", o.pictures, "folder of the finished pictures that picture lines place");
    app.add_option("--depfile", o.depfile, "write the files read here");
    app.add_option("--deptarget", o.depTarget, "the output the depfile names");
    app.add_option("--record", o.record, "list the files written there, removing those no longer made");
    app.add_option("--padding", o.padding, "free pixels around each texture");
    // On bad arguments or --help this macro prints the message and returns from main, so nothing
    // is drawn.
    CLI11_PARSE(app, argc, argv);
    try {
        // An error comes back as an exception, and the exit status 1 below lets a build stop on
        // it.
        dugout::pack::buildArt(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
