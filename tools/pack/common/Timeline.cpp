/*
 * Reads the text of an effect's timeline into layers of keys, then plays it out frame by frame
 * into the nested arrays the player takes. parseTimeline() gives every key a full set of the
 * values known so far, and rejects layers without keys and keys out of order. frameData() relies
 * on both: for a frame it finds the keys on either side in a layer and blends their values. Names,
 * values and positions in the output arrays follow the layer's kind, which comes from its name
 * alone.
 */
#include "Timeline.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "SourceError.h"

namespace dugout::pack {
namespace {

// These all hold numbers. ease and texture hold text and are handled before this set is consulted.
const std::set<std::string> kValueNames{"x", "y", "sx", "sy", "rot", "alpha", "depth", "w", "h", "color", "size"};
constexpr int kMaxFrames = 1000;

enum class Kind { Image, Text, Sprite, Texture };

// The kind by the name, tested in the order the player tests it.
Kind kindOf(const std::string& name) {
    // The first match wins: "text_image" is an image, and a name containing "texture" also
    // contains "text", so it is a text layer.
    if (name.find("image") != std::string::npos) return Kind::Image;
    if (name.find("text") != std::string::npos) return Kind::Text;
    if (name.find("sprite") != std::string::npos) return Kind::Sprite;
    return Kind::Texture;
}

// Maps progress 0..1 onto 0..1 with both ends fixed, so keys are hit exactly. At 0.25, "in" gives
// 0.0625, "out" 0.4375 and "inout" 0.125; an empty or "linear" ease returns p.
double ease(const std::string& how, double p) {
    if (how == "in") return p * p;
    if (how == "out") return 1 - (1 - p) * (1 - p);
    if (how == "inout") return p < 0.5 ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p);
    return p;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    // The added blank flushes the last field; runs of blanks produce no empty fields.
    for (char c : line + " ") {
        if (c == ' ' || c == '\t') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

// Text after 0x is read as a hexadecimal integer, for colours: 0xff8000 is 16744448. Trailing
// characters make the number bad.
double number(const std::string& file, int line, const std::string& text) {
    char* end = nullptr;
    double v = text.rfind("0x", 0) == 0 ? static_cast<double>(std::strtol(text.c_str() + 2, &end, 16))
                                        : std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v))
        throw SourceError(file, line, "bad number '" + text + "'");
    return v;
}

}  // namespace

Timeline parseTimeline(const std::string& file, const std::string& text) {
    Timeline t;
    std::map<std::string, double> base;
    std::set<std::string> names;
    int lineNo = 0;
    size_t pos = 0;
    // The equals sign lets a last line without a newline, or an empty text, still go through once;
    // pos then passes the size and the loop ends.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // A # begins a comment wherever it stands, so a colour can't be written with one.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        auto f = fields(line);
        if (f.empty()) continue;
        if (f[0] == "frames") {
            if (f.size() != 2) throw SourceError(file, lineNo, "frames takes one count");
            t.frames = static_cast<int>(number(file, lineNo, f[1]));
            if (t.frames < 1 || t.frames > kMaxFrames) throw SourceError(file, lineNo, "frame count out of range");
        } else if (f[0] == "layer") {
            if (f.size() != 2) throw SourceError(file, lineNo, "layer takes one name");
            // frameData() uses the name as the key of the frame's object, so two layers can't
            // share it.
            if (!names.insert(f[1]).second) throw SourceError(file, lineNo, "layer '" + f[1] + "' named twice");
            t.layers.push_back({f[1], f[1], {}, lineNo});
            // Values from set lines belong to one layer and must not leak into the next.
            base.clear();
        } else if (f[0] == "set" || f[0] == "key") {
            if (t.layers.empty()) throw SourceError(file, lineNo, "a layer line must come first");
            if (t.frames == 0) throw SourceError(file, lineNo, "the frames line must come first");
            auto& layer = t.layers.back();
            TimelineKey key;
            size_t first = 1;
            if (f[0] == "key") {
                if (f.size() < 2) throw SourceError(file, lineNo, "key takes a frame number");
                key.frame = static_cast<int>(number(file, lineNo, f[1]));
                if (key.frame < 0 || key.frame >= t.frames) throw SourceError(file, lineNo, "frame beyond the effect");
                // Strictly increasing frames keep the division in frameData() from having a zero
                // span.
                if (!layer.keys.empty() && key.frame <= layer.keys.back().frame)
                    throw SourceError(file, lineNo, "keys must go forward in time");
                // Values not restated carry over. After "set w=180" and "key 0 y=180", "key 8
                // x=120" still has w 180 and y 180. The base is read for the first key only, so
                // numbers set after it don't reach the layer's keys. The ease isn't carried over.
                key.values = layer.keys.empty() ? base : layer.keys.back().values;
                first = 2;
            }
            for (size_t i = first; i < f.size(); ++i) {
                size_t eq = f[i].find('=');
                if (eq == std::string::npos) throw SourceError(file, lineNo, "expected name=value, got '" + f[i] + "'");
                std::string k = f[i].substr(0, eq), v = f[i].substr(eq + 1);
                if (k == "ease" && f[0] == "key") {
                    if (v != "in" && v != "out" && v != "inout" && v != "linear")
                        throw SourceError(file, lineNo, "unknown ease '" + v + "'");
                    key.ease = v;
                } else if (k == "texture") {
                    // Stored on the layer, not the key: the last one given holds for all its
                    // frames.
                    layer.texture = v;
                } else if (kValueNames.count(k)) {
                    (f[0] == "key" ? key.values : base)[k] = number(file, lineNo, v);
                } else {
                    throw SourceError(file, lineNo, "unknown value '" + k + "'");
                }
            }
            if (f[0] == "key") layer.keys.push_back(std::move(key));
        } else {
            throw SourceError(file, lineNo, "unknown line '" + f[0] + "'");
        }
    }
    if (t.frames == 0) throw SourceError(file, 0, "no frames line");
    // frameData() takes the first and last key of every layer without checking that there are any.
    for (const auto& l : t.layers)
        if (l.keys.empty()) throw SourceError(file, l.line, "layer '" + l.name + "' has no key");
    return t;
}

Value frameData(const Timeline& t) {
    Value frames = Value::array();
    for (int frame = 0; frame < t.frames; ++frame) {
        Value shown = Value::object();
        for (const auto& layer : t.layers) {
            // Both ends are included, so a layer with one key shows for exactly one frame.
            if (frame < layer.keys.front().frame || frame > layer.keys.back().frame) continue;
            size_t k = 0;
            while (k + 1 < layer.keys.size() && layer.keys[k + 1].frame <= frame) ++k;
            const TimelineKey& a = layer.keys[k];
            // Null on the layer's last frame, where the last key's values are used as they are.
            const TimelineKey* b = k + 1 < layer.keys.size() ? &layer.keys[k + 1] : nullptr;
            // The later key's ease shapes the move. From x=-200 at frame 0 to x=120 at frame 8
            // with ease=out, frame 4 has progress 0.5, eased to 0.75, so x is 40.
            double p = b ? ease(b->ease, static_cast<double>(frame - a.frame) / (b->frame - a.frame)) : 0;
            // A value first named by the later key starts from the fallback: with alpha missing
            // before, a key with alpha=0 fades from 1.
            auto get = [&](const std::string& name, double fallback) {
                auto ia = a.values.find(name);
                double va = ia == a.values.end() ? fallback : ia->second;
                if (!b) return va;
                auto ib = b->values.find(name);
                double vb = ib == b->values.end() ? va : ib->second;
                return va + (vb - va) * p;
            };
            Value v = Value::array();
            // Values are told apart by position alone, so the order is part of the format. These
            // seven are shared by every kind; the extras follow.
            v.push(get("x", 0));
            v.push(get("y", 0));
            v.push(get("sx", 1));
            v.push(get("sy", 1));
            v.push(get("rot", 0));
            v.push(get("alpha", 1));
            v.push(std::round(get("depth", 0)));
            switch (kindOf(layer.name)) {
                case Kind::Image:
                    v.push(get("w", 0));
                    v.push(get("h", 0));
                    break;
                case Kind::Text:
                    v.push(get("w", 200));
                    v.push(get("h", 40));
                    // Blending can leave a fraction, and the colour must be a whole number.
                    v.push(std::round(get("color", 0xffffff)));
                    v.push(std::round(get("size", 24)));
                    break;
                case Kind::Sprite: break;
                case Kind::Texture:
                    // The name comes before the size, so width and height sit one place later than
                    // in an image or text layer.
                    v.push(layer.texture);
                    v.push(get("w", 0));
                    v.push(get("h", 0));
                    break;
            }
            shown.set(layer.name, std::move(v));
        }
        // Pushed even when no layer shows, so the array index stays the frame number.
        frames.push(std::move(shown));
    }
    return frames;
}

}  // namespace dugout::pack
