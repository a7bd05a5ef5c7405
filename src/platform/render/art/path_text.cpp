/*
 * Parses path notation into a QPainterPath in one pass. Read picks the command, or repeats the
 * last one when more numbers follow, and Apply takes that command's numbers off the front of
 * `rest_` through Number. The order in which Apply reads them is therefore the order in the text.
 * Anything unreadable ends in the data's Fail.
 */
#include "platform/render/art/path_text.h"

#include <fmt/core.h>

#include <QLineF>
#include <QTransform>
#include <cctype>
#include <charconv>

namespace Vantrel {
namespace {

class PathReader {
public:
    // `rest_` is a view into the data's text, so the data must outlive the reader.
    explicit PathReader(const Data& data) : data_(data), rest_(data.Text()) {}

    QPainterPath Read() {
        for (char command = 0; SkipBlanks();) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                command = rest_.front();
                rest_.remove_prefix(1);
            } else if (command == 'M' || command == 'm') {
                // Further pairs after a move are lines: "M 0 0 10 0 10 10" moves once and draws
                // two lines.
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                // Z takes no numbers, so repeating it would never use them up and the loop would
                // not end.
                data_.Fail("a path has numbers after Z");
            }
            Apply(command);
        }
        return path_;
    }

private:
    void Apply(char command) {
        const QPointF from = path_.currentPosition();
        const QPointF base = std::islower(command) ? from : QPointF();
        // Only C and S set the pull, and every command clears it, so an S after anything else
        // starts with its control at the current point. After a curve that ends at (10, 0) with
        // its second control at (8, 4), the mirrored control is (12, -4).
        const QPointF mirrored = from + std::exchange(lastPull_, {});
        // Braces guarantee that x is read before y; parentheses would leave the order open.
        const auto point = [&] { return base + QPointF{Number(), Number()}; };
        switch (std::toupper(command)) {
            case 'M': return path_.moveTo(point());
            case 'L': return path_.lineTo(point());
            case 'H': return path_.lineTo(base.x() + Number(), from.y());
            case 'V': return path_.lineTo(from.x(), base.y() + Number());
            case 'Z': return path_.closeSubpath();
            case 'Q': {
                const QPointF control = point();
                return path_.quadTo(control, point());
            }
            case 'C':
            case 'S': {
                const QPointF first = std::toupper(command) == 'C' ? point() : mirrored;
                const QPointF second = point(), to = point();
                lastPull_ = to - second;
                return path_.cubicTo(first, second, to);
            }
            case 'A': {
                const QSizeF radii{Number(), Number()};
                const double turn = Number();
                const bool large = Number() != 0, clockwise = Number() != 0;
                return Arc(radii, turn, large, clockwise, point());
            }
            default: data_.Fail(fmt::format("unknown path command '{}'", command ? command : '?'));
        }
    }

    /// Works where the ellipse is a circle of radius 1.
    void Arc(QSizeF radii, double turn, bool large, bool clockwise, QPointF to) {
        // An ellipse without area becomes a straight line, and equal ends would divide by a chord
        // of length 0 below.
        if (radii.isEmpty() || to == path_.currentPosition()) return path_.lineTo(to);
        const QTransform fromCircle = QTransform().rotate(turn).scale(radii.width(), radii.height());
        const QLineF chord = fromCircle.inverted().map(QLineF(path_.currentPosition(), to));
        // Ends too far apart for the circle enlarge it until it just reaches: a half chord of 1.5
        // gives radius 1.5, with the centre in the middle of the chord.
        const double half = chord.length() / 2, radius = std::max(1.0, half);
        // The centre lies this far from the middle of the chord: 0.8 for a half chord of 0.6. The
        // two flags choose the side.
        const double rise = std::sqrt(radius * radius - half * half) * (large == clockwise ? 1 : -1);
        const QPointF center = chord.center() + QPointF(chord.dy(), -chord.dx()) * rise / chord.length();
        const QLineF start(center, chord.p1());
        const double anticlockwise = start.angleTo(QLineF(center, chord.p2()));
        QPainterPath arc(chord.p1());
        // angleTo measures anticlockwise from 0 to 360. The clockwise way is the rest of the
        // circle, negative: 90 becomes -270.
        arc.arcTo(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius, start.angle(),
                  clockwise ? anticlockwise - 360 : anticlockwise);
        // connectPath continues the current subpath, where addPath would begin a new one and break
        // up the outline.
        path_.connectPath(fromCircle.map(arc));
    }

    bool SkipBlanks() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\n"), rest_.size()));
        return !rest_.empty();
    }

    double Number() {
        SkipBlanks();
        double number = 0;
        // Reading stops at the first character that cannot belong to the number, so "10-5" gives
        // 10 and then -5 without a blank between.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc()) data_.Fail(fmt::format("a path lacks a number at '{}'", rest_.substr(0, 12)));
        rest_.remove_prefix(end - rest_.data());
        return number;
    }

    const Data& data_;
    std::string_view rest_;
    QPainterPath path_;
    QPointF lastPull_;
};

}  // namespace

QPainterPath ParsePath(const Data& text) { return PathReader(text).Read(); }

}  // namespace Vantrel
