// Filters: an object drawn off screen and then through a colour matrix, a blur or a glow.
//
// The renderer carries them out on the GPU; a filter here only holds its settings.
#pragma once

#include <array>
#include <cstdint>

namespace dugout {

class FragmentFilter {
public:
    virtual ~FragmentFilter() = default;
    // How far the filter's output reaches beyond the object, in stage pixels.
    virtual double padding() const { return 0; }
};

// out = M * (r, g, b, a, 1): four rows of five, offsets in 0..255 as the usual 4 x 5 colour matrices
// give them. Applied to straight (not premultiplied) colours.
class ColorMatrixFilter : public FragmentFilter {
public:
    ColorMatrixFilter();
    explicit ColorMatrixFilter(const std::array<float, 20>& matrix) : matrix_(matrix) {}

    const std::array<float, 20>& matrix() const { return matrix_; }
    void setMatrix(const std::array<float, 20>& matrix) { matrix_ = matrix; }
    void reset();
    // Each concatenates onto the current matrix, as the effects are usually stacked.
    void adjustSaturation(float amount);  // -1 grey .. 0 unchanged .. 1 vivid
    void adjustBrightness(float amount);  // -1 .. 1
    void adjustContrast(float amount);    // -1 .. 1
    void adjustHue(float amount);         // -1 .. 1, a full turn
    void tint(std::uint32_t rgb, float amount = 1);
    void invert();
    void concat(const std::array<float, 20>& other);

    // The filter applied to one straight-alpha pixel 0xAARRGGBB, as the GPU does it.
    std::uint32_t apply(std::uint32_t argb) const;

private:
    std::array<float, 20> matrix_;
};

class BlurFilter : public FragmentFilter {
public:
    explicit BlurFilter(double blurX = 1, double blurY = 1) : blurX_(blurX), blurY_(blurY) {}
    double blurX() const { return blurX_; }
    double blurY() const { return blurY_; }
    void setBlur(double x, double y) {
        blurX_ = x;
        blurY_ = y;
    }
    // The blur's reach in pixels: a strength of 1 spreads over about four pixels each way.
    double padding() const override;

private:
    double blurX_;
    double blurY_;
};

// A blurred copy of the object's outline in one colour, drawn beneath the object.
class GlowFilter : public FragmentFilter {
public:
    explicit GlowFilter(std::uint32_t color = 0xFFFF00, double alpha = 1, double blur = 1, double strength = 1)
        : color_(color), alpha_(alpha), blur_(blur), strength_(strength) {}
    std::uint32_t color() const { return color_; }
    double alpha() const { return alpha_; }
    double blur() const { return blur_; }
    double strength() const { return strength_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }
    double padding() const override;

private:
    std::uint32_t color_;
    double alpha_;
    double blur_;
    double strength_;
};

}  // namespace dugout
