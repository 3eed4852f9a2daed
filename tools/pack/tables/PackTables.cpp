// Packs the table sources and the language texts into the files that the client loads.
//
//   dugout_pack_tables table SOURCE.tsv OUT.dp
//       A table source is tab-separated UTF-8 with a header row naming the columns. The header is checked
//       against the table's known columns and dropped; every row is checked against the column kinds and
//       written with CR LF, the whole file as one zlib stream.
//   dugout_pack_tables check SOURCE.tsv STAMP
//       A table that only the server sends (its settings): checked the same way, not packed.
//   dugout_pack_tables language OUT.dp SOURCE.tsv...
//       Each language source holds "id<TAB>text" lines after an "id<TAB>text" header; "\n" in a text is a
//       line break, "\t" a tab and "\\" a backslash; blank lines and lines starting with "#" are skipped.
//       An id may be defined once over all the files. The output is one zlib-compressed JSON object.
//
// Any mistake stops the pack with "file:line: message".
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Column kinds: i whole number, t text, b truth value, j JSON, J JSON or empty, - not read by the client.
// w world-cup date "year/month-from-0/day", l bracketed list "[a,b]".
const std::map<std::string, std::string> kSchemas = {
    {"t_player", "ittttittiiiiiiiiiiiii--ibiiiii---ijj"},
    {"t_player_config", "-ij-jj"},
    {"t_player_group_config", "itjiit"},
    {"t_prop", "ittiiii-biiiiii-iiiiiij"},
    {"t_equipment", "ittiiijiiiiiiiijjiiiiiiiit"},
    {"t_reward", "iiiiiiijj-iij-jii"},
    {"t_award_config", "iiiiiiii-iJ"},
    {"t_world_cup_team_config", "ittittttiliti"},
    {"t_world_cup_time_table", "iw-ii"},
    {"t_lineup", "iii"},
    {"t_mission_define", "iiiiiiiJitttt"},
    {"t_package_center", "iibiiiitti"},
    {"t_vip_config", "iiiiiiiiiiiiiiiiiiiiiiijj"},
    {"t_logo_rule", "ii-tt"},
    {"t_config", "ij"},
};

struct Failure {
    std::string message;
};

[[noreturn]] void fail(const std::string& file, std::size_t line, const std::string& message) {
    throw Failure{file + ":" + std::to_string(line) + ": " + message};
}

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{path + ": cannot be opened"};
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

bool isWhole(const std::string& s) {
    if (s.empty()) return false;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
    }
    return s.size() < 12 && std::llabs(std::stoll(s)) <= 2147483647LL;
}

bool isUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        }
        i += n;
    }
    return true;
}

void checkField(const std::string& file, std::size_t line, std::size_t column, const std::string& header, char kind,
                const std::string& field) {
    auto where = [&](const std::string& what) {
        fail(file, line, "column " + std::to_string(column) + " (" + header + "): " + what);
    };
    switch (kind) {
        case 'i':
            if (!isWhole(field)) where("\"" + field + "\" is not a whole number");
            break;
        case 'b':
            // The client takes any non-empty field as true; only "1" and "" say plainly what they mean.
            if (field != "1" && !field.empty()) where("a truth value is 1 or empty, not \"" + field + "\"");
            break;
        case 'j':
        case 'J':
            if (field.empty() && kind == 'J') break;
            if (!nlohmann::json::accept(field, true)) where("\"" + field + "\" is not valid JSON");
            break;
        case 'w': {
            int y = 0, m = -1, d = 0;
            char tail = 0;
            if (std::sscanf(field.c_str(), "%d/%d/%d%c", &y, &m, &d, &tail) != 3 || m < 0 || m > 11 || d < 1 || d > 31)
                where("\"" + field + "\" is not a date year/month-from-0/day");
            break;
        }
        case 'l':
            if (field.size() < 2 || field.front() != '[' || field.back() != ']')
                where("\"" + field + "\" is not a bracketed list");
            break;
        default: break;
    }
}

std::vector<unsigned char> deflateAll(const std::string& text) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<unsigned char> out(size);
    if (compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 9) !=
        Z_OK)
        throw Failure{"compression failed"};
    out.resize(size);
    return out;
}

void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw Failure{path + ": cannot be written"};
    }
    std::filesystem::rename(temp, path);
}

// The rows of a checked source as the table file holds them.
std::string checkedTable(const std::string& source);

void packTable(const std::string& source, const std::string& output) {
    writeFile(output, deflateAll(checkedTable(source)));
}

std::string checkedTable(const std::string& source) {
    std::string name = std::filesystem::path(source).stem().string();
    auto schema = kSchemas.find(name);
    if (schema == kSchemas.end()) fail(source, 1, "no table is called " + name);
    const std::string& kinds = schema->second;
    auto lines = readLines(source);
    if (lines.empty()) fail(source, 1, "the header row is missing");
    auto headers = splitTabs(lines[0]);
    if (headers.size() != kinds.size())
        fail(source, 1,
             "the header names " + std::to_string(headers.size()) + " columns, the table has " +
                 std::to_string(kinds.size()));
    std::string text;
    std::map<std::string, std::size_t> ids;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.empty()) fail(source, n + 1, "empty line");
        if (!isUtf8(line)) fail(source, n + 1, "the line is not UTF-8");
        auto fields = splitTabs(line);
        if (fields.size() != kinds.size())
            fail(source, n + 1,
                 "the row has " + std::to_string(fields.size()) + " columns, the header " +
                     std::to_string(kinds.size()));
        for (std::size_t c = 0; c < fields.size(); ++c) checkField(source, n + 1, c, headers[c], kinds[c], fields[c]);
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string unescape(const std::string& file, std::size_t line, const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) fail(file, line, "a backslash ends the text");
        switch (text[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            default: fail(file, line, std::string("unknown escape \\") + text[i]);
        }
    }
    return out;
}

void packLanguage(const std::string& output, const std::vector<std::string>& sources) {
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    std::map<std::string, std::string> definedAt;
    for (const auto& source : sources) {
        auto lines = readLines(source);
        if (lines.empty() || lines[0] != "id\ttext") fail(source, 1, "the header row must be \"id<TAB>text\"");
        for (std::size_t n = 1; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            if (line.empty() || line[0] == '#') continue;
            if (!isUtf8(line)) fail(source, n + 1, "the line is not UTF-8");
            std::size_t tab = line.find('\t');
            if (tab == std::string::npos || tab == 0) fail(source, n + 1, "expected id<TAB>text");
            std::string id = line.substr(0, tab);
            std::string where = source + ":" + std::to_string(n + 1);
            auto [it, fresh] = definedAt.emplace(id, where);
            if (!fresh) fail(source, n + 1, "text " + id + " is already defined at " + it->second);
            texts[id] = unescape(source, n + 1, line.substr(tab + 1));
        }
    }
    writeFile(output, deflateAll(texts.dump()));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "table") {
            packTable(args[1], args[2]);
        } else if (args.size() == 3 && args[0] == "check") {
            checkedTable(args[1]);
            writeFile(args[2], {});
        } else if (args.size() >= 2 && args[0] == "language") {
            packLanguage(args[1], {args.begin() + 2, args.end()});
        } else {
            std::cerr << "usage: dugout_pack_tables table SOURCE.tsv OUT.dp | check SOURCE.tsv STAMP | "
                         "language OUT.dp SOURCE.tsv...\n";
            return 2;
        }
    } catch (const Failure& f) {
        std::cerr << f.message << "\n";
        return 1;
    }
    return 0;
}
