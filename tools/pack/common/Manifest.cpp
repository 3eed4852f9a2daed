/*
 * Parses a manifest into an output description and a flat list of textures. Each line is split
 * into fields; the output line must come before the texture lines, which go through repeat
 * expansion so that one line can yield many textures. Repeat values come from a list, a range or a
 * table column, the last fetched through a callback that tableColumns can supply. Names are kept
 * unique across the whole manifest. Mistakes are thrown with the file and line they stand on.
 */
#include "Manifest.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>

#include "SourceError.h"

namespace dugout::pack {
namespace {

constexpr int kMaxTextureSide = 4096;
constexpr int kMaxRepeat = 10000;

// Splits a line into blank-separated fields; a double-quoted stretch keeps its blanks.
std::vector<std::string> splitFields(const std::string& file, int line, const std::string& text) {
    // The flag any tells an empty quoted field from no field at all, so \"\" counts as a field
    // while a run of blanks adds none. Quotes may open inside a field: text=\"a b\" becomes text=a
    // b. A # within a field is ordinary, as in color=#fff.
    std::vector<std::string> fields;
    std::string cur;
    bool quoted = false;
    bool any = false;
    for (char c : text) {
        if (c == '#' && !quoted && !any) break;  // a field that starts with # begins a comment to the line's end
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) fields.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (quoted) throw SourceError(file, line, "unclosed quote");
    if (any) fields.push_back(cur);
    return fields;
}

// Braces pass here because a name may still hold {key} marks; the finished texture name is checked
// for them again after the replacement.
bool validName(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '{' || c == '}';
    });
}

// Takes plain digits without a sign. At most nine of them are allowed, so the value, up to
// 999999999, fits an int and stoi cannot overflow.
int parseInt(const std::string& file, int line, const std::string& s, const char* what) {
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); }))
        throw SourceError(file, line, std::string("bad ") + what + " '" + s + "'");
    return std::stoi(s);
}

// The search resumes behind the inserted text, so a replacement that contains the mark itself does
// not loop forever. The mark must not be empty.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The values of a repeating argument, or an empty list for a plain one.
std::vector<std::string> repeatValues(const std::string& file, int line, const std::string& value,
                                      const ColumnSource& tables, bool& fromTable) {
    std::vector<std::string> values;
    if (value.size() > 1 && value[0] == '@') {
        size_t colon = value.find(':');
        if (colon == std::string::npos) throw SourceError(file, line, "expected @table:column, got '" + value + "'");
        // Set as soon as the value has the table form, whether or not rows are found, because the
        // caller treats missing rows and repeated names of such a line leniently.
        fromTable = true;
        if (!tables) return values;
        auto column = tables(value.substr(1, colon - 1), value.substr(colon + 1));
        // A missing table and a column without values look the same from here on: both end as one
        // empty value.
        if (column) values = std::move(*column);
        if (values.empty()) values.push_back({});  // marks "no rows": the caller drops the line
        return values;
    }
    if (value.size() >= 2 && value.front() == '[' && value.back() == ']') {
        std::string item;
        for (char c : value.substr(1, value.size() - 2)) {
            if (c == ',') {
                values.push_back(item);
                item.clear();
            } else {
                item += c;
            }
        }
        // The last item has no comma behind it. Empty items are kept, so [a,,b] gives three
        // values.
        values.push_back(item);
        return values;
    }
    // A value that starts with two dots is plain, but dots further in make it a range, and both
    // ends must then be numbers.
    size_t dots = value.find("..");
    if (dots != std::string::npos && dots > 0) {
        int from = parseInt(file, line, value.substr(0, dots), "range start");
        int to = parseInt(file, line, value.substr(dots + 2), "range end");
        // Both ends are included, so 0..9999 with its 10000 values is the longest range allowed.
        if (to < from || to - from >= kMaxRepeat) throw SourceError(file, line, "bad range '" + value + "'");
        // The numbers are written afresh, which drops leading zeros: 01..03 gives 1, 2 and 3.
        for (int i = from; i <= to; ++i) values.push_back(std::to_string(i));
    }
    return values;
}

void parseOutput(Manifest& m, int line, const std::vector<std::string>& f) {
    if (f.size() < 3) throw SourceError(m.file, line, "output needs a kind and a path");
    if (f[1] == "atlas") {
        m.kind = Manifest::Kind::Atlas;
    } else if (f[1] == "images") {
        m.kind = Manifest::Kind::Images;
    } else {
        throw SourceError(m.file, line, "unknown output kind '" + f[1] + "' (atlas or images)");
    }
    // Two dots are refused anywhere in the path, even inside a file name.
    if (f[2].find("..") != std::string::npos || f[2].front() == '/')
        throw SourceError(m.file, line, "output path must stay below the resource root");
    m.outPath = f[2];
    for (size_t i = 3; i < f.size(); ++i) {
        if (f[i] == "trim") {
            m.trim = true;
        } else if (f[i] == "max" && i + 1 < f.size()) {
            // Takes the following field as its value. A max at the end of the line has none and is
            // reported as an unknown option.
            m.maxSize = parseInt(m.file, line, f[++i], "page size");
            if (m.maxSize < 64 || m.maxSize > kMaxTextureSide)
                throw SourceError(m.file, line, "page size out of range");
        } else {
            throw SourceError(m.file, line, "unknown output option '" + f[i] + "'");
        }
    }
}

// Builds one template from the line, sorts its arguments into fixed and repeating ones, then
// appends a copy for each combination. The name is checked on the copies, when its marks have been
// filled in.
void parseTexture(Manifest& m, int line, const std::vector<std::string>& f, const ColumnSource& tables,
                  bool& fromTable) {
    if (f.size() < 3) throw SourceError(m.file, line, "a texture needs a name, a size and a style");
    TextureLine t;
    t.line = line;
    t.name = f[0];
    t.style = f[2];
    if (!validName(t.style)) throw SourceError(m.file, line, "bad style name '" + t.style + "'");
    if (f[1] == "auto") {
        // A picture made by another stage of the build is as large as that stage made it.
        if (t.style != kPictureStyle)
            throw SourceError(m.file, line, "only a " + std::string(kPictureStyle) + " takes its size from its file");
    } else {
        // Splits at the first x, so 64x32 gives 64 and 32, while 64x32x2 fails on the second
        // number.
        size_t x = f[1].find('x');
        if (x == std::string::npos) throw SourceError(m.file, line, "bad size '" + f[1] + "' (WIDTHxHEIGHT)");
        t.width = parseInt(m.file, line, f[1].substr(0, x), "size");
        t.height = parseInt(m.file, line, f[1].substr(x + 1), "size");
        if (t.width < 1 || t.height < 1 || t.width > kMaxTextureSide || t.height > kMaxTextureSide)
            throw SourceError(m.file, line, "bad size '" + f[1] + "'");
    }

    std::vector<std::pair<std::string, std::vector<std::string>>> repeats;
    for (size_t i = 3; i < f.size(); ++i) {
        if (f[i] == "trim") {
            if (t.trim) throw SourceError(m.file, line, "trim given twice");
            t.trim = true;
            continue;
        }
        // Splits at the first equals sign; the value may hold more of them.
        size_t eq = f[i].find('=');
        if (eq == std::string::npos || eq == 0)
            throw SourceError(m.file, line, "expected name=value, got '" + f[i] + "'");
        std::string key = f[i].substr(0, eq);
        std::string value = f[i].substr(eq + 1);
        // Repeating arguments are not in args, so both places are searched for a duplicate.
        if (t.args.count(key) || std::any_of(repeats.begin(), repeats.end(), [&](auto& r) { return r.first == key; }))
            throw SourceError(m.file, line, "argument '" + key + "' given twice");
        auto values = repeatValues(m.file, line, value, tables, fromTable);
        // Leaves before anything is appended, so the whole line yields no texture, whatever its
        // other arguments say.
        if (values.size() == 1 && values[0].empty() && fromTable) return;  // the table has no rows yet
        if (!values.empty()) {
            repeats.emplace_back(key, std::move(values));
            continue;  // a repeat argument is not passed on by itself
        }
        t.args[key] = value;
    }

    // Every combination of the repeat values, the first argument varying slowest.
    size_t total = 1;
    for (const auto& [key, values] : repeats) {
        // Checked after each factor, so the product is stopped early instead of growing over many
        // arguments.
        total *= values.size();
        if (total > kMaxRepeat) throw SourceError(m.file, line, "the line repeats too often");
        // Without its mark in the name, each value would produce the same texture name.
        if (t.name.find("{" + key + "}") == std::string::npos)
            throw SourceError(m.file, line, "the name must hold {" + key + "} to repeat the line");
    }
    for (size_t n = 0; n < total; ++n) {
        TextureLine one = t;
        // Reads n as a number whose digits are the value positions, the last argument being the
        // lowest digit. With a=[x,y] and b=1..3, n = 4 gives b position 4 % 3 = 1, the value 2,
        // and leaves 1 for a, the value y. The order is x1, x2, x3, y1, y2, y3.
        size_t rest = n;
        for (size_t r = repeats.size(); r-- > 0;) {
            const auto& [key, values] = repeats[r];
            const std::string& v = values[rest % values.size()];
            rest /= values.size();
            const std::string mark = "{" + key + "}";
            one.name = replaceAll(one.name, mark, v);
            // The marks work in the fixed arguments too, so a label or file name can follow the
            // repeat value.
            for (auto& [k, a] : one.args) a = replaceAll(a, mark, v);
        }
        // A brace left over means a mark that no repeating argument filled.
        if (!validName(one.name) || one.name.find_first_of("{}") != std::string::npos)
            throw SourceError(m.file, line, "bad texture name '" + one.name + "'");
        m.textures.push_back(std::move(one));
    }
}

}  // namespace

// Lists each style once, in the order of first use. Picture lines are skipped, as they place
// finished pictures and have no style drawing.
std::vector<std::string> Manifest::styles() const {
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& t : textures)
        if (t.style != kPictureStyle && seen.insert(t.style).second) out.push_back(t.style);
    return out;
}

Manifest parseManifest(const std::string& file, const std::string& text, const ColumnSource& tables) {
    Manifest m;
    m.file = file;
    bool haveOutput = false;
    bool anyTable = false;
    std::set<std::string> names;
    int lineNo = 0;
    size_t pos = 0;
    // The comparison includes the end position, so a last line without a line break is still read.
    // After it, pos is one past the size and the loop ends.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so that errors give the line as an
        // editor shows it.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        auto fields = splitFields(file, lineNo, line);
        // There is at least one field here, since the line has a character that is neither blank
        // nor the start of a comment.
        if (fields[0] == "output") {
            if (haveOutput) throw SourceError(file, lineNo, "a manifest has one output line");
            parseOutput(m, lineNo, fields);
            haveOutput = true;
            continue;
        }
        if (!haveOutput) throw SourceError(file, lineNo, "the output line must come first");
        size_t before = m.textures.size();
        bool fromTable = false;
        parseTexture(m, lineNo, fields, tables, fromTable);
        for (size_t i = before; i < m.textures.size(); ++i) {
            // Only the textures this line added are checked, against all names so far. For a line
            // with a table argument a repeated name is dropped and the earlier texture stays, so a
            // line written by hand above it takes precedence over a row.
            if (names.insert(m.textures[i].name).second) continue;
            if (!fromTable) throw SourceError(file, lineNo, "texture '" + m.textures[i].name + "' is named twice");
            m.textures.erase(m.textures.begin() + static_cast<long>(i));
            // The erase moves the next texture into this position; stepping back makes the loop
            // look at it too.
            --i;
        }
        anyTable = anyTable || fromTable;
    }
    if (!haveOutput) throw SourceError(file, 0, "no output line");
    // An empty result is accepted when a line reads from a table, because that table may have no
    // rows yet.
    if (m.textures.empty() && !anyTable) throw SourceError(file, 0, "no textures");
    return m;
}

// The returned function keeps a copy of the folder but just the pointer to filesRead, so that list
// must outlive it. The pointer may be null. The file is read afresh on each call, and a path is
// added each time it opens.
ColumnSource tableColumns(const std::string& folder, std::vector<std::string>* filesRead) {
    return [folder, filesRead](const std::string& table,
                               const std::string& column) -> std::optional<std::vector<std::string>> {
        std::string path = folder + "/" + table + ".tsv";
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        if (filesRead) filesRead->push_back(path);
        std::string row;
        // Stays negative until the header is found, which is the first row that is neither empty
        // nor a comment.
        int index = -1;
        int lineNo = 0;
        std::vector<std::string> values;
        std::set<std::string> seen;
        while (std::getline(in, row)) {
            ++lineNo;
            if (!row.empty() && row.back() == '\r') row.pop_back();
            if (row.empty() || row[0] == '#') continue;
            std::vector<std::string> cells;
            std::string cell;
            for (char c : row) {
                if (c == '\t') {
                    cells.push_back(cell);
                    cell.clear();
                } else {
                    cell += c;
                }
            }
            // The last cell has no tab behind it, so it is added here.
            cells.push_back(cell);
            if (index < 0) {
                auto it = std::find(cells.begin(), cells.end(), column);
                if (it == cells.end()) throw SourceError(path, lineNo, "no column '" + column + "'");
                index = static_cast<int>(it - cells.begin());
                continue;
            }
            // Rows too short to reach the column, empty cells and values seen before are passed
            // over; the rest keep the order of the table.
            if (index < static_cast<int>(cells.size()) && !cells[index].empty() && seen.insert(cells[index]).second)
                values.push_back(cells[index]);
        }
        return values;
    };
}

}  // namespace dugout::pack
