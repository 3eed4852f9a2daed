/*
 * Builds 4 x 5 colour matrices for common effects and multiplies them into one, which apply runs
 * on a single pixel. The adjustments go through concat, so each acts on the output of those before
 * it and the order of calls matters. Values are clamped only at the end of apply, not between
 * steps. For blur and glow, the code here works out how far they spread.
 */
#include "platform/display/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dugout {

namespace {
constexpr std::array<float, 20> kIdentity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
// Luminance weights of the usual saturation matrices.
constexpr float kLumR = 0.299f, kLumG = 0.587f, kLumB = 0.114f;
}  // namespace

ColorMatrixFilter::ColorMatrixFilter() : matrix_(kIdentity) {}

void ColorMatrixFilter::reset() {
    matrix_ = kIdentity;
}

void ColorMatrixFilter::concat(const std::array<float, 20>& m) {
    // Applies `m` after the current matrix: result = m * current, both as 5 x 5 with a last row 0 0 0 0 1.
    std::array<float, 20> out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            float v = 0;
            for (int k = 0; k < 4; ++k)
                v += m[static_cast<std::size_t>(row * 5 + k)] * matrix_[static_cast<std::size_t>(k * 5 + col)];
            // The implied last row means only the offset column gains m's own offset. Brightness
            // 0.2 and then invert gives -1 * 51 + 255 = 204; the reverse order gives 255 + 51 =
            // 306.
            if (col == 4) v += m[static_cast<std::size_t>(row * 5 + 4)];
            out[static_cast<std::size_t>(row * 5 + col)] = v;
        }
    }
    matrix_ = out;
}

// An amount of -1 turns each colour row into the luminance weights, which gives grey. The weights
// add up to 1, so greys stay as they are at any amount.
void ColorMatrixFilter::adjustSaturation(float s) {
    s += 1;
    float i = 1 - s;
    concat({i * kLumR + s,
            i * kLumG,
            i * kLumB,
            0,
            0,
            i * kLumR,
            i * kLumG + s,
            i * kLumB,
            0,
            0,
            i * kLumR,
            i * kLumG,
            i * kLumB + s,
            0,
            0,
            0,
            0,
            0,
            1,
            0});
}

void ColorMatrixFilter::adjustBrightness(float v) {
    v *= 255;
    concat({1, 0, 0, 0, v, 0, 1, 0, 0, v, 0, 0, 1, 0, v, 0, 0, 0, 1, 0});
}

// Scales around 128, which stays fixed: v = 0.5 gives s = 1.5 and o = -64, so 128 maps to 192 -
// 64.
void ColorMatrixFilter::adjustContrast(float v) {
    float s = v + 1, o = 128 * (1 - s);
    concat({s, 0, 0, 0, o, 0, s, 0, 0, o, 0, 0, s, 0, o, 0, 0, 0, 1, 0});
}

// An amount of 1 is half a turn. Within a colour row the cosine factors add up to 0, and so do the
// sine factors, so greys keep their value.
void ColorMatrixFilter::adjustHue(float v) {
    float a = v * static_cast<float>(std::numbers::pi);
    float c = std::cos(a), s = std::sin(a);
    concat({(kLumR + (c * (1 - kLumR))) + (s * (-kLumR)),
            (kLumG + (c * (-kLumG))) + (s * (-kLumG)),
            (kLumB + (c * (-kLumB))) + (s * (1 - kLumB)),
            0,
            0,
            (kLumR + (c * (-kLumR))) + (s * 0.143f),
            (kLumG + (c * (1 - kLumG))) + (s * 0.14f),
            (kLumB + (c * (-kLumB))) + (s * -0.283f),
            0,
            0,
            (kLumR + (c * (-kLumR))) + (s * (-(1 - kLumR))),
            (kLumG + (c * (-kLumG))) + (s * kLumG),
            (kLumB + (c * (1 - kLumB))) + (s * kLumB),
            0,
            0,
            0,
            0,
            0,
            1,
            0});
}

// Blends the pixel with its luminance painted in rgb: amount 0 changes nothing, and amount 1 with
// 0xFF0000 turns white into pure red. The top byte of rgb is ignored.
void ColorMatrixFilter::tint(std::uint32_t rgb, float amount) {
    float r = ((rgb >> 16) & 0xFF) / 255.0f, g = ((rgb >> 8) & 0xFF) / 255.0f, b = (rgb & 0xFF) / 255.0f;
    float q = 1 - amount;
    float rA = amount * r, gA = amount * g, bA = amount * b;
    concat({q + rA * kLumR,
            rA * kLumG,
            rA * kLumB,
            0,
            0,
            gA * kLumR,
            q + gA * kLumG,
            gA * kLumB,
            0,
            0,
            bA * kLumR,
            bA * kLumG,
            q + bA * kLumB,
            0,
            0,
            0,
            0,
            0,
            1,
            0});
}

void ColorMatrixFilter::invert() {
    concat({-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0});
}

std::uint32_t ColorMatrixFilter::apply(std::uint32_t argb) const {
    // Reordered to red, green, blue, alpha to match the matrix rows; alpha returns to the top byte
    // when packed.
    float in[4] = {static_cast<float>((argb >> 16) & 0xFF), static_cast<float>((argb >> 8) & 0xFF),
                   static_cast<float>(argb & 0xFF), static_cast<float>((argb >> 24) & 0xFF)};
    std::uint32_t out[4];
    for (int row = 0; row < 4; ++row) {
        float v = matrix_[static_cast<std::size_t>(row * 5 + 4)];
        for (int k = 0; k < 4; ++k) v += matrix_[static_cast<std::size_t>(row * 5 + k)] * in[k];
        out[row] = static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    }
    return (out[3] << 24) | (out[0] << 16) | (out[1] << 8) | out[2];
}

double BlurFilter::padding() const {
    // One figure serves both axes, so the larger blur decides: 0.5 and 1.3 give 5.2, rounded up to
    // 6.
    return std::ceil(std::max(blurX_, blurY_) * 4);
}
double GlowFilter::padding() const {
    return std::ceil(blur_ * 4);
}

}  // namespace dugout
