/*
 * Turns pictures into premultiplied images and then tints, blurs or measures those images by
 * reading their bytes directly. The raster cache takes an image of the right size from `Unset`,
 * fills it through `RasteriseInto`, and then asks `IsOpaque` and `OpaqueCore` what it hides; a
 * tinted raster starts as a copy that `Tint` changes in place. The pixel loops take 4 bytes a
 * pixel with alpha in the top byte, so images of other depths must not be passed in. Nothing is
 * kept between calls, so threads can work on different images at once.
 */
#include "platform/render/paint/pixels.h"

#include <QPainter>
#include <cstring>

namespace Vantrel {
namespace {

constexpr float kRedLight = 0.30f, kGreenLight = 0.59f, kBlueLight = 0.11f;
/// Three box blurs are as good as a Gaussian one.
constexpr int kBlurPasses = 3;

// Fixed point with 256 as 1, so that a product shifted right by 8 is back in range: 1 leaves a
// channel as it is, 1.5 becomes 384. Negative values count as 0.
int Fixed(float value) { return static_cast<int>(std::max(value, 0.f) * 256); }

/// Sums of up to 255 times the window's width, divided by it, as the division itself would give them.
std::vector<uint8_t> Quotients(int window) {
    // One entry for each possible sum, the largest included: a radius of 2 gives a window of 5 and
    // 1276 entries, the last of which is 255.
    std::vector<uint8_t> quotients(255 * window + 1);
    for (size_t sum = 0; sum < quotients.size(); ++sum) quotients[sum] = static_cast<uint8_t>(sum / window);
    return quotients;
}

/// Each byte of a row becomes the mean of those `radius` pixels (4 bytes) before and after it; beyond the ends is
/// transparent. `copy` holds the row as it was.
void BlurRow(uchar* row, int width, int radius, const uchar* copy, const uint8_t* quotients) {
    // Starts one pixel short of the first window, as the loop below adds the pixel at `i + radius`
    // before it writes.
    int sums[4] = {};
    for (int i = 0; i < std::min(radius, width); ++i) {
        for (int c = 0; c < 4; ++c) sums[c] += copy[i * 4 + c];
    }
    for (int i = 0; i < width; ++i) {
        for (int c = 0; c < 4; ++c) {
            if (i + radius < width) sums[c] += copy[(i + radius) * 4 + c];
            // With radius 2, pixel 3 takes in pixel 5 and drops pixel 0, leaving 1 to 5. Near the
            // ends fewer pixels are summed but the divisor stays the whole window, which fades the
            // edges.
            if (i - radius > 0) sums[c] -= copy[(i - radius - 1) * 4 + c];
            row[i * 4 + c] = quotients[sums[c]];
        }
    }
}

/// The same down the columns, a row at a time: `sums` holds each byte's total over the rows of its window, and `copy`
/// the image as it was.
void BlurColumns(uchar* bits, int width, int height, qsizetype stride, int radius, const uchar* copy,
                 const uint8_t* quotients) {
    const int bytes = width * 4;
    std::vector<int> sums(bytes);
    for (int y = 0; y < std::min(radius, height); ++y) {
        for (int x = 0; x < bytes; ++x) sums[x] += copy[y * stride + x];
    }
    for (int y = 0; y < height; ++y) {
        if (y + radius < height) {
            const uchar* entering = copy + (y + radius) * stride;
            for (int x = 0; x < bytes; ++x) sums[x] += entering[x];
        }
        if (y - radius > 0) {
            const uchar* leaving = copy + (y - radius - 1) * stride;
            for (int x = 0; x < bytes; ++x) sums[x] -= leaving[x];
        }
        uchar* row = bits + y * stride;
        for (int x = 0; x < bytes; ++x) row[x] = quotients[sums[x]];
    }
}

}  // namespace

QImage Pixels::Blank(QSize size) {
    QImage image = Unset(size);
    image.fill(Qt::transparent);
    return image;
}

// At least one pixel each way, since an image without pixels is null and cannot be painted on.
QImage Pixels::Unset(QSize size) { return QImage(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied); }

QSize Pixels::RasterImageSize(const Picture& picture, Vec2 size, QSize pixels) {
    return pixels + MarginFor(picture, size, pixels) * 2;
}

// The bleed is scaled on each axis by itself and rounded up, so that no part of it is cut off: a
// bleed of 3 on a width of 100 drawn over 150 pixels is 4.5, hence 5, and the image is 160 wide.
// Neither side of `size` may be zero.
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
    // The image may come from `Unset` with arbitrary bytes, and the picture is blended over what
    // is there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Moved before it is scaled, so that the margin counts in whole pixels of the image rather
    // than in the picture's units.
    painter.translate(margin.width(), margin.height());
    painter.scale(pixels.width() / double{size.x}, pixels.height() / double{size.y});
    picture.Paint(painter, size, ink);
    painter.end();
}

void Pixels::Tint(QImage& image, const Look& look) {
    const Color gain = look.color * look.brightness;
    const int red = Fixed(gain.r), green = Fixed(gain.g), blue = Fixed(gain.b), keep = Fixed(Clamp01(look.saturation));
    // These round down to 76, 151 and 28, which make 255: white without any saturation comes out
    // as 254.
    const int redLight = Fixed(kRedLight), greenLight = Fixed(kGreenLight), blueLight = Fixed(kBlueLight);
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    // Runs through the rows as one, which holds because rows of 4-byte pixels have no padding.
    for (const QRgb* end = pixel + qsizetype{image.width()} * image.height(); pixel != end; ++pixel) {
        const int alpha = *pixel >> 24;
        if (alpha == 0) continue;
        const int r = (*pixel >> 16 & 255) * red >> 8, g = (*pixel >> 8 & 255) * green >> 8;
        const int b = (*pixel & 255) * blue >> 8;
        // Keeps 8 more fractional bits than the channels, to match `r * keep` in the sum below,
        // where one shift takes them off both.
        const int grey = (r * redLight + g * greenLight + b * blueLight) * (256 - keep) >> 8;
        // A premultiplied channel must not exceed its alpha, so each is capped when stored: 100 at
        // alpha 128 with a gain of 1.5 gives 150, and is stored as 128.
        const int r2 = (r * keep + grey) >> 8, g2 = (g * keep + grey) >> 8, b2 = (b * keep + grey) >> 8;
        *pixel = QRgb(alpha) << 24 | (r2 < alpha ? r2 : alpha) << 16 | (g2 < alpha ? g2 : alpha) << 8 |
                 (b2 < alpha ? b2 : alpha);
    }
}

// The sum that `Tint` does for each pixel, for a single colour; alpha is 1 because opacity is left
// to the caller.
Color Pixels::Tinted(const Look& look) {
    const Color lit = look.color * look.brightness;
    const float grey = lit.r * kRedLight + lit.g * kGreenLight + lit.b * kBlueLight;
    return Lerp(Color{grey, grey, grey}, lit, look.saturation).WithAlpha(1);
}

void Pixels::Blur(QImage& image, int radius) {
    const int width = image.width(), height = image.height();
    const qsizetype stride = image.bytesPerLine();
    // All four bytes are averaged alike and rounded down, so no channel can end above its alpha.
    const std::vector<uint8_t> quotients = Quotients(2 * radius + 1);
    std::vector<uchar> copy(stride * height);
    uchar* bits = image.bits();
    // Each pass reaches `radius` pixels further, three times that in all; what would spread past
    // the image's edge is lost.
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int y = 0; y < height; ++y) {
            uchar* row = bits + y * stride;
            std::memcpy(copy.data(), row, width * 4);
            BlurRow(row, width, radius, copy.data(), quotients.data());
        }
        std::memcpy(copy.data(), bits, copy.size());
        BlurColumns(bits, width, height, stride, radius, copy.data(), quotients.data());
    }
}

bool Pixels::IsOpaque(const QImage& image) {
    const auto* pixel = reinterpret_cast<const QRgb*>(image.constBits());
    for (const QRgb* end = pixel + qsizetype{image.width()} * image.height(); pixel != end; ++pixel) {
        if (*pixel >> 24 != 255) return false;
    }
    return true;
}

std::array<QRect, 2> Pixels::OpaqueCore(const QImage& image) {
    if (image.isNull()) return {};
    if (!image.hasAlphaChannel()) return {image.rect(), {}};
    const int width = image.width(), height = image.height(), middleX = width / 2, middleY = height / 2;
    const auto opaque = [&](int x, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] >> 24 == 255;
    };
    if (!opaque(middleX, middleY)) return {};
    const auto opaqueRow = [&](int y, int left, int right) {
        for (int x = left; x <= right; ++x) {
            if (!opaque(x, y)) return false;
        }
        return true;
    };
    const auto opaqueColumn = [&](int x, int top, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            if (!opaque(x, y)) return false;
        }
        return true;
    };
    // Both searches start from the middle pixel, and the corners are inclusive. Take a card of 100
    // by 60 whose corner blocks of 10 by 10 are not opaque: the middle row runs from 0 to 99 and
    // holds for rows 10 to 49, the middle column from 0 to 59 and for columns 10 to 89.
    int left = middleX, right = middleX, top = middleY, bottom = middleY;
    while (left > 0 && opaque(left - 1, middleY)) --left;
    while (right < width - 1 && opaque(right + 1, middleY)) ++right;
    // Kept apart from `top` and `bottom`, which follow the middle column alone and can go further
    // than the full run of the middle row does.
    int acrossTop = middleY, acrossBottom = middleY;
    while (acrossTop > 0 && opaqueRow(acrossTop - 1, left, right)) --acrossTop;
    while (acrossBottom < height - 1 && opaqueRow(acrossBottom + 1, left, right)) ++acrossBottom;
    while (top > 0 && opaque(middleX, top - 1)) --top;
    while (bottom < height - 1 && opaque(middleX, bottom + 1)) ++bottom;
    int downLeft = middleX, downRight = middleX;
    while (downLeft > 0 && opaqueColumn(downLeft - 1, top, bottom)) --downLeft;
    while (downRight < width - 1 && opaqueColumn(downRight + 1, top, bottom)) ++downRight;
    return {QRect(QPoint(left, acrossTop), QPoint(right, acrossBottom)),
            QRect(QPoint(downLeft, top), QPoint(downRight, bottom))};
}

}  // namespace Vantrel
