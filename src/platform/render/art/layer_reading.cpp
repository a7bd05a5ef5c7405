/*
 * Builds an ArtLayer from its data. The constructor reads the fields that Describe binds, checks
 * how many numbers the lists hold, and lets ReadContent prepare the path or picture, which depends
 * on fields already read. The ReadValue overloads parse lengths and paints on the way. Painting
 * indexes these lists without checks of its own, so wrong counts have to fail here.
 */
#include <fmt/core.h>

#include <QFontMetricsF>
#include <cctype>

#include "platform/render/art/layer.h"
#include "platform/render/art/path_text.h"
#include "platform/render/art/pictures.h"
#include "platform/render/paint/fonts.h"

namespace Vantrel {
namespace {

/// `[gold, 0.5]` is a colour with an opacity; `[gold, red]` is a gradient.
bool IsOneColor(const Data& data) {
    if (!data.IsList()) return true;
    const auto& items = data.Items();
    // The second item decides by its first character: a digit means an opacity, anything else a
    // second colour.
    return items.size() == 2 && items[1].IsScalar() && std::isdigit(static_cast<unsigned char>(items[1].Text()[0]));
}

/// The outline of a text at the shaping size, centred on its capitals.
QPainterPath Lettering(const std::string& text, int weight) {
    const QFont font = Fonts::ForText({}, weight);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The baseline lies half a capital's height below zero, so capitals reach equally far up and
    // down. The shift afterwards centres the text sideways; Outline relies on both when it scales
    // around the origin.
    path.addText(0, QFontMetricsF(font).capHeight() / 2, font, QString::fromStdString(text));
    return path.translated(-path.boundingRect().center().x(), 0);
}

void RequireCount(const Data& layer, std::string_view field, size_t count, std::initializer_list<size_t> allowed) {
    // A count of 0 means that the field is not given, and passes.
    if (count > 0 && std::find(allowed.begin(), allowed.end(), count) == allowed.end())
        layer[field].Fail(fmt::format("'{}' cannot take {} numbers", field, count));
}

}  // namespace

void ReadValue(const Data& data, ArtLength& length, const ReadContext&) {
    const std::string& text = data.Text();
    const size_t percent = text.find('%');
    const auto number = [&](std::string part) {
        return part.empty() ? 0 : ReadAs<float>(Data(part.starts_with('+') ? part.substr(1) : part, data));
    };
    // "100%-24" becomes a share of 1 and -24 units; in "50%+8" the plus is dropped before the
    // number is read. Nothing behind the percent sign counts as 0 units.
    length = percent == text.npos ? ArtLength{0, ReadAs<float>(data)}
                                  : ArtLength{number(text.substr(0, percent)) / 100, number(text.substr(percent + 1))};
}

void ReadValue(const Data& data, ArtPaint& paint, const ReadContext&) {
    if (data.IsMap()) {
        Fields fields;
        fields("linear", paint.linear)("radial", paint.radial)("stops", paint.stops)("angle", paint.angle);
        fields("center", paint.center)("radius", paint.radius).Read(data);
    } else {
        paint.linear = IsOneColor(data) ? std::vector{ReadAs<Color>(data)} : ReadAs<std::vector<Color>>(data);
    }
    // Equal means both empty or both filled. Refusing both leaves BrushFor exactly one list, with
    // at least one colour in it.
    if (paint.linear.empty() == paint.radial.empty()) data.Fail("a paint needs either 'linear' or 'radial' colours");
    if (!paint.stops.empty() && paint.stops.size() != paint.linear.size() + paint.radial.size())
        data.Fail("a gradient needs one stop for each colour");
}

ArtLayer::ArtLayer(const Data& data, const PictureLookup& lookup) {
    Fields fields;
    Describe(fields);
    fields.Read(data);
    RequireCount(data, "rect", rect_.size(), {1, 4});
    RequireCount(data, "box", box_.size(), {4});
    RequireCount(data, "at", at_.size(), {2});
    RequireCount(data, "size", size_.size(), {1, 2});
    RequireCount(data, "inset", inset_.size(), {1, 2, 4});
    ReadContent(data, lookup);
    // A layer with only a stroke stays unfilled; white is for layers that name no paint at all.
    if (!fill_ && !stroke_) fill_ = ArtPaint{{Color::White()}};
}

void ArtLayer::Describe(Fields& f) {
    f("sprite", sprite_)("rect", rect_)("circle", circle_)("star", star_)("polygon", polygon_)("rays", rays_);
    f("inner", inner_)("path", pathText_)("view", view_)("pattern", pattern_)("emoji", emoji_);
    f("text", text_)("fontSize", fontSize_)("weight", weight_);
    f("box", box_)("at", at_)("size", size_)("inset", inset_)("rotate", rotate_)("flip", flip_);
    f("fill", fill_)("stroke", stroke_)("width", width_)("opacity", opacity_)("blur", blur_)("shadow", shadow_);
    f("tint", tint_)("clip", clip_)("erase", erase_);
}

void ArtLayer::ReadContent(const Data& data, const PictureLookup& lookup) {
    // The first of path, text, emoji and sprite or pattern that is given gets prepared. The other
    // shapes need no preparation, as Outline makes them from their numbers, so here they only have
    // to be large enough to draw: a star from 2 points, a polygon from 3.
    if (!pathText_.IsNull()) {
        path_ = ParsePath(pathText_);
    } else if (!text_.empty()) {
        path_ = Lettering(text_, weight_);
    } else if (!emoji_.empty()) {
        picture_ = Pictures::Pictogram(emoji_);
    } else if (!sprite_.IsNull() || !pattern_.IsNull()) {
        picture_ = lookup(sprite_.IsNull() ? pattern_ : sprite_);
    } else if (rect_.empty() && !circle_ && star_ < 2 && polygon_ < 3 && rays_ < 1) {
        data.Fail("a layer needs one of: rect, circle, star, polygon, rays, path, text, emoji, sprite, pattern");
    }
}

}  // namespace Vantrel
