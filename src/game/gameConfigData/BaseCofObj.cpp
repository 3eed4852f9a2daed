/*
 * Reads a compressed configuration table: the bytes are inflated, cut into rows and tab-separated
 * fields, and each row is handed to the derived class through recevie. Problems are logged and
 * collected in the report.
 */
#include "game/gameConfigData/BaseCofObj.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/data/Zlib.h"

namespace dugout {

namespace {
constexpr std::string_view kTag = "BaseCofObj";
}

// An empty line gives a row with one empty field, and two tabs in a row give an empty field
// between them, so column numbers stay right.
std::vector<std::vector<std::string>> BaseCofObj::splitRows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) break;  // the piece after the last CR LF is not a row
        std::string_view line = text.substr(start, end - start);
        std::vector<std::string> fields;
        std::size_t f = 0;
        while (true) {
            std::size_t tab = line.find('\t', f);
            fields.emplace_back(line.substr(f, tab == std::string_view::npos ? std::string_view::npos : tab - f));
            if (tab == std::string_view::npos) break;
            f = tab + 1;
        }
        rows.push_back(std::move(fields));
        start = end + 2;
    }
    return rows;
}

BaseCofObj::ReadReport BaseCofObj::recevieFile(std::span<const std::uint8_t> bytes) {
    ReadReport report;
    auto plain = zlib::inflate(bytes);
    if (!plain) {
        report.problems.push_back(fmt::format("{}.dp: cannot be read: {}", fileName, plain.error));
        log::error(kTag, "{}", report.problems.back());
        return report;
    }
    report.readable = true;
    std::string_view text(reinterpret_cast<const char*>(plain.value.data()), plain.value.size());
    // A UTF-8 byte order mark would otherwise become part of the first field.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    auto rows = splitRows(text);
    beginFile();
    int number = 0;
    for (auto& fields : rows) {
        // Counts failed rows too, so the number in a message is the row's place in the file,
        // starting at 1.
        ++number;
        if (fields.empty()) continue;
        // A row that throws TableRowError is reported and left out of the count, and reading goes
        // on with the next.
        try {
            recevie(TableRow(std::move(fields)));
            ++report.rows;
        } catch (const TableRowError& e) {
            report.problems.push_back(fmt::format("{}.dp:{}: {}", fileName, number, e.what()));
            log::error(kTag, "{}", report.problems.back());
        }
    }
    return report;
}

// Removes all double quotes, then cuts at commas: "1","2" gives 1 and 2. Null gives no items, but
// an empty text gives one empty item.
std::vector<std::string> BaseCofObj::splitStr(const std::string* value) {
    if (!value) return {};
    std::string text;
    for (char c : *value) {
        if (c != '"') text += c;
    }
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

}  // namespace dugout
