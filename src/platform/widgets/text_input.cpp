/*
 * Edits a text of code points from the key, text and composition events that arrive while the
 * field holds the focus, which `focused` gives to one field at a time. Every edit goes through
 * Replace, which filters and limits it, moves the caret and reports a change. Each caret move ends
 * in Show, which hands the label the part of the text that fits, and EndChildren draws the caret
 * or the selection over that. Positions count characters of `text_`, but `caretByteInLabel_`
 * counts bytes of the label's UTF-8.
 */
#include "platform/widgets/text_input.h"

#include "platform/base/engine_local.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/device/device.h"
#include "platform/scene/input.h"
#include "platform/widgets/text.h"

namespace Vantrel {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 3;
constexpr Color kSelectionColor{0.4f, 0.6f, 1, 0.35f};
/// Even a field without a limit has one, so that pasting a book does not stall the game.
constexpr size_t kLongestText = 4000;

EngineLocal<Ref<TextInput>> focused;

}  // namespace

void TextInput::Describe(Fields& f) {
    f("limit", limit_)("label", label_)("placeholder", placeholder_)("content", content_)("multiline", multiline_);
    f("focus", focusAtStart_)("onChange", changeCalls_)("onSubmit", submitCalls_);
    Selectable::Describe(f);
}

void TextInput::OnCreate() {
    for (const Ref<Text>& text : GetNode()->GetComponentsInChildren<Text>(true)) {
        if (!label_ && !(placeholder_ && text->GetNode()->IsWithin(*placeholder_))) label_ = text;
    }
    if (label_) {
        TextStyle style = label_->Style();
        // Typed text has to appear literally, so markup is off. A single line neither wraps nor
        // shrinks, because Show cuts it to the part that fits.
        style.rich = false;
        style.wrap = multiline_;
        style.overflow = TextOverflow::Allow;
        if (!multiline_) style.minSize = 0;
        label_->SetStyle(style);
    }
    Show();
}

void TextInput::OnStart() {
    if (focusAtStart_) Focus();
    Show();
}

void TextInput::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

std::string TextInput::GetText() const { return Utf8::Encode(text_); }
void TextInput::SetText(std::string_view text) { Replace(0, text_.size(), text); }

void TextInput::SetCharacterLimit(int limit) {
    limit_ = limit;
    // Cutting through Replace puts the caret at the cut and reports the change. A limit of 5 on 8
    // characters erases from 5 to 8.
    if (limit > 0 && text_.size() > limit) Replace(limit, text_.size(), {});
}

bool TextInput::IsFocused() const { return *focused == this; }

void TextInput::Focus() {
    // Noted even if the field already has the focus: OnUpdate takes a press in any other frame as
    // one outside the field and drops the focus.
    focusedInFrame_ = Time::Frame();
    if (IsFocused() || !ActiveAndEnabled()) return;
    // The former field goes first, since its Unfocus turns text input off and would otherwise undo
    // the call below.
    if (*focused) (*focused)->Unfocus();
    *focused = this;
    Input::SetTextWanted(true);
    MoveCaret(text_.size());
}

void TextInput::Unfocus() {
    if (!IsFocused()) return;
    *focused = nullptr;
    Input::SetTextWanted(false);
    composition_.clear();
    // A long line shows from its beginning again once the caret is back at 0.
    MoveCaret(0);
    onEndEdit.Raise(GetText());
}

bool TextInput::OnPointerDown(const PointerEvent& event) {
    if (IsUsable()) {
        size_t caret = text_.size();
        // While a composition is showing, the label holds characters that `text_` lacks, so an
        // index into it would not fit and the caret goes to the end.
        if (label_ && composition_.empty()) {
            const Vec2 point = PointerEvent::In(*label_->GetNode(), event.position) - label_->Box().Min();
            // IndexAt gives bytes, so the part before it is counted in characters. Byte 4 of "éab"
            // is 3 characters, and with `firstShown_` at 10 the caret goes to 13.
            caret = firstShown_ + Utf8::Length(label_->GetText().substr(0, label_->Shaped()->IndexAt(point)));
        }
        // The caret had to be found before this, since Focus can move it to the end and so change
        // what the label shows. MoveCaret then overrides that position.
        Focus();
        MoveCaret(caret);
    }
    return Selectable::OnPointerDown(event);
}

void TextInput::OnUpdate() {
    if (!IsFocused()) return;
    if (!Interactable() || (Input::PointerDown() && focusedInFrame_ != Time::Frame())) return Unfocus();
    for (const InputEvent& event : Input::Events()) {
        // Asked again for each event, since the one before may have submitted the text, or a
        // listener may have disabled the field.
        if (!IsFocused() || !IsUsable()) return;
        if (event.type == InputEvent::Type::KeyDown) {
            HandleKey(event);
        } else if (event.type == InputEvent::Type::Text) {
            composition_.clear();
            Insert(event.text);
        } else if (event.type == InputEvent::Type::Composition) {
            composition_ = Utf8::Decode(event.text);
            Show();
        }
    }
    // Lit in the first half of each period since the caret last moved, so it is visible right
    // after typing: lit at 0.3 seconds, dark at 0.7, lit again at 1.2.
    Change(caretLit_, std::fmod(Time::RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextInput::HandleKey(const InputEvent& event) {
    if (event.control) return HandleShortcut(event);
    // With everything selected the caret is at the end, so 0 as the start makes Backspace take the
    // whole text. Otherwise, with the caret at 3 of 5, Backspace erases 2 to 3 and Delete 3 to 4.
    // At the ends of the text the range is empty and nothing is reported.
    const size_t before = allSelected_ || caret_ == 0 ? 0 : caret_ - 1;
    const size_t after = allSelected_ ? text_.size() : std::min(caret_ + 1, text_.size());
    switch (event.key) {
        case Key::Backspace: return Replace(before, caret_, {});
        case Key::Delete: return Replace(allSelected_ ? 0 : caret_, after, {});
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(after);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(text_.size());
        case Key::Enter: return multiline_ ? Insert("\n") : Submit();
        case Key::Escape: return Unfocus();
        default: return;
    }
}

void TextInput::HandleShortcut(const InputEvent& event) {
    if (event.key == Key::A) {
        MoveCaret(text_.size());
        // Set after MoveCaret, which clears it. HandleKey and Insert rely on the caret being at
        // the end while this is true.
        allSelected_ = !text_.empty();
    } else if (event.key == Key::V) {
        Insert(Device::ClipboardText().value_or(""));
    } else if ((event.key == Key::C || event.key == Key::X) && allSelected_) {
        Device::SetClipboardText(GetText());
        if (event.key == Key::X) SetText({});
    }
}

void TextInput::Submit() {
    // The text is taken before the focus goes, so `onSubmit` gets what was entered even if a
    // listener of `onEndEdit`, which comes first, empties the field.
    const std::string text = GetText();
    Unfocus();
    Invoke(submitCalls_, text);
    onSubmit.Raise(text);
}

std::optional<char32_t> TextInput::Accepted(char32_t c) const {
    const bool digit = c >= '0' && c <= '9', lower = c >= 'a' && c <= 'z', upper = c >= 'A' && c <= 'Z';
    // Leaves out the control characters on both sides of the printable ASCII range. A newline is
    // one of them, so a multiline field admits it separately below.
    const bool printable = c >= ' ' && (c < 0x7f || c > 0x9f);
    const bool allowed = content_ == InputContent::Any      ? printable || (multiline_ && c == '\n')
                         : content_ == InputContent::Digits ? digit
                                                            : digit || lower || upper;
    if (!allowed) return std::nullopt;
    return content_ == InputContent::Code && lower ? c - 'a' + 'A' : c;
}

void TextInput::Insert(std::string_view text) { Replace(allSelected_ ? 0 : caret_, caret_, text); }

void TextInput::Replace(size_t begin, size_t end, std::string_view text) {
    const std::u32string former = text_;
    const size_t limit = limit_ > 0 ? static_cast<size_t>(limit_) : kLongestText;
    // Needs `begin` <= `end` <= the size of the text. Erasing first makes room under the limit: in
    // a full field, two replaced characters leave space for two new ones.
    text_.erase(begin, end - begin);
    for (const char32_t typed : Utf8::Decode(text)) {
        if (text_.size() >= limit) break;
        if (const std::optional<char32_t> character = Accepted(typed)) text_.insert(begin++, 1, *character);
    }
    MoveCaret(begin);
    // Comparing whole texts keeps quiet when a range is replaced by the same characters or when
    // nothing typed was accepted.
    if (text_ == former) return;
    const std::string changed = GetText();
    Invoke(changeCalls_, changed);
    onValueChanged.Raise(changed);
}

void TextInput::MoveCaret(size_t position) {
    caret_ = std::min(position, text_.size());
    allSelected_ = false;
    caretMovedAt_ = Time::RealNow();
    Show();
}

void TextInput::Show() {
    Node::MarkChanged();
    // The composition is merged into this copy only, so GetText and the limit do not count it,
    // though it does hide the placeholder.
    const std::u32string whole = std::u32string(text_).insert(caret_, composition_);
    if (placeholder_) placeholder_->SetActive(whole.empty());
    if (!label_) return;

    const size_t caret = caret_ + composition_.size();
    size_t first = 0, last = whole.size();
    const auto part = [&](size_t from, size_t to) { return Utf8::Encode(whole.substr(from, to - from)); };
    const auto fits = [&](size_t from, size_t to) {
        return TextLayout::Measure(part(from, to), label_->Style()).x <= label_->Box().width;
    };
    // Say four of ten equal characters fit, the caret is at 7 and the line showed from 5. The part
    // grows left to 5, then right to 9. The last loop uses room left over when the text after the
    // caret runs out.
    if (!multiline_ && !whole.empty() && label_->Box().width > 0 && !label_->Fits(Axis::X) && !fits(first, last)) {
        // As much as fits around the caret, starting where it did before if that is possible.
        first = last = caret;
        while (first > firstShown_ && fits(first - 1, last)) --first;
        while (last < whole.size() && fits(first, last + 1)) ++last;
        while (first > 0 && fits(first - 1, last)) --first;
    }
    firstShown_ = first;
    caretByteInLabel_ = part(first, caret).size();
    label_->SetText(part(first, last));
}

void TextInput::EndChildren(DrawList& list, const Inherited& inherited) {
    if (!IsFocused() || !label_ || !(caretLit_ || allSelected_)) return;
    const Matrix toWorld = inherited.Place(*label_->GetNode());
    const auto caretAt = [&](size_t byte) {
        const Rect line = label_->Shaped()->CaretRect(byte);
        const Vec2 corner = label_->Box().Min() + line.Min();
        return Rect{corner.x - kCaretWidth / 2, corner.y, kCaretWidth, line.height};
    };
    const Rect caret = caretAt(caretByteInLabel_);
    if (!allSelected_) return list.Add(nullptr, toWorld, caret, inherited.Tinted(label_->GetColor()));
    // The caret is at the end here, so on one line the area from byte 0 to it covers all that
    // shows. Several lines would not fit such a rectangle, so the whole box is marked.
    const Rect selection = multiline_ ? label_->Box() : Rect::Between(caretAt(0).Min(), caret.Max());
    list.Add(nullptr, toWorld, selection, inherited.Tinted(kSelectionColor));
}

}  // namespace Vantrel
