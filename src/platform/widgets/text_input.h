// A field that the player types in.
#pragma once

#include "platform/widgets/selectable.h"

namespace Vantrel {

class Text;
struct InputEvent;

/// What may be typed. `Code` is letters and digits, in capitals.
NAMED_ENUM(InputContent, Any, Digits, Alphanumeric, Code);

/// It shows its text in `label` (by default the first text below it, other than the placeholder's), and `placeholder`
/// while it is empty. Layout key `input`.
class TextInput : public Selectable {
public:
    TextInput() { sinks_ = false; }

    /// Raised on a change only, whether the player or code made it.
    Signal<const std::string&> onValueChanged;
    /// The player pressed Enter.
    Signal<const std::string&> onSubmit;
    /// The field lost the focus, in whatever way.
    Signal<const std::string&> onEndEdit;

    [[nodiscard]] std::string GetText() const;
    /// Drops what could not be typed.
    void SetText(std::string_view text);
    /// In characters; 0 for none.
    [[nodiscard]] int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);

    [[nodiscard]] bool IsFocused() const;
    void Focus();
    void Unfocus();

    void Describe(Fields& f) override;
    bool OnPointerDown(const PointerEvent& event) override;
    void EndChildren(DrawList& list, const Inherited& inherited) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void HandleKey(const InputEvent& event);
    void HandleShortcut(const InputEvent& event);
    void Submit();

    /// Puts text in the place of a range, and the caret after it.
    void Replace(size_t begin, size_t end, std::string_view text);
    void Insert(std::string_view text);
    void MoveCaret(size_t position);
    [[nodiscard]] std::optional<char32_t> Accepted(char32_t character) const;
    void Show();

    Ref<Text> label_;
    Ref<Node> placeholder_;
    int limit_ = 0;
    InputContent content_ = InputContent::Any;
    bool multiline_ = false;
    bool focusAtStart_ = false;
    std::vector<MethodCall> changeCalls_, submitCalls_;

    std::u32string text_;
    /// What the input method has not committed yet; it shows at the caret.
    std::u32string composition_;
    size_t caret_ = 0;
    bool allSelected_ = false;
    /// A line longer than the field shows from this character on.
    size_t firstShown_ = 0;
    size_t caretByteInLabel_ = 0;
    double caretMovedAt_ = 0;
    bool caretLit_ = false;
    int64_t focusedInFrame_ = -1;
};

}  // namespace Vantrel
