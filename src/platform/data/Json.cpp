#include "platform/data/Json.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace dugout::json {
namespace {

using nlohmann::json;

// Builds the Value directly from parser events, which keeps member order and lets the depth limit stop
// the parser before a hostile text costs stack or memory.
class Builder : public nlohmann::json_sax<json> {
public:
    bool null() override { return put(Value()); }
    bool boolean(bool b) override { return put(Value(b)); }
    bool number_integer(number_integer_t n) override { return put(Value(static_cast<std::int64_t>(n))); }
    bool number_unsigned(number_unsigned_t n) override { return put(Value(static_cast<std::uint64_t>(n))); }
    bool number_float(number_float_t d, const string_t&) override { return put(Value(static_cast<double>(d))); }
    bool string(string_t& s) override { return put(Value(std::move(s))); }
    bool binary(binary_t& b) override { return put(Value(Value::Bytes(b.begin(), b.end()))); }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        if (error_.empty()) error_ = e.what();
        return false;
    }

    Value root;
    std::string error_;

private:
    Value* place(Value v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        Value& parent = *stack_.back();
        if (parent.isArray()) return &parent.push(std::move(v));
        return &parent.set(key_, std::move(v));
    }
    bool put(Value v) {
        place(std::move(v));
        return true;
    }
    bool open(Value container) {
        if (static_cast<int>(stack_.size()) >= kMaxDepth) {
            error_ = "nesting deeper than " + std::to_string(kMaxDepth);
            return false;
        }
        stack_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    // Pointers stay valid: only the innermost open container grows, and it is never inside a vector
    // that grows while it is open.
    std::vector<Value*> stack_;
    std::string key_;
};

json toNlohmann(const Value& v) {
    switch (v.type()) {
        case Value::Type::Null: return nullptr;
        case Value::Type::Bool: return v.asBool();
        case Value::Type::Number: {
            if (v.isInteger()) return v.asInt64();
            double d = v.asNumber();
            if (!std::isfinite(d)) return nullptr;
            return d;
        }
        case Value::Type::String: return v.stringRef();
        case Value::Type::Date: return v.asNumber();
        case Value::Type::Bytes: {
            json a = json::array();
            for (std::uint8_t b : v.bytes()) a.push_back(b);
            return a;
        }
        case Value::Type::Array: {
            json a = json::array();
            for (const Value& e : v.elements()) a.push_back(toNlohmann(e));
            return a;
        }
        case Value::Type::Object: break;  // written by writeTo, which keeps member order
    }
    return json::object();
}

// nlohmann's object type sorts its keys, so objects are written by hand around its scalar writer.
void writeTo(std::string& out, const Value& v, int indent, int level) {
    auto newline = [&](int depth) {
        if (indent < 0) return;
        out += '\n';
        out.append(static_cast<std::size_t>(indent * depth), ' ');
    };
    if (v.isObject()) {
        if (v.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (const Value::Member& m : v.members()) {
            if (!first) out += ',';
            first = false;
            newline(level + 1);
            out += json(m.key).dump(-1, ' ', false, json::error_handler_t::replace);
            out += indent < 0 ? ":" : ": ";
            writeTo(out, m.value, indent, level + 1);
        }
        newline(level);
        out += '}';
        return;
    }
    if (v.isArray()) {
        if (v.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const Value& e : v.elements()) {
            if (!first) out += ',';
            first = false;
            newline(level + 1);
            writeTo(out, e, indent, level + 1);
        }
        newline(level);
        out += ']';
        return;
    }
    out += toNlohmann(v).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

Result<Value> parse(std::string_view text) {
    // The parser below takes a NUL byte for the end of the input and would accept whatever follows it; no
    // JSON text holds one unescaped, so the whole text is refused.
    if (auto at = text.find('\0'); at != std::string_view::npos)
        return Result<Value>::failure("a NUL byte at offset " + std::to_string(at));
    Builder builder;
    bool ok = false;
    try {
        ok = json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true, false);
    } catch (const std::exception& e) {
        // sax_parse reports through parse_error; this only guards against allocation failures.
        return Result<Value>::failure(e.what());
    }
    if (!ok) return Result<Value>::failure(builder.error_.empty() ? "malformed JSON" : builder.error_);
    return Result<Value>::success(std::move(builder.root));
}

std::string write(const Value& value, int indent) {
    std::string out;
    writeTo(out, value, indent, 0);
    return out;
}

}  // namespace dugout::json
