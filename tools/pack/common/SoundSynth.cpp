/*
 * Turns a text of sound lines into mono MP3 files in three steps: parsing lines, computing samples
 * for a line's recipe, and encoding them with LAME. Recipes build float buffers from sines, seeded
 * noise, envelopes and one-pole filters, at whatever level suits them, and the synthesis step then
 * scales the result to the line's gain. Each recipe reads its arguments through a shared reader
 * that remembers the names asked for, so leftovers can be refused once the recipe has run. Noise
 * has state, so the order in which samples are computed is part of the result.
 */
#include "SoundSynth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>

#include "SourceError.h"

namespace dugout::pack {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A small deterministic noise source, so that every build writes the same files.
class Noise {
public:
    // The multiplier is odd, so different seeds give different starting states; seed 0 starts at
    // 1.
    explicit Noise(uint32_t seed) : s_(seed * 2654435761u + 1u) {}
    float next() {
        s_ = s_ * 1664525u + 1013904223u;
        // Reading the 32 bits as signed and dividing by 2^31 gives values from -1 to 1.
        return static_cast<float>(static_cast<int32_t>(s_)) / 2147483648.0f;
    }

private:
    uint32_t s_;
};

// One-pole filters over a buffer.
void lowPass(std::vector<float>& x, double cutoff, int rate) {
    // The share of the gap to the input closed per sample: a cutoff of 2500 at a rate of 44100
    // gives about 0.30. A higher cutoff brings it nearer 1, which lets more through.
    double a = 1.0 - std::exp(-2.0 * kPi * cutoff / rate);
    double y = 0;
    for (float& v : x) v = static_cast<float>(y += a * (v - y));
}
void highPass(std::vector<float>& x, double cutoff, int rate) {
    // Filtered on a copy, since lowPass overwrites its buffer and the original is still needed to
    // subtract from.
    std::vector<float> low = x;
    lowPass(low, cutoff, rate);
    for (size_t i = 0; i < x.size(); ++i) x[i] -= low[i];
}

// Attack-decay envelope: a linear rise over attack seconds, then an exponential fall with the given time.
double env(double t, double attack, double decay) {
    // With an attack of 0 this branch is not taken at t = 0, so nothing is divided by zero. After
    // it, each further decay seconds leave about 37% of the level.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Holds references to the line and the file name, so both must outlive it.
class Args {
public:
    Args(const SoundLine& s, const std::string& file) : s_(s), file_(file) {}
    double num(const std::string& key, double fallback) {
        // Noted even when the fallback is used, because this set is what checkAllUsed takes as the
        // recipe's known arguments. A recipe must therefore read every argument it knows on every
        // path.
        used_.insert(key);
        auto it = s_.args.find(key);
        if (it == s_.args.end()) return fallback;
        char* end = nullptr;
        double v = std::strtod(it->second.c_str(), &end);
        // The whole value must be consumed: "0.5s" stops at the "s" and is refused.
        if (end != it->second.c_str() + it->second.size() || !std::isfinite(v))
            throw SourceError(file_, s_.line, "argument '" + key + "' must be a number");
        return v;
    }
    void checkAllUsed() const {
        for (const auto& [k, v] : s_.args)
            if (!used_.count(k))
                throw SourceError(file_, s_.line, "recipe '" + s_.recipe + "' has no argument '" + k + "'");
    }

private:
    const SoundLine& s_;
    const std::string& file_;
    std::set<std::string> used_;
};

// Calls f once per sample in rising time order, which functions drawing from a Noise depend on.
// Half a second at 44100 gives 22050 samples.
std::vector<float> tone(int rate, double seconds, const std::function<double(double)>& f) {
    std::vector<float> out(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(f(static_cast<double>(i) / rate));
    return out;
}

// A plucked, bell-like note: a sine with two soft overtones.
double bell(double t, double freq, double decay) {
    double e = env(t, 0.004, decay);
    // The overtones lie slightly off whole multiples (884.4 rather than 880 for a 440 note) and
    // have their own faster decay, so the note grows purer as it rings.
    return e * (std::sin(2 * kPi * freq * t) + 0.35 * std::sin(2 * kPi * freq * 2.01 * t) * std::exp(-t * 6) +
                0.15 * std::sin(2 * kPi * freq * 3.02 * t) * std::exp(-t * 10));
}

// Note 69 is 440 Hz and 12 steps double it, so 72 is about 523 Hz. Fractions are allowed, and buzz
// uses them to glide.
double midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

std::vector<float> whistle(Args& a, int rate) {
    double len = a.num("length", 0.5), freq = a.num("freq", 2600), trill = a.num("trill", 28);
    double blasts = a.num("blasts", 1), seed = a.num("seed", 1);
    Noise n(static_cast<uint32_t>(seed));
    // The blasts share what the gaps leave: two in 0.5 s last 0.19 s each, the second starting at
    // 0.31.
    double gap = 0.12, blast = (len - gap * (blasts - 1)) / blasts;
    return tone(rate, len, [&](double t) {
        double k = std::fmod(t, blast + gap);
        if (k > blast) return 0.0;
        // Fades of 15 ms in and 40 ms out bring each blast to zero at both ends, avoiding clicks.
        double e = std::min(1.0, k / 0.015) * std::min(1.0, (blast - k) / 0.04);
        double vib = 1 + 0.02 * std::sin(2 * kPi * trill * t);  // the pea in the whistle
        return e * (0.8 * std::sin(2 * kPi * freq * vib * t) + 0.12 * n.next());
    });
}

std::vector<float> kick(Args& a, int rate) {
    double len = a.num("length", 0.22), pitch = a.num("pitch", 110), snap = a.num("snap", 0.6);
    Noise n(static_cast<uint32_t>(a.num("seed", 1)));
    auto out = tone(rate, len, [&](double t) {
        // The factor falls from 2.5 to 1, taking the default pitch from 275 towards 110.
        double f = pitch * (1 + 1.5 * std::exp(-t * 40));
        return env(t, 0.002, 0.06) * std::sin(2 * kPi * f * t) + snap * env(t, 0.001, 0.012) * n.next();
    });
    lowPass(out, 2500, rate);
    return out;
}

std::vector<float> crowd(Args& a, int rate) {
    double len = a.num("length", 2.0), swell = a.num("swell", 0.8), cheer = a.num("cheer", 1);
    Noise n(static_cast<uint32_t>(a.num("seed", 1)));
    // The filters need the whole buffer, so the noise is drawn first; the voice below continues
    // the same sequence.
    std::vector<float> out = tone(rate, len, [&](double) { return n.next(); });
    lowPass(out, 1400, rate);
    lowPass(out, 1800, rate);  // twice: a far roar, not a hiss
    highPass(out, 220, rate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // The floor of 0.05 keeps a swell of 0 from dividing by zero.
        double rise = std::min(1.0, t / std::max(0.05, swell));
        double fall = std::min(1.0, (len - t) / 0.6);
        // Voices: a slow wobble of the roar, and for a cheer a rising "oh" on top.
        double wobble = 1 + 0.25 * std::sin(2 * kPi * 1.7 * t) * std::sin(2 * kPi * 0.6 * t + 1);
        double voice = cheer * 0.25 * std::sin(2 * kPi * (300 + 60 * rise) * t) * rise * (0.6 + 0.4 * n.next());
        out[i] = static_cast<float>((out[i] * 3.0 * wobble + voice) * rise * std::max(0.0, fall));
    }
    return out;
}

std::vector<float> click(Args& a, int rate) {
    double freq = a.num("freq", 1800), len = a.num("length", 0.06);
    Noise n(static_cast<uint32_t>(a.num("seed", 1)));
    return tone(rate, len,
                [&](double t) { return env(t, 0.001, 0.012) * (0.7 * std::sin(2 * kPi * freq * t) + 0.3 * n.next()); });
}

// Notes given as semitones above a root, struck one after another.
std::vector<float> arpeggio(Args& a, int rate, std::vector<double> steps) {
    double root = a.num("root", 72), step = a.num("step", 0.08), decay = a.num("decay", 0.25);
    // Leaves three decay times after the last step, so the last note has nearly died away: three
    // notes at the defaults take 0.99 s.
    double len = step * steps.size() + decay * 3;
    return tone(rate, len, [&](double t) {
        double s = 0;
        for (size_t i = 0; i < steps.size(); ++i) {
            double start = step * i;
            if (t >= start) s += bell(t - start, midi(root + steps[i]), decay) * 0.5;
        }
        return s;
    });
}

std::vector<float> swoosh(Args& a, int rate) {
    double len = a.num("length", 0.35), up = a.num("up", 1);
    Noise n(static_cast<uint32_t>(a.num("seed", 1)));
    std::vector<float> out(static_cast<size_t>(len * rate));
    double y = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / rate, p = t / len;
        double cutoff = up > 0 ? 400 + 5000 * p : 5400 - 5000 * p;
        double k = 1.0 - std::exp(-2.0 * kPi * cutoff / rate);
        // The filter is written out here because its cutoff moves with every sample, while lowPass
        // takes a fixed one.
        y += k * (n.next() - y);
        out[i] = static_cast<float>(y * std::sin(kPi * p) * 1.6);
    }
    return out;
}

std::vector<float> buzz(Args& a, int rate) {
    double from = a.num("from", 70), to = a.num("to", 58), len = a.num("length", 0.8);
    return tone(rate, len, [&](double t) {
        double p = t / len, f = midi(from + (to - from) * p);
        double saw = 2 * std::fmod(f * t, 1.0) - 1;
        return env(t, 0.01, len * 0.6) * (0.35 * saw + 0.5 * std::sin(2 * kPi * f * t));
    });
}

// A loop of chords with a bass and a soft beat, in bars of four beats; its length is whole bars, so that it
// repeats without a seam.
std::vector<float> music(Args& a, int rate) {
    double bpm = a.num("bpm", 100), root = a.num("root", 57), bars = a.num("bars", 8), mood = a.num("mood", 0);
    // At 100 beats per minute a beat is 0.6 s, a bar 2.4 s and eight bars 19.2 s.
    double beat = 60.0 / bpm, bar = beat * 4, len = bar * bars;
    // Major (mood 0) or minor (mood 1) progressions, as chord roots in semitones.
    const double major[4] = {0, 7, 9, 5}, minor[4] = {0, 8, 3, 10};
    const double* prog = mood > 0.5 ? minor : major;
    double third = mood > 0.5 ? 3 : 4;
    Noise n(static_cast<uint32_t>(a.num("seed", 1)));
    return tone(rate, len, [&](double t) {
        int b = static_cast<int>(t / bar);
        double inBar = t - b * bar, inBeat = std::fmod(t, beat);
        double chord = root + prog[b % 4];
        double pad = 0;
        for (double iv : {0.0, third, 7.0, 12.0}) pad += std::sin(2 * kPi * midi(chord + iv) * t);
        pad *= 0.08 * (0.7 + 0.3 * std::sin(2 * kPi * t / bar));
        // The bass plays an octave below the chord root, and a fifth above that on the second and
        // fourth beats: 45 then 52 for a chord on 57.
        double bassNote = chord - 12 + (static_cast<int>(inBar / beat) % 2 ? 7 : 0);
        double bass = 0.3 * env(inBeat, 0.005, 0.25) * std::sin(2 * kPi * midi(bassNote) * t);
        // The bracket is a phase in cycles, not a frequency. Its slope, 55 + 90·exp(-30t), makes
        // the drum drop from 145 Hz to 55.
        double kickDrum =
            0.45 * env(inBeat, 0.001, 0.08) * std::sin(2 * kPi * (55 * inBeat + 3 * (1 - std::exp(-inBeat * 30))));
        // Shifting by half a beat puts the 30 ms hat midway between beats.
        double hat = std::fmod(t + beat / 2, beat) < 0.03 ? 0.05 * n.next() : 0.0;
        // Counts half beats; eight make a bar, so the melody pattern restarts with each chord.
        int note = static_cast<int>(t / (beat / 2));
        double melodyNotes[8] = {0, 4, 7, 12, 7, 4, 9, 7};
        double mel =
            0.12 * bell(std::fmod(t, beat / 2),
                        midi(chord + 12 + melodyNotes[note % 8] - (mood > 0.5 && note % 8 == 1 ? 1 : 0)), 0.18);
        return pad + bass + kickDrum + hat + mel;
    });
}

}  // namespace

std::vector<SoundLine> parseSounds(const std::string& file, const std::string& text) {
    std::vector<SoundLine> out;
    std::set<std::string> names;
    int lineNo = 0;
    size_t pos = 0;
    // The "<=" gives a last line without a newline its turn, and empty text one blank pass; pos
    // then moves beyond the size and ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        std::string cur;
        // The added blank closes the last field, and runs of blanks make no empty ones.
        for (char c : line + " ") {
            if (c == ' ' || c == '\t') {
                if (!cur.empty()) f.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        // Only a line whose first field begins with "#" is a comment.
        if (f.empty() || f[0][0] == '#') continue;
        if (f.size() < 2) throw SourceError(file, lineNo, "a sound needs a name and a recipe");
        SoundLine s{f[0], f[1], {}, lineNo};
        for (char c : s.name)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'))
                throw SourceError(file, lineNo, "bad sound name '" + s.name + "'");
        if (!names.insert(s.name).second) throw SourceError(file, lineNo, "sound '" + s.name + "' is named twice");
        for (size_t i = 2; i < f.size(); ++i) {
            size_t eq = f[i].find('=');
            if (eq == std::string::npos || eq == 0)
                throw SourceError(file, lineNo, "expected name=value, got '" + f[i] + "'");
            // Splits at the first "=", so the value may hold more of them; a name given twice
            // keeps its last value.
            s.args[f[i].substr(0, eq)] = f[i].substr(eq + 1);
        }
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<float> synthesise(const SoundLine& s, const std::string& file, int rate) {
    Args a(s, file);
    // Read here for all recipes, which also marks it as a known argument.
    double gain = a.num("gain", 0.35);
    std::vector<float> out;
    if (s.recipe == "whistle") {
        out = whistle(a, rate);
    } else if (s.recipe == "kick") {
        out = kick(a, rate);
    } else if (s.recipe == "crowd") {
        out = crowd(a, rate);
    } else if (s.recipe == "click") {
        out = click(a, rate);
    } else if (s.recipe == "coin") {
        out = arpeggio(a, rate, {0, 7, 12});
    } else if (s.recipe == "rise") {
        out = arpeggio(a, rate, {0, 4, 7, 12, 16, 19, 24});
    } else if (s.recipe == "fanfare") {
        out = arpeggio(a, rate, {0, 4, 7, 12, 7, 12, 16});
    } else if (s.recipe == "fall") {
        out = arpeggio(a, rate, {7, 3, 0, -5});
    } else if (s.recipe == "ding") {
        out = arpeggio(a, rate, {0});
    } else if (s.recipe == "swoosh") {
        out = swoosh(a, rate);
    } else if (s.recipe == "buzz") {
        out = buzz(a, rate);
    } else if (s.recipe == "music") {
        out = music(a, rate);
    } else {
        throw SourceError(file, s.line, "unknown recipe '" + s.recipe + "'");
    }
    // Must follow the recipe, since names become known only as it reads them.
    a.checkAllUsed();
    // Normalise to the gain, so that every sound is as quiet as its line asks whatever the recipe's level.
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    // Silence is left alone, as its peak of 0 cannot be divided by. With a peak of 1.6 and a gain
    // of 0.35, a sample of 0.8 becomes 0.175.
    if (peak > 0)
        for (float& v : out) v = static_cast<float>(v / peak * gain);
    return out;
}

void writeMp3(const std::vector<float>& samples, int rate, int kbps, const std::string& path) {
    lame_global_flags* gf = lame_init();
    if (!gf) throw std::runtime_error("cannot start the MP3 encoder");
    lame_set_in_samplerate(gf, rate);
    lame_set_out_samplerate(gf, rate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, 5);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        throw std::runtime_error("bad MP3 settings");
    }
    std::vector<short> pcm(samples.size());
    // Clamping keeps a sample beyond ±1 from overflowing the 16-bit range.
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<short>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
    // LAME's worst case is 1.25 bytes per sample plus 7200; the other 8192 leave room for the
    // flush.
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 8192);
    int n = lame_encode_buffer(gf, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), mp3.data(),
                               static_cast<int>(mp3.size()));
    if (n < 0) {
        lame_close(gf);
        throw std::runtime_error("MP3 encoding failed");
    }
    // Writes the frames LAME still holds, right after the first n bytes; without this the end of
    // the sound would be lost.
    int m = lame_encode_flush(gf, mp3.data() + n, static_cast<int>(mp3.size()) - n);
    // Closed before m is tested, so the encoder is freed on failure too.
    lame_close(gf);
    if (m < 0) throw std::runtime_error("MP3 encoding failed");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Written beside the target and then renamed, so a failed write leaves any earlier file at
    // path untouched. The inner block closes the stream before the rename.
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(mp3.data()), n + m);
        if (!out) throw std::runtime_error("cannot write " + tmp);
    }
    std::filesystem::rename(tmp, path);
}

}  // namespace dugout::pack
