// One layer of a drawn sprite: a shape, pictogram, text or other sprite, with its place and paint.
// docs/art.md describes the fields. Private to the renderer.
#pragma once

#include <QBrush>
#include <QPainterPath>

#include "platform/base/fields.h"
#include "platform/render/picture.h"

namespace Vantrel {

/// Answers the picture of a sprite key, or fails with the key's place.
using PictureLookup = std::function<SharedPicture(const Data& key)>;

/// "24", "50%" or "100%-24": units, and a share of the sprite's side.
struct ArtLength {
    float share = 0, units = 0;

    [[nodiscard]] float Of(float side) const { return share * side + units; }
};
void ReadValue(const Data& data, ArtLength& length, const ReadContext&);

/// A colour, a list of colours from top to bottom, or `{linear: …}` or `{radial: …}`.
struct ArtPaint {
    std::vector<Color> linear, radial;
    std::vector<float> stops;
    float angle = 0;
    Vec2 center{0.5f, 0.5f};
    float radius = 0.5f;

    [[nodiscard]] QBrush BrushFor(const QRectF& box) const;
};
void ReadValue(const Data& data, ArtPaint& paint, const ReadContext&);

struct ArtShadow {
    float blur = 0;
    std::optional<Vec2> offset;
    Color color{0, 0, 0, 0.45f};

    void Describe(Fields& f) { f("blur", blur)("offset", offset)("color", color); }
    [[nodiscard]] Vec2 Offset() const { return offset.value_or(Vec2{0, blur / 2}); }
};

class ArtLayer {
public:
    ArtLayer(const Data& data, const PictureLookup& lookup);

    void Paint(QPainter& painter, Vec2 spriteSize) const;
    /// Readies the picture that it paints, if any.
    void Ready() const;
    /// How far the layer reaches outside the sprite, in units.
    [[nodiscard]] float Bleed(Vec2 spriteSize) const;
    /// Whether it works on what is painted already, so that its sprite needs a surface of its own.
    [[nodiscard]] bool Composites() const { return clip_ || erase_; }

private:
    void Describe(Fields& f);
    void ReadContent(const Data& data, const PictureLookup& lookup);

    [[nodiscard]] QRectF Box(Vec2 spriteSize) const;
    [[nodiscard]] QTransform Turn(const QRectF& box) const;
    [[nodiscard]] QPainterPath Outline(const QRectF& box) const;
    [[nodiscard]] QRectF Extent(const QRectF& box) const;
    void PaintContent(QPainter& painter, const QRectF& box) const;
    void PaintPicture(QPainter& painter, const QRectF& box) const;
    void PaintPattern(QPainter& painter, const QRectF& box) const;
    void PaintBlurred(QPainter& painter, const QRectF& box, float blur, const ArtShadow* shadow) const;

    std::vector<float> rect_;
    std::optional<float> circle_;
    int star_ = 0, polygon_ = 0, rays_ = 0;
    float inner_ = 0.5f;
    Data pathText_, sprite_, pattern_;
    std::optional<Vec2> view_;
    std::string emoji_, text_;
    float fontSize_ = 0;
    int weight_ = 900;

    std::vector<ArtLength> box_, at_, size_;
    std::vector<float> inset_;
    float rotate_ = 0;
    bool flip_ = false;

    std::optional<ArtPaint> fill_, stroke_;
    float width_ = 3, opacity_ = 1, blur_ = 0;
    std::optional<ArtShadow> shadow_;
    Color tint_;
    bool clip_ = false, erase_ = false;

    QPainterPath path_;
    SharedPicture picture_;
};

}  // namespace Vantrel
