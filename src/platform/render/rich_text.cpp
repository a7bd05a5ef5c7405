/*
 * Walks a text once and cuts it into spans, opening a new one after each tag that it accepts.
 * Colours and sizes nest on stacks whose top applies to the text that follows, while bold and
 * italic are plain flags that do not nest. A tag that is refused stays in the text as written.
 */
#include "platform/render/rich_text.h"

#include <charconv>

#include "platform/render/theme.h"

namespace Vantrel {
namespace {

class RichParser {
public:
    explicit RichParser(float baseSize) : baseSize_(baseSize) {}

    std::vector<RichSpan> Parse(std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            const size_t end = text[i] == '<' ? text.find('>', i) : text.npos;
            // A refused tag adds only its '<' to the text and the scan goes on at the next
            // character, so a real tag that starts inside it is still found.
            if (end != text.npos && Apply(text.substr(i + 1, end - i - 1))) {
                i = end;
                spans_.push_back({{}, colors_.back(), bold_, italic_, scales_.back()});
            } else {
                spans_.back().text += text[i];
            }
        }
        return std::move(spans_);
    }

private:
    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) return PushColor(Unquoted(tag.substr(6)));
        if (tag.starts_with("size=")) return PushSize(Unquoted(tag.substr(5)));
        if (tag == "/color") {
            // The bottom entry, which stands for no colour, is never popped, so back() stays valid
            // after a stray closing tag.
            if (colors_.size() > 1) colors_.pop_back();
        } else if (tag == "/size") {
            if (scales_.size() > 1) scales_.pop_back();
        } else if (tag == "b" || tag == "/b") {
            bold_ = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic_ = tag == "i";
        } else if (tag == "br") {
            spans_.back().text += '\n';
        } else {
            return false;
        }
        return true;
    }

    bool PushColor(std::string_view name) {
        const auto color = name.starts_with('#') ? Color::FromHex(name) : Theme::FindColor(name);
        if (color) colors_.push_back(color);
        return color.has_value();
    }

    bool PushSize(std::string_view value) {
        float number = 0;
        std::from_chars(value.data(), value.data() + value.size(), number);
        // A value that does not start with a number leaves 0 and is refused here.
        if (!(number > 0)) return false;
        // With a base size of 32, 40 gives 1.25 and 150% gives 1.5, while 1000% is cut to 4.
        scales_.push_back(std::clamp(number / (value.ends_with('%') ? 100 : baseSize_), 0.25f, 4.f));
        return true;
    }

    static std::string_view Unquoted(std::string_view value) {
        return value.size() >= 2 && value.front() == '"' ? value.substr(1, value.size() - 2) : value;
    }

    float baseSize_;
    std::vector<RichSpan> spans_{1};
    std::vector<std::optional<Color>> colors_{std::optional<Color>()};
    std::vector<float> scales_{1.f};
    bool bold_ = false, italic_ = false;
};

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view text, float baseSize) { return RichParser(baseSize).Parse(text); }

}  // namespace Vantrel
