/*
 * Makes the kinds of picture that sprites are built from: bitmaps, pictograms, SVG files, drawn
 * layers, and nine-slices around another picture. Each sets its natural size when it is built and
 * later paints itself into a box of the size it is given. Ready travels down from a slice through
 * a drawn picture and its layers to the pictograms, which make their images then. Pictures are
 * shared, so painting is const and what it fills in or drives is mutable.
 */
#include "platform/render/art/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/render/art/layer.h"
#include "platform/render/graphics.h"
#include "platform/render/paint/fonts.h"
#include "platform/render/paint/pixels.h"
#include "platform/render/paint/qt_convert.h"

namespace Vantrel {
namespace {

constexpr Vec2 kIconSize{128, 128};

// One pixel of the image counts as one unit of natural size. The conversion to premultiplied
// colours happens once here instead of at each painting.
class BitmapPicture final : public Picture {
public:
    explicit BitmapPicture(const QImage& image) : image_(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {
        naturalSize_ = {static_cast<float>(image.width()), static_cast<float>(image.height())};
    }
    void Paint(QPainter& painter, Vec2 size, Color) const override { Fonts::DrawReduced(painter, BoxOf(size), image_); }

private:
    QImage image_;
};

// The image is made at the first Ready or Paint, not when the sprite is read. Once it is there,
// both only read it, so call Ready before painting on several threads.
class PictogramPicture final : public Picture {
public:
    explicit PictogramPicture(const std::string& characters) : characters_(QString::fromStdString(characters)) {
        naturalSize_ = kIconSize;
    }
    void Paint(QPainter& painter, Vec2 size, Color) const override {
        Ready();
        Fonts::DrawReduced(painter, BoxOf(size), image_);
    }
    void Ready() const override {
        if (image_.isNull()) image_ = Fonts::Pictogram(characters_);
    }

private:
    QString characters_;
    mutable QImage image_;
};

class SvgPicture final : public Picture {
public:
    explicit SvgPicture(const std::string& path) : svg_(QString::fromStdString(path)) {
        // An empty size is refused as well, because layers divide by a picture's natural size when
        // they scale it.
        if (!svg_.isValid() || svg_.defaultSize().isEmpty()) throw ContentError(path + ":1: this is no SVG picture");
        naturalSize_ = {static_cast<float>(svg_.defaultSize().width()),
                        static_cast<float>(svg_.defaultSize().height())};
    }
    void Paint(QPainter& painter, Vec2 size, Color) const override {
        // Held until the method returns, so it covers the whole rendering. The renderer is mutable
        // because its render() is not const.
        const auto lock = Fonts::LockEngines();
        svg_.render(&painter, BoxOf(size));
    }

private:
    mutable QSvgRenderer svg_;
};

// A stack of layers, painted in the order of the data. The lookup is used only while the layers
// are built and is not kept.
class DrawnPicture final : public Picture {
public:
    DrawnPicture(const Data& layers, Vec2 size, bool stretches, const PictureLookup& lookup) {
        naturalSize_ = size;
        stretches_ = stretches;
        for (const Data& data : layers.Items()) {
            const ArtLayer& layer = layers_.emplace_back(data, lookup);
            // The picture reaches as far out as its widest layer, and a single layer that clips or
            // erases sends the whole picture through its own surface.
            bleed_ = std::max(bleed_, layer.Bleed(size));
            composites_ = composites_ || layer.Composites();
        }
    }

    void Ready() const override {
        for (const ArtLayer& layer : layers_) layer.Ready();
    }

    void Paint(QPainter& painter, Vec2 size, Color) const override {
        if (!composites_) return PaintLayers(painter, size);
        // As a layer of another sprite, clipping and erasing must not reach that sprite's other layers.
        const QRect area =
            painter.transform().mapRect(BoxOf(size).adjusted(-bleed_, -bleed_, bleed_, bleed_)).toAlignedRect();
        // The surface covers the picture and its bleed in the target's pixels, rounded outwards to
        // whole ones.
        QImage surface = Pixels::Blank(area.size());
        QPainter own(&surface);
        own.setRenderHints(painter.renderHints());
        // The painter's transform comes first and the shift second, so each layer falls on the
        // same pixels as it would without the surface.
        own.setTransform(painter.transform() * QTransform::fromTranslate(-area.x(), -area.y()));
        PaintLayers(own, size);
        own.end();
        // The surface is already in target pixels. The transform stays reset afterwards, so a
        // caller that paints on must save and restore the painter, as ArtLayer::Paint does.
        painter.resetTransform();
        painter.drawImage(area.topLeft(), surface);
    }

private:
    void PaintLayers(QPainter& painter, Vec2 size) const {
        for (const ArtLayer& layer : layers_) layer.Paint(painter, size);
    }

    std::vector<ArtLayer> layers_;
    bool composites_ = false;
};

/// Nine-slice: the corners keep their size, the edges and the middle stretch.
class SlicedPicture final : public Picture {
public:
    /// One border for all sides, two (x, y), or four from the left clockwise.
    SlicedPicture(SharedPicture whole, std::vector<float> borders)
        : whole_(std::move(whole)), borders_(std::move(borders)) {
        naturalSize_ = whole_->NaturalSize();
        bleed_ = whole_->Bleed();
        // Makes ArtLayer::PaintPicture pass the size of its box instead of scaling the finished
        // picture, which would stretch the corners too.
        stretches_ = true;
    }

    void Ready() const override { whole_->Ready(); }

    void Paint(QPainter& painter, Vec2 size, Color) const override {
        const auto border = [&](size_t side) { return borders_[side % borders_.size()]; };
        // When opposite borders do not fit, all of them shrink alike: 20 and 20 in a width of 20
        // give 0.5. Using one factor for both directions keeps the corners in shape.
        const float squeeze = std::min({1.f, size.x / (border(0) + border(2)), size.y / (border(1) + border(3))});
        const QTransform toPixels = painter.transform();
        const float scale = std::sqrt(std::abs(toPixels.determinant()));
        // The source is made at the scale at which the corners will appear, so they are copied
        // pixel for pixel.
        const QSize pixels = (BoxOf(naturalSize_).size() * scale * squeeze).toSize().expandedTo({1, 1});
        const QSize margin = Pixels::MarginFor(*whole_, naturalSize_, pixels);
        const QImage image = Pixels::Rasterise(*whole_, naturalSize_, pixels, margin);

        // The cuts fall on whole pixels, or they would show as seams.
        const auto cuts = [&](int length, int outside, size_t side) {
            const auto inside = [&](size_t of) { return static_cast<int>(std::lround(border(of) * scale * squeeze)); };
            // The cuts run from the outer edge of the margin. A length of 100 with a margin of 4
            // and borders of 10 at scale 1 gives 0, 14, 94 and 108.
            return std::array{0, outside + inside(side), outside + length - inside(side + 2), length + 2 * outside};
        };
        const QSize target = (BoxOf(size).size() * scale).toSize().expandedTo({1, 1});
        const auto fromX = cuts(pixels.width(), margin.width(), 0), fromY = cuts(pixels.height(), margin.height(), 1);
        // The same margin and borders as in the source, so the corner cells have equal sizes on
        // both sides and only the cells between them stretch.
        const auto toX = cuts(target.width(), margin.width(), 0), toY = cuts(target.height(), margin.height(), 1);
        const auto cell = [](const auto& xs, const auto& ys, int i) {
            // Cells are counted row by row: 5 is column 2 of row 1.
            return QRect(xs[i % 3], ys[i / 3], xs[i % 3 + 1] - xs[i % 3], ys[i / 3 + 1] - ys[i / 3]);
        };
        // From here on one unit is one target pixel, which is what the cuts are measured in.
        painter.scale(double{size.x} / target.width(), double{size.y} / target.height());
        painter.translate(-margin.width(), -margin.height());
        for (int i = 0; i < 9; ++i) {
            const QRect from = cell(fromX, fromY, i), to = cell(toX, toY, i);
            // Borders of 0, or borders that meet in the middle, leave cells without width or
            // height; these are skipped.
            if (from.isValid() && to.isValid()) painter.drawImage(to, image, from);
        }
    }

private:
    SharedPicture whole_;
    std::vector<float> borders_;
};

}  // namespace

SharedPicture Pictures::Bitmap(const QImage& image) { return std::make_shared<BitmapPicture>(image); }

SharedPicture Pictures::Pictogram(const std::string& characters) {
    return std::make_shared<PictogramPicture>(characters);
}

SharedPicture Pictures::Svg(const std::string& path) {
    Graphics::EnsureStarted();
    return std::make_shared<SvgPicture>(path);
}

SharedPicture Pictures::Drawn(const Data& sprite, const PictureLookup& lookup) {
    Data layers;
    Vec2 size = kIconSize;
    bool stretch = false;
    std::vector<float> slice;
    Fields()("layers", layers)("size", size)("stretch", stretch)("slice", slice).Read(sprite);
    // Written as a negation so that a size that is not a number fails too.
    if (!(size.x > 0 && size.y > 0)) sprite.Fail("a sprite's size must be more than 0");
    const auto picture = std::make_shared<DrawnPicture>(layers, size, stretch, lookup);
    // Only a slice with at least one border gets here, which SlicedPicture needs because it takes
    // remainders by the number of borders.
    return slice.empty() ? SharedPicture(picture) : std::make_shared<SlicedPicture>(picture, slice);
}

}  // namespace Vantrel
