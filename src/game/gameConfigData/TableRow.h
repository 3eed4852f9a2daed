// One row of a configuration table as its field texts, with the conversions that the tables apply:
// whole numbers, texts, truth values and JSON columns. Columns are positional; a field beyond the end of
// the row reads as 0, the empty text or false.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Value.h"

namespace dugout {

// A row that a table cannot take (a JSON column that does not parse). The file goes on with the next row.
class TableRowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TableRow {
public:
    enum class Json {
        Standard,  // plain JSON
        Commented  // JSON that may hold // and /* */ comments
    };

    explicit TableRow(std::vector<std::string> fields) : fields_(std::move(fields)) {}

    std::size_t size() const { return fields_.size(); }
    const std::vector<std::string>& fields() const { return fields_; }

    // The field's numeric value, blanks around it ignored, truncated toward zero and wrapped to 32 bits;
    // 0 for an empty or non-numeric field.
    std::int32_t intAt(std::size_t column) const;
    std::string textAt(std::size_t column) const;
    // True for any non-empty field, "0" and "false" included.
    bool boolAt(std::size_t column) const;
    // The parsed column; throws TableRowError when it is empty or does not parse, unless `emptyIsList`
    // lets an empty field stand for an empty list.
    Value jsonAt(std::size_t column, Json reader, bool emptyIsList = false) const;

    // The numeric value of a text as the table columns read it.
    static std::int32_t toWhole(std::string_view text);

private:
    std::vector<std::string> fields_;
};

}  // namespace dugout
