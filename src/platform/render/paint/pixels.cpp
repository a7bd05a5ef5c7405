#include "platform/render/paint/pixels.h"

#include <QPainter>

namespace Vantrel {
namespace {

constexpr float kRedLight = 0.30f, kGreenLight = 0.59f, kBlueLight = 0.11f;
/// Three box blurs are as good as a Gaussian one.
constexpr int kBlurPasses = 3;

int Fixed(float value) { return static_cast<int>(std::max(value, 0.f) * 256); }

/// Averages each channel of `count` pixels that lie `stride` bytes apart; beyond the ends is transparent.
void BlurLine(uchar* line, int count, qsizetype stride, int radius, uchar* copy) {
    for (int channel = 0; channel < 4; ++channel) {
        for (int i = 0; i < count; ++i) copy[i] = line[i * stride + channel];
        int sum = 0;
        for (int i = -radius; i < count; ++i) {
            if (i + radius < count) sum += copy[i + radius];
            if (i - radius > 0) sum -= copy[i - radius - 1];
            if (i >= 0) line[i * stride + channel] = sum / (2 * radius + 1);
        }
    }
}

}  // namespace

QImage Pixels::Blank(QSize size) {
    QImage image = Unset(size);
    image.fill(Qt::transparent);
    return image;
}

QImage Pixels::Unset(QSize size) { return QImage(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied); }

QSize Pixels::RasterImageSize(const Picture& picture, Vec2 size, QSize pixels) {
    return pixels + MarginFor(picture, size, pixels) * 2;
}

QSize Pixels::MarginFor(const Picture& picture, Vec2 size, QSize pixels) {
    return {static_cast<int>(std::ceil(picture.Bleed() * pixels.width() / size.x)),
            static_cast<int>(std::ceil(picture.Bleed() * pixels.height() / size.y))};
}

QImage Pixels::Rasterise(const Picture& picture, Vec2 size, QSize pixels, QSize margin, Color ink) {
    QImage image = Unset(pixels + margin * 2);
    RasteriseInto(image, picture, size, pixels, margin, ink);
    return image;
}

void Pixels::RasteriseInto(QImage& image, const Picture& picture, Vec2 size, QSize pixels, QSize margin, Color ink) {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(margin.width(), margin.height());
    painter.scale(pixels.width() / double{size.x}, pixels.height() / double{size.y});
    picture.Paint(painter, size, ink);
    painter.end();
}

void Pixels::Tint(QImage& image, const Look& look) {
    const Color gain = look.color * look.brightness;
    const int red = Fixed(gain.r), green = Fixed(gain.g), blue = Fixed(gain.b), keep = Fixed(Clamp01(look.saturation));
    const int redLight = Fixed(kRedLight), greenLight = Fixed(kGreenLight), blueLight = Fixed(kBlueLight);
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    for (const QRgb* end = pixel + qsizetype{image.width()} * image.height(); pixel != end; ++pixel) {
        const int alpha = *pixel >> 24;
        if (alpha == 0) continue;
        const int r = (*pixel >> 16 & 255) * red >> 8, g = (*pixel >> 8 & 255) * green >> 8;
        const int b = (*pixel & 255) * blue >> 8;
        const int grey = (r * redLight + g * greenLight + b * blueLight) * (256 - keep) >> 8;
        const int r2 = (r * keep + grey) >> 8, g2 = (g * keep + grey) >> 8, b2 = (b * keep + grey) >> 8;
        *pixel = QRgb(alpha) << 24 | (r2 < alpha ? r2 : alpha) << 16 | (g2 < alpha ? g2 : alpha) << 8 |
                 (b2 < alpha ? b2 : alpha);
    }
}

Color Pixels::Tinted(const Look& look) {
    const Color lit = look.color * look.brightness;
    const float grey = lit.r * kRedLight + lit.g * kGreenLight + lit.b * kBlueLight;
    return Lerp(Color{grey, grey, grey}, lit, look.saturation).WithAlpha(1);
}

void Pixels::Blur(QImage& image, int radius) {
    const int width = image.width(), height = image.height();
    const qsizetype stride = image.bytesPerLine();
    std::vector<uchar> copy(std::max(width, height));
    uchar* bits = image.bits();
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int y = 0; y < height; ++y) BlurLine(bits + y * stride, width, 4, radius, copy.data());
        for (int x = 0; x < width; ++x) BlurLine(bits + x * 4, height, stride, radius, copy.data());
    }
}

bool Pixels::IsOpaque(const QImage& image) {
    const auto* pixel = reinterpret_cast<const QRgb*>(image.constBits());
    for (const QRgb* end = pixel + qsizetype{image.width()} * image.height(); pixel != end; ++pixel) {
        if (*pixel >> 24 != 255) return false;
    }
    return true;
}

}  // namespace Vantrel
