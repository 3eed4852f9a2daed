// The game's table sources (tab-separated text with a header row, one file a table), read so that the
// sandbox hands out the same players, props and rewards that the client's tables describe. A missing
// folder or file is an empty table.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

class Tables {
public:
    struct Row {
        std::vector<std::string> fields;
        const std::vector<std::string>* header = nullptr;

        // By column name when the header has it, else by position; empty when neither exists.
        std::string text(const std::string& column, std::size_t position) const;
        long long number(const std::string& column, std::size_t position) const;
    };

    Tables() = default;
    explicit Tables(const std::filesystem::path& dir);

    // Rows of the table named so ("t_player"), in file order.
    const std::vector<Row>& rows(const std::string& table) const;
    bool empty() const { return tables_.empty(); }

private:
    struct Table {
        std::vector<std::string> header;
        std::vector<Row> rows;
    };
    std::map<std::string, Table> tables_;
};

}  // namespace sandbox
