// Base of every configuration table: reads one compressed, tab-separated table file and hands each row
// to the table, which files its records in its own class-level containers.
//
// A table file is one zlib stream of UTF-8 text. Rows end with CR LF (a lone CR or LF does not cut, and
// the text after the last CR LF is dropped); fields are cut at TAB; there is no header row. A file that
// cannot be inflated leaves the table as it was, so a broken update never empties a table that was read
// before; a row that the table cannot take is reported with the file and row number and skipped.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/gameConfigData/TableRow.h"

namespace dugout {

class BaseCofObj {
public:
    struct ReadReport {
        bool readable = false;
        int rows = 0;                       // rows handed to the table
        std::vector<std::string> problems;  // "t_player.dp:12: ...", one for each row that was skipped
    };

    virtual ~BaseCofObj() = default;

    // Table name and file name without ".dp": the key in the registry.
    std::string fileName;
    // A generic lookup by id; the game's tables keep their rows in their own containers instead.
    std::map<int, std::shared_ptr<void>> hash;

    // Reads a whole table file. Reading a file again replaces the table's lists and, row by row, the
    // entries of its keyed maps.
    virtual ReadReport recevieFile(std::span<const std::uint8_t> bytes);
    // Reads one row. May throw TableRowError for a row that it cannot take.
    virtual void recevie(const TableRow& row) {}
    virtual std::string comInfo() { return ""; }
    // A list-valued text field: quotes removed, cut at every comma; no text gives no items.
    virtual std::vector<std::string> splitStr(const std::string* value);

    // The rows of a table file's plain text, as the file format cuts them.
    static std::vector<std::vector<std::string>> splitRows(std::string_view text);

protected:
    // Called once a new file has been inflated, before its first row: a table empties its lists here, so
    // that each list holds the rows of one file.
    virtual void beginFile() {}
};

}  // namespace dugout
