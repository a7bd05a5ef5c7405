#include "platform/render/paint/pixels.h"

#include <gtest/gtest.h>

#include <random>

namespace Vantrel {
namespace {

/// The blur as its definition says: three times over, each row and then each column, every byte the mean of those
/// within `radius` of it, counting what lies beyond the ends as transparent, rounded down.
QImage BlurredByDefinition(QImage image, int radius) {
    const auto average = [&](int count, const std::function<uchar&(int)>& at) {
        std::vector<int> before(count);
        for (int i = 0; i < count; ++i) before[i] = at(i);
        for (int i = 0; i < count; ++i) {
            int sum = 0;
            for (int j = std::max(0, i - radius); j <= std::min(count - 1, i + radius); ++j) sum += before[j];
            at(i) = static_cast<uchar>(sum / (2 * radius + 1));
        }
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < image.height(); ++y) {
            for (int c = 0; c < 4; ++c)
                average(image.width(), [&](int x) -> uchar& { return image.scanLine(y)[x * 4 + c]; });
        }
        for (int x = 0; x < image.width(); ++x) {
            for (int c = 0; c < 4; ++c)
                average(image.height(), [&](int y) -> uchar& { return image.scanLine(y)[x * 4 + c]; });
        }
    }
    return image;
}

TEST(Pixels, TheBlurIsTheMeanOfEachWindowWhateverTheSizes) {
    std::mt19937 random(7);
    // Wider and taller than the window, as narrow as one pixel, and narrower than the window's reach.
    for (const auto& [width, height, radius] :
         std::vector<std::tuple<int, int, int>>{{37, 23, 1}, {1, 9, 1}, {9, 1, 2}, {2, 3, 4}, {64, 40, 3}}) {
        QImage image = Pixels::Unset({width, height});
        for (int y = 0; y < height; ++y) {
            auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                // Premultiplied: no channel above the alpha, and whole runs of transparent or opaque pixels.
                const int alpha = random() % 3 == 0 ? 0 : random() % 2 ? 255 : static_cast<int>(random() % 256);
                pixel[x] = qRgba(random() % (alpha + 1), random() % (alpha + 1), random() % (alpha + 1), alpha);
            }
        }
        const QImage expected = BlurredByDefinition(image, radius);
        Pixels::Blur(image, radius);
        EXPECT_EQ(image, expected) << width << "x" << height << " radius " << radius;
    }
}

}  // namespace
}  // namespace Vantrel
