/*
 * Places one layer of a sprite and paints it. Box turns the layer's lengths into a rectangle in
 * sprite units, and Outline, Turn and Extent all start from that rectangle. Paint sets opacity and
 * composition mode, then paints the shadow and the content, directly or through PaintBlurred; both
 * ways end in PaintContent, which chooses between pattern, picture and shape. Bleed predicts from
 * the same Box and Extent how far the result leaves the sprite, so a change to what is painted
 * must be matched there.
 */
#include "platform/render/art/layer.h"

#include <QPainter>

#include "platform/render/paint/fonts.h"
#include "platform/render/paint/pixels.h"
#include "platform/render/paint/qt_convert.h"

namespace Vantrel {
namespace {

/// A blur is made at so low a resolution that it reaches this many pixels, and then enlarged.
constexpr int kBlurRadius = 1, kBlurReach = 3 * kBlurRadius + 1;

// The determinant is the factor by which areas grow, so its root is the scale of a side: doubling
// both sides gives 4, hence 2. Rotation and mirroring do not affect it.
float ScaleOf(const QPainter& painter) { return std::sqrt(std::abs(painter.transform().determinant())); }

QRectF Grown(const QRectF& box, qreal by) { return box.adjusted(-by, -by, by, by); }

/// A path keeps what painting learns of it, and one picture may be painted on several threads at once: each takes a
/// copy of its own.
QPainterPath OwnCopy(const QPainterPath& path) {
    // A plain copy would share its data with the original. addPath brings only the elements, so
    // the fill rule is set separately.
    QPainterPath copy;
    copy.setFillRule(path.fillRule());
    copy.addPath(path);
    return copy;
}

/// One radius, or four from the top left clockwise.
QPainterPath RoundedBox(const QRectF& box, const std::vector<float>& radii) {
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    QPainterPath path;
    for (int i = 0; i < 4; ++i) {
        // The diameter of the corner's circle, at most the shorter side: a radius of 50 in a box
        // of 40 by 20 gives 20, which rounds the short ends fully.
        const qreal across = std::min<qreal>({2 * radii[i % radii.size()], box.width(), box.height()});
        const QRectF circle(corners[i] - QPointF(i == 1 || i == 2 ? across : 0, i >= 2 ? across : 0),
                            QSizeF(across, across));
        if (i == 0) path.moveTo(box.left(), box.top() + across / 2);
        // Qt counts angles anticlockwise from the right. Corner 0 runs from 180 to 90 degrees,
        // that is from the left edge up to the top edge, and each later corner starts 90 degrees
        // further clockwise.
        across > 0 ? path.arcTo(circle, 180 - 90 * i, -90) : path.lineTo(corners[i]);
    }
    path.closeSubpath();
    return path;
}

/// `turns` counts from the top, clockwise; `reach` is 1 on the ellipse that fills the box.
QPointF Around(const QRectF& box, qreal turns, qreal reach) {
    const qreal angle = turns * 2 * kPi;
    return box.center() + QPointF(std::sin(angle) * box.width(), -std::cos(angle) * box.height()) * reach / 2;
}

// `corners` counts outer and inner points together, so a star with five points needs 10. With a
// reach of 1 for the odd ones it becomes a regular polygon.
QPainterPath Star(const QRectF& box, int corners, qreal everyOtherReach) {
    QPainterPath path(Around(box, 0, 1));
    for (int i = 1; i < corners; ++i) path.lineTo(Around(box, 1.0 * i / corners, i % 2 ? everyOtherReach : 1));
    path.closeSubpath();
    return path;
}

// Each ray fills half of its share of the circle: of 4 rays, each is 45 degrees wide with a gap of
// 45 behind it, and the first is centred on the top.
QPainterPath Rays(const QRectF& box, int count) {
    QPainterPath path;
    for (int i = 0; i < count; ++i)
        path.addPolygon(
            QPolygonF({box.center(), Around(box, (i - 0.25) / count, 1), Around(box, (i + 0.25) / count, 1)}));
    return path;
}

}  // namespace

QBrush ArtPaint::BrushFor(const QRectF& box) const {
    const std::vector<Color>& colors = radial.empty() ? linear : radial;
    // A single colour needs no gradient, and would divide by zero in the spacing of the stops
    // below.
    if (colors.size() == 1) return ToQt(colors.front());
    // The gradient is laid out in a square of side 1, which the brush's transform then stretches
    // over the box. Angle 0 runs from (0.5, 0) to (0.5, 1), top to bottom; 90 runs from left to
    // right.
    const QPointF half = QPointF(std::sin(angle * kRadiansPerDegree), std::cos(angle * kRadiansPerDegree)) / 2;
    QGradient gradient = QLinearGradient(QPointF(0.5, 0.5) - half, QPointF(0.5, 0.5) + half);
    if (!radial.empty()) gradient = QRadialGradient(ToQt(center), radius);
    for (size_t i = 0; i < colors.size(); ++i)
        gradient.setColorAt(stops.empty() ? i / (colors.size() - 1.0) : Clamp01(stops[i]), ToQt(colors[i]));
    QBrush brush(gradient);
    brush.setTransform(QTransform(box.width(), 0, 0, box.height(), box.x(), box.y()));
    return brush;
}

QRectF ArtLayer::Box(Vec2 whole) const {
    QRectF box = BoxOf(whole);
    if (!box_.empty()) box = {box_[0].Of(whole.x), box_[1].Of(whole.y), box_[2].Of(whole.x), box_[3].Of(whole.y)};
    // Taken before the size changes, because setSize keeps the top left corner and would shift the
    // centre.
    const QPointF center = at_.empty() ? box.center() : QPointF(at_[0].Of(whole.x), at_[1].Of(whole.y));
    if (!size_.empty()) box.setSize({size_.front().Of(whole.x), size_.back().Of(whole.y)});
    if (circle_.value_or(0) > 0) box.setSize({*circle_, *circle_});
    box.moveCenter(center);
    // One inset serves all sides, two are x and y, four go from the left clockwise. With {4, 8},
    // left and right lose 4 each, top and bottom 8 each.
    if (const size_t n = inset_.size()) box.adjust(inset_[0], inset_[1 % n], -inset_[2 % n], -inset_[3 % n]);
    return box;
}

QTransform ArtLayer::Turn(const QRectF& box) const {
    const QPointF c = box.center();
    // The last call acts on a point first: the centre moves to the origin, then come the flip, the
    // rotation and the way back. So the flip mirrors the layer before it is turned.
    return QTransform().translate(c.x(), c.y()).rotate(rotate_).scale(flip_ ? -1 : 1, 1).translate(-c.x(), -c.y());
}

QPainterPath ArtLayer::Outline(const QRectF& box) const {
    // The stroke of a rectangle or a circle stays inside its box.
    const QRectF inside = Grown(box, stroke_ ? -width_ / 2 : 0);
    if (!rect_.empty()) return RoundedBox(inside, rect_);
    if (circle_) {
        QPainterPath path;
        path.addEllipse(inside);
        return path;
    }
    if (star_ > 0) return Star(inside, 2 * star_, inner_);
    if (polygon_ > 0) return Star(inside, polygon_, 1);
    if (rays_ > 0) return Rays(box, rays_);
    const QPainterPath path = OwnCopy(path_);
    if (!text_.empty()) {
        const qreal scale = (fontSize_ > 0 ? fontSize_ : box.height()) / Fonts::kShapingSize;
        // Text too wide for the box is narrowed but keeps its height: 200 units of text in a box
        // of 100 are drawn at half their width.
        const qreal squeezed = std::min(scale, box.width() / path.boundingRect().width());
        return QTransform(squeezed, 0, 0, scale, box.center().x(), box.center().y()).map(path);
    }
    // Without a view the path is already in sprite units and the box does not move it. With a view
    // of 24 and a box 48 wide at x = 10, the path's x = 12 lands at 34.
    if (!view_) return path;
    return QTransform(box.width() / view_->x, 0, 0, box.height() / view_->y, box.x(), box.y()).map(path);
}

QRectF ArtLayer::Extent(const QRectF& box) const {
    // PaintPattern fills the upright box only, so neither rotation nor bleed counts.
    if (!pattern_.IsNull()) return box;
    if (!picture_) return Grown(Turn(box).map(Outline(box)).boundingRect(), stroke_ ? width_ / 2 : 0);
    const qreal scale = picture_->Stretches() ? 1 : box.width() / picture_->NaturalSize().x;
    return Turn(box).mapRect(Grown(box, picture_->Bleed() * scale));
}

float ArtLayer::Bleed(Vec2 spriteSize) const {
    // Clipping paints only where something is painted already, and erasing adds nothing, so
    // neither can widen the sprite.
    if (Composites()) return 0;
    QRectF extent = Grown(Extent(Box(spriteSize)), blur_);
    if (shadow_) extent |= Grown(extent, shadow_->blur).translated(ToQt(shadow_->Offset()));
    const qreal most =
        std::max({-extent.left(), -extent.top(), extent.right() - spriteSize.x, extent.bottom() - spriteSize.y});
    // The threshold keeps rounding errors from costing a whole unit. A box that fills the sprite,
    // with a shadow of blur 8 and its default offset of 4 downwards, reaches 12 below and gives
    // 12.
    return most > 0.01 ? std::ceil(most) : 0;
}

void ArtLayer::Paint(QPainter& painter, Vec2 spriteSize) const {
    const QRectF box = Box(spriteSize);
    if (box.isEmpty()) return;
    painter.save();
    painter.setOpacity(painter.opacity() * opacity_);
    if (clip_) painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // Set after clipping, so erasing wins when a layer asks for both.
    if (erase_) painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    if (shadow_) PaintBlurred(painter, box, shadow_->blur, &*shadow_);
    blur_ > 0 ? PaintBlurred(painter, box, blur_, nullptr) : PaintContent(painter, box);
    painter.restore();
}

void ArtLayer::Ready() const {
    if (picture_) picture_->Ready();
}

void ArtLayer::PaintContent(QPainter& painter, const QRectF& box) const {
    // Before the turn is applied, so a pattern stays upright within its layer.
    if (!pattern_.IsNull()) return PaintPattern(painter, box);
    painter.setTransform(Turn(box), true);
    if (picture_) return PaintPicture(painter, box);

    const QPainterPath outline = Outline(box);
    // The margin gives a flat outline, such as a level line, some height; otherwise the brush's
    // transform would squash its gradient to nothing.
    const QRectF bounds = Grown(outline.boundingRect(), 0.01);
    const auto stroke = [&](float width) {
        if (stroke_)
            painter.strokePath(outline,
                               QPen(stroke_->BrushFor(bounds), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    // A letter's stroke goes behind it, where it does not eat into the shape.
    if (!text_.empty()) stroke(width_);
    if (fill_) painter.fillPath(outline, fill_->BrushFor(bounds));
    if (text_.empty()) stroke(width_);
}

void ArtLayer::PaintPicture(QPainter& painter, const QRectF& box) const {
    const Vec2 size = picture_->Stretches() ? Vec2{float(box.width()), float(box.height())} : picture_->NaturalSize();
    painter.translate(box.topLeft());
    // The picture may paint straight to the target only if nothing applies to it as a whole. With
    // opacity, its overlapping parts would show through each other, and a composition mode would
    // act on each part in turn, so those cases flatten it into an image first.
    if (tint_ == Color::White() && opacity_ == 1 && !Composites()) {
        painter.scale(box.width() / size.x, box.height() / size.y);
        return picture_->Paint(painter, size, {});
    }
    const QSize pixels = (box.size() * ScaleOf(painter)).toSize().expandedTo({1, 1});
    const QSize margin = Pixels::MarginFor(*picture_, size, pixels);
    QImage image = Pixels::Rasterise(*picture_, size, pixels, margin);
    Pixels::Tint(image, {tint_});
    painter.setOpacity(painter.opacity() * tint_.a);
    // One image pixel now covers its share of the box. The margin is drawn at negative positions,
    // which puts the picture itself exactly on the box and its bleed around it.
    painter.scale(box.width() / pixels.width(), box.height() / pixels.height());
    painter.drawImage(-margin.width(), -margin.height(), image);
}

void ArtLayer::PaintPattern(QPainter& painter, const QRectF& box) const {
    const Vec2 size = picture_->NaturalSize();
    const QSize pixels = (QSizeF(size.x, size.y) * ScaleOf(painter)).toSize().expandedTo({1, 1});
    QImage tile = Pixels::Rasterise(*picture_, size, pixels, {0, 0});
    Pixels::Tint(tile, {tint_});
    const QRectF area = painter.transform().mapRect(box);
    // The tile was made at its size on the target, so it is laid down there pixel for pixel, from
    // a whole pixel at the centre of the area. Paint restores the transform.
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * tint_.a);
    painter.setBrushOrigin(area.center().toPoint());
    painter.fillRect(area, QBrush(tile));
}

void ArtLayer::PaintBlurred(QPainter& painter, const QRectF& box, float blur, const ArtShadow* shadow) const {
    // A blur of 16 units gives 4 / 16, so the layer is drawn at a quarter pixel per unit and
    // blurred by a radius of one pixel. A small blur is capped at the painter's own scale.
    const qreal scale = std::min<qreal>(kBlurReach / std::max(blur, 0.01f), ScaleOf(painter));
    const QRectF extent = Grown(Extent(box), kBlurReach / scale);
    QImage image = Pixels::Blank((extent.size() * scale).toSize() + QSize(1, 1));
    QPainter small(&image);
    small.setRenderHints(painter.renderHints());
    small.scale(scale, scale);
    small.translate(-extent.topLeft());
    PaintContent(small, box);
    if (shadow) {
        // PaintContent may leave transform and opacity changed. SourceIn then replaces every
        // colour with the shadow's and keeps the coverage.
        small.resetTransform();
        small.setOpacity(1);
        small.setCompositionMode(QPainter::CompositionMode_SourceIn);
        small.fillRect(image.rect(), ToQt(shadow->color));
    }
    small.end();
    if (blur > 0) Pixels::Blur(image, kBlurRadius);
    // The target size comes from the image, not from the extent, because the image was rounded up.
    // The shadow's offset is added outside the layer's own turn, so a rotated layer still casts
    // its shadow in the same direction.
    painter.drawImage(
        QRectF(extent.topLeft() + (shadow ? ToQt(shadow->Offset()) : QPointF()), QSizeF(image.size()) / scale), image);
}

}  // namespace Vantrel
