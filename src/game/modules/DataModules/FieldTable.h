// The wire members of a record, declared once: a table of key names and the record fields they fill, from
// which a record's getData and reset both work.
//
// copyPresent copies only the keys that the server object carries (the club record and statistics, whose
// pushes send just what changed); assignAll sets every field, a missing key giving the neutral value (the
// records whose updates carry the whole record). Values convert to the field's type: whole numbers truncate
// toward zero and wrap at 32 bits, times are 64-bit, and a
// missing real is not a number.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/data/Value.h"

namespace dugout {

template <class T>
class FieldTable {
public:
    using Member = std::variant<int T::*, std::int64_t T::*, double T::*, bool T::*, std::string T::*, Value T::*>;
    struct Field {
        std::string_view key;
        Member member;
    };

    FieldTable(std::initializer_list<Field> fields) : fields_(fields) {}

    void copyPresent(T& record, const Value& obj) const {
        for (const auto& f : fields_) {
            const Value* v = obj.has(f.key) ? &obj[f.key] : nullptr;
            if (v) store(record, f.member, *v);
        }
    }

    void assignAll(T& record, const Value& obj) const {
        for (const auto& f : fields_) store(record, f.member, obj[f.key]);
    }

    const std::vector<Field>& fields() const { return fields_; }

private:
    static void store(T& record, const Member& member, const Value& v) {
        std::visit(
            [&](auto field) {
                using F = std::remove_reference_t<decltype(record.*field)>;
                if constexpr (std::is_same_v<F, int>)
                    record.*field = v.asInt();
                else if constexpr (std::is_same_v<F, std::int64_t>)
                    record.*field = v.asInt64();
                else if constexpr (std::is_same_v<F, double>)
                    record.*field = v.isNull() ? std::numeric_limits<double>::quiet_NaN() : v.asNumber();
                else if constexpr (std::is_same_v<F, bool>)
                    record.*field = v.asBool();
                else if constexpr (std::is_same_v<F, std::string>)
                    record.*field = v.asString();
                else
                    record.*field = v;
            },
            member);
    }

    std::vector<Field> fields_;
};

}  // namespace dugout
