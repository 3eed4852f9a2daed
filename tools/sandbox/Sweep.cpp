#include "Sweep.h"

#include <algorithm>

namespace sandbox {
namespace {

using json = nlohmann::json;
using Kind = Spoil::Kind;

void collect(const json& value, const json::json_pointer& at, int depth, std::vector<json::json_pointer>& out) {
    if (out.size() >= Sweep::kMaxMembers || depth > Sweep::kMaxDepth) return;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (out.size() >= Sweep::kMaxMembers) return;
            out.push_back(at / key);
            collect(member, at / key, depth + 1, out);
        }
    } else if (value.is_array() && !value.empty()) {
        out.push_back(at / 0);
        collect(value.front(), at / 0, depth + 1, out);
    }
}

std::vector<Kind> kindsFor(const json& value) {
    std::vector<Kind> kinds = {Kind::Remove, Kind::Null, Kind::WrongType};
    if (value.is_number()) {
        kinds.insert(kinds.end(), {Kind::Negative, Kind::Huge, Kind::UnknownId});
    } else if (value.is_string() || value.is_array()) {
        kinds.insert(kinds.end(), {Kind::Empty, Kind::Long});
    }
    return kinds;
}

const char* nameOf(Kind kind) {
    switch (kind) {
        case Kind::Garble: return "garble";
        case Kind::UnknownError: return "unknown-error";
        case Kind::NoAnswer: return "no-answer";
        case Kind::CutOff: return "cut-off";
        case Kind::Remove: return "remove";
        case Kind::Null: return "null";
        case Kind::WrongType: return "wrong-type";
        case Kind::Negative: return "negative";
        case Kind::Huge: return "huge";
        case Kind::UnknownId: return "unknown-id";
        case Kind::Empty: return "empty";
        case Kind::Long: return "long";
    }
    return "?";
}

json wrongType(const json& value) {
    if (value.is_number()) return "abc";
    if (value.is_string()) return 12345;
    if (value.is_boolean()) return 7;
    if (value.is_object()) return json::array({1, 2});
    if (value.is_array()) return json{{"x", 1}};
    return 0;
}

}  // namespace

std::string Spoil::describe() const {
    std::string text = nameOf(kind);
    if (!wholeMessage()) text += " " + member.to_string();
    return text;
}

std::vector<Spoil> Sweep::spoilsOf(const json& message, bool push) {
    // The member ways come first: the whole-message ones cost the player a reconnection, or a wait for the
    // request's time-out, and would keep a short sweep at the login.
    std::vector<Spoil> out;
    std::vector<json::json_pointer> members;
    collect(message, json::json_pointer{}, 0, members);
    for (const auto& member : members) {
        for (Kind kind : kindsFor(message.at(member))) out.push_back({kind, member});
    }
    out.push_back(Spoil{Kind::Garble});
    if (!push) {
        out.push_back(Spoil{Kind::UnknownError});
        out.push_back(Spoil{Kind::NoAnswer});
        out.push_back(Spoil{Kind::CutOff});
    }
    return out;
}

json Sweep::apply(const Spoil& spoil, json message) {
    if (spoil.wholeMessage() || !message.contains(spoil.member)) return message;
    json& value = message.at(spoil.member);
    switch (spoil.kind) {
        case Kind::Remove: {
            json& parent = message.at(spoil.member.parent_pointer());
            const std::string& key = spoil.member.back();
            if (parent.is_object()) {
                parent.erase(key);
            } else if (parent.is_array()) {
                parent.erase(parent.begin() + std::stoll(key));
            }
            break;
        }
        case Kind::Null: value = nullptr; break;
        case Kind::WrongType: value = wrongType(value); break;
        case Kind::Negative:
            if (value.is_number_float()) {
                value = -1.5 - std::abs(value.get<double>());
            } else {
                value = -1 - std::llabs(value.get<long long>());
            }
            break;
        case Kind::Huge: value = 1000000000000000000LL; break;
        case Kind::UnknownId: value = kUnknownId; break;
        case Kind::Empty: value = value.is_string() ? json("") : json::array(); break;
        case Kind::Long:
            if (value.is_string()) {
                std::string text;
                for (int i = 0; i < 4000; ++i) text += "长";
                value = text;
            } else {
                const json first = value.empty() ? json(0) : value.front();
                value = json::array();
                for (int i = 0; i < 200; ++i) value.push_back(first);
            }
            break;
        default: break;
    }
    return message;
}

void Sweep::start(int shard, int shards, std::uint64_t seed, double rate) {
    rate_ = std::clamp(rate, 0.0, 1.0);
    chance_.seed(seed);
    shards_ = std::max(1, shards);
    shard_ = std::clamp(shard, 0, shards_ - 1);
    progress_.clear();
    applied_.clear();
    replies_ = spoiled_ = 0;
    on_ = true;
}

std::optional<Spoil> Sweep::next(const std::string& serviceId, const json& message, bool push) {
    if (!on_) return std::nullopt;
    ++replies_;
    const std::string key = push ? "push " + serviceId : serviceId;
    auto ways = spoilsOf(message, push);
    Progress& progress = progress_[key];
    progress.ways = static_cast<std::int64_t>(ways.size());
    const std::int64_t index = shard_ + progress.taken * shards_;
    if (index >= progress.ways) return std::nullopt;
    if (rate_ < 1 && std::uniform_real_distribution<double>(0, 1)(chance_) >= rate_) return std::nullopt;
    ++progress.taken;
    ++spoiled_;
    Spoil spoil = ways[static_cast<std::size_t>(index)];
    applied_.push_back({serviceId, push, spoil.describe()});
    if (applied_.size() > 10000) applied_.pop_front();
    return spoil;
}

std::vector<Sweep::Applied> Sweep::take() {
    std::vector<Applied> out(applied_.begin(), applied_.end());
    applied_.clear();
    return out;
}

std::map<std::string, std::int64_t> Sweep::remaining() const {
    std::map<std::string, std::int64_t> out;
    for (const auto& [key, progress] : progress_) {
        const std::int64_t mine = progress.ways > shard_ ? (progress.ways - shard_ + shards_ - 1) / shards_ : 0;
        out[key] = std::max<std::int64_t>(0, mine - progress.taken);
    }
    return out;
}

}  // namespace sandbox
