// Turns one manifest into its files: an atlas page with its XML description, or one PNG a texture.
#pragma once

#include <string>
#include <vector>

namespace dugout::pack {

struct ArtOptions {
    std::string manifest;   // the manifest file
    std::string styles;     // the folder of style drawings, <style>.svg
    std::string outRoot;    // the resource root the output path is below
    std::string iconFont;   // the icon font's SVG form
    std::string tables;     // the folder of configuration tables that "@table:column" values read
    std::string pictures;   // the folder of finished pictures that "picture" lines place (file=...)
    std::string depfile;    // when set, the files read are written there for the build tool
    std::string depTarget;  // the build output the depfile speaks for (default: the first file written)
    std::string record;     // when set, the files written are listed there, and those of the last run that
                            // are no longer made are removed (a texture taken out of a manifest)
    int padding = 2;        // free pixels around each texture on a page; the innermost one repeats the edge
};

// Returns the files written. Throws SourceError for a mistake in the sources, std::runtime_error otherwise.
std::vector<std::string> buildArt(const ArtOptions& options);

// Writes target: deps... in the form that make and ninja read.
void writeDepfile(const std::string& path, const std::string& target, const std::vector<std::string>& deps);

std::string readFile(const std::string& path);

// Writes text to path through a temporary file and a rename, creating the folders above it.
void writeFileAtomic(const std::string& path, const std::string& text);

// Puts a relative symbolic link at link pointing to the file target in the same folder (replacing one there).
void linkBeside(const std::string& link, const std::string& targetName);

}  // namespace dugout::pack
