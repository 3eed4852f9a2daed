#include "Tables.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace sandbox {
namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

}  // namespace

Tables::Tables(const std::filesystem::path& dir) {
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) {
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        Table table;
        std::string line;
        bool first = true;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (first) {
                table.header = splitTabs(line);
                first = false;
                continue;
            }
            if (line.empty() || line.starts_with('#')) {
                continue;
            }
            table.rows.push_back({splitTabs(line), nullptr});
        }
        tables_[entry.path().stem().string()] = std::move(table);
    }
    // Rows point at their table's header only once the map has stopped moving tables about.
    for (auto& [name, table] : tables_) {
        for (auto& row : table.rows) {
            row.header = &table.header;
        }
    }
}

const std::vector<Tables::Row>& Tables::rows(const std::string& table) const {
    static const std::vector<Row> none;
    auto it = tables_.find(table);
    return it == tables_.end() ? none : it->second.rows;
}

std::string Tables::Row::text(const std::string& column, std::size_t position) const {
    if (header) {
        for (std::size_t i = 0; i < header->size(); ++i) {
            if ((*header)[i] == column) {
                return i < fields.size() ? fields[i] : std::string();
            }
        }
    }
    return position < fields.size() ? fields[position] : std::string();
}

long long Tables::Row::number(const std::string& column, std::size_t position) const {
    auto s = text(column, position);
    return std::strtoll(s.c_str(), nullptr, 10);
}

}  // namespace sandbox
