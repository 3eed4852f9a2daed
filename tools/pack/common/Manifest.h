// An atlas manifest: where the textures go and one line per texture (name, size, style, arguments).
//
//   # comment, also after the fields of a line
//   output atlas buildAssets/view/circuitView [trim] [max 4096]
//   output images dynamicAssets/portrait
//   buttonImg1   180x70   button   top=#5fd35f bottom=#1f8a3a label="确 定"
//   portrait{n}  180x200  portrait id={n} n=1..400
//   newCard{c}   40x56    digit    c=[0,1,2,3,4,5,6,7,8,9]
//   font         auto     picture  file=font.png
//   glow         240x640  rays     color=#bfe4ff trim
//
// "trim" on a texture's line cuts that texture's clear borders in an atlas that keeps the others whole, leaving
// one clear pixel round what it shows, so that filtered sampling at its edge reads what the whole picture
// held there: a glow drawn in a tall picture is then shaded, and redrawn when it moves, only where it shows.
//
// The style "picture" is not drawn: it places a PNG that another stage of the build made, read from the
// pictures folder the art stage is given, at its own size ("auto") or at the size named, which it must have.
//
// An argument whose value is a range "a..b" or a list "[x,y,z]" repeats the line once per value, with "{name}"
// replaced by the value in the name and the other arguments; several such arguments repeat it for every
// combination. A value "@table:column" takes the distinct values of that column of a configuration table, so
// that the art follows the tables: "item_p_{n} 100x100 item id={n} n=@t_prop:equipmentId". A table that
// is not there yet gives no lines; names met again from a table are drawn once. Values may be quoted to hold
// blanks.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dugout::pack {

// The style of a texture that is a finished picture rather than a drawing.
inline constexpr const char* kPictureStyle = "picture";

struct TextureLine {
    std::string name;
    int width = 0;  // 0 for a picture that takes its size from its file
    int height = 0;
    std::string style;
    std::map<std::string, std::string> args;
    int line = 0;
    bool trim = false;  // its clear borders are cut, but for one clear pixel
};

struct Manifest {
    enum class Kind { Atlas, Images };

    std::string file;  // for messages
    Kind kind = Kind::Atlas;
    std::string outPath;  // below the resource root, without extension for an atlas
    bool trim = false;    // cut fully transparent borders, kept as frame offsets
    int maxSize = 4096;
    std::vector<TextureLine> textures;

    // Names of the drawn styles the textures use, each once, in first-use order (not "picture").
    std::vector<std::string> styles() const;
};

// The distinct values of one column of a table, in row order; nothing when the table does not exist. Throws
// SourceError when the table exists but has no such column.
using ColumnSource =
    std::function<std::optional<std::vector<std::string>>(const std::string& table, const std::string& column)>;

// Throws SourceError naming the file and line of the first mistake.
Manifest parseManifest(const std::string& file, const std::string& text, const ColumnSource& tables = {});

// Reads columns from the tab-separated tables <folder>/<table>.tsv (header row first, "#" lines skipped) and
// notes each file it read.
ColumnSource tableColumns(const std::string& folder, std::vector<std::string>* filesRead);

}  // namespace dugout::pack
