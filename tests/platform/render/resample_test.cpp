#include "platform/render/paint/resample.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <random>

namespace Vantrel {
namespace {

/// A card-like picture: a clear margin, then rounded rows of random premultiplied pixels, some half clear.
QImage Picture(QSize size, int margin, std::mt19937& random) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = margin; y < size.height() - margin; ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = margin; x < size.width() - margin; ++x) {
            const int alpha = random() % 4 == 0 ? static_cast<int>(random() % 256) : 255;
            pixel[x] = qRgba(random() % (alpha + 1), random() % (alpha + 1), random() % (alpha + 1), alpha);
        }
    }
    return image;
}

QImage Backdrop(QSize size, std::mt19937& random) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) pixel[x] = qRgb(random() % 256, random() % 256, random() % 256);
    }
    return image;
}

int WorstChannel(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max(
                {worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

struct Case {
    QSize picture;
    QRectF onto;
    float opacity;
    QRegion clip;
};

// The toolkit's smooth painter, under the same scaling transform with its edges on whole pixels, clip and opacity,
// gives the same picture within a step or two of a channel, growing and shrinking, opaque and not, from clear
// margins out over the frame's edge, and clipped to rectangles that cut it anywhere.
TEST(Resample, AZoomedPictureLooksAsTheToolkitDrawsIt) {
    const QSize frame(160, 120);
    const QRegion whole(0, 0, frame.width(), frame.height());
    const std::vector<Case> cases{
        {{40, 56}, {20.3, 10.6, 47.9, 67.2}, 1, whole},
        {{40, 56}, {7.8, 30.2, 33.1, 45.7}, 1, whole},
        {{61, 33}, {100.5, 80.5, 90.25, 50.1}, 1, whole},
        {{40, 56}, {-9.4, -5.1, 52.7, 73.3}, 0.6f, whole},
        {{23, 23}, {50, 40, 29, 31}, 1, QRegion(55, 30, 13, 50) + QRegion(71, 44, 9, 9)},
        {{90, 70}, {30.7, 20.2, 97.3, 76.9}, 0.35f, QRegion(0, 50, 160, 17) + QRegion(44, 0, 5, 120)},
        {{8, 12}, {3.2, 4.4, 61.8, 93.1}, 1, whole},
    };
    std::mt19937 random(11);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& test = cases[i];
        const QImage picture = Picture(test.picture, 2, random);
        const QTransform placement = QTransform::fromScale(test.onto.width() / test.picture.width(),
                                                           test.onto.height() / test.picture.height()) *
                                     QTransform::fromTranslate(test.onto.x(), test.onto.y());
        QImage ours = Backdrop(frame, random), theirs = ours.copy();
        ASSERT_TRUE(Pixels::ScaleOver(ours, 0, picture, placement, test.clip, test.opacity)) << i;
        QPainter painter(&theirs);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRegion(test.clip);
        painter.setOpacity(test.opacity);
        painter.setTransform(placement);
        painter.drawImage(0, 0, picture);
        painter.end();
        EXPECT_LE(WorstChannel(ours, theirs), 2) << i;
        EXPECT_NE(ours, Backdrop(frame, random)) << i;
    }
}

// Where a pixel of the frame falls in the picture depends on the placement alone: painted in bands of rows of their
// own, or through a clip cut in pieces, the frame is the same to the bit as painted whole, opaque pictures and clear.
TEST(Resample, TheClipAndTheBandsChangeNoPixel) {
    std::mt19937 random(5);
    const QSize size(200, 150);
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        const QImage picture =
            Picture({77, 95}, format == QImage::Format_RGB32 ? 0 : 3, random).convertToFormat(format);
        const QTransform placement = QTransform::fromScale(1.37, 1.21) * QTransform::fromTranslate(31.4, 12.7);
        const QImage backdrop = Backdrop(size, random);
        QImage whole = backdrop.copy(), pieces = backdrop.copy();
        ASSERT_TRUE(Pixels::ScaleOver(whole, 0, picture, placement, QRegion(whole.rect()), 0.8f));
        const QRegion left(0, 0, 70, 150), right(70, 0, 130, 150),
            holes = QRegion(80, 30, 9, 40) + QRegion(120, 90, 30, 3);
        for (const int top : {0, 41, 97}) {
            const int bottom = top == 0 ? 41 : top == 41 ? 97 : 150;
            QImage band(pieces.scanLine(top), size.width(), bottom - top, pieces.bytesPerLine(), pieces.format());
            const QRegion rows(0, top, size.width(), bottom - top);
            for (const QRegion& part : {left, right - holes, holes})
                ASSERT_TRUE(Pixels::ScaleOver(band, top, picture, placement, part & rows, 0.8f));
        }
        EXPECT_EQ(pieces, whole) << format;
    }
}

// A turned or mirrored placement, or a picture too small to filter, is left to the toolkit: nothing is drawn.
TEST(Resample, WhatItDoesNotCoverItLeavesUndrawn) {
    std::mt19937 random(3);
    const QImage picture = Picture({30, 30}, 0, random), tiny = Picture({1, 5}, 0, random);
    const QImage backdrop = Backdrop({64, 64}, random);
    QImage frame = backdrop.copy();
    const QRegion all(frame.rect());
    EXPECT_FALSE(Pixels::ScaleOver(frame, 0, picture, QTransform().rotate(10), all, 1));
    EXPECT_FALSE(Pixels::ScaleOver(frame, 0, picture, QTransform::fromScale(-1.2, 1.2), all, 1));
    EXPECT_FALSE(Pixels::ScaleOver(frame, 0, tiny, QTransform::fromScale(2, 2), all, 1));
    EXPECT_FALSE(Pixels::ScaleOver(frame, 0, picture.convertToFormat(QImage::Format_ARGB32), QTransform(), all, 1));
    EXPECT_EQ(frame, backdrop);
}

}  // namespace
}  // namespace Vantrel
