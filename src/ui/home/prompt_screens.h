// The prompts that ask for a rating, then feedback or thanks.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

struct PromptRatingScreenOption {
    Callback<> onClose;
    Callback<int> onSubmit;

    void Describe(Fields& f) { f("onClose", onClose); }
};

/// Five stars to tap; rate stays locked until one is.
class PromptRatingScreenController final : public Screen<PromptRatingScreenController, PromptRatingScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Prompt Rating Screen"};
    static constexpr int MAXIMUM_STAR_COUNT = 5;
    static constexpr Color kLit{1, 1, 1, 1};
    static constexpr Color kUnlit{53 / 255.f, 53 / 255.f, 53 / 255.f, 1};

    void onStarClicked(int star);
    [[nodiscard]] int StarCount() const { return starCount_; }

private:
    void Bind() override;
    /// Every star goes out and rate locks; the count stays.
    void Redraw() override;
    void OnScreenClosing() override { option_.onClose(); }
    void LightStars(int lit);

    int starCount_ = 0;
};

struct PromptFeedbackScreenOption {
    Callback<> onClose;
    /// The text as typed.
    Callback<const std::string&> onSubmit;

    void Describe(Fields& f) { f("onClose", onClose)("onSubmit", onSubmit, "FsmFeedback"); }
};

class PromptFeedbackScreenController final : public Screen<PromptFeedbackScreenController, PromptFeedbackScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Prompt Feedback Screen"};

    void SubmitBtnClicked();

private:
    void Bind() override;
    void Redraw() override;
    /// Submit opens once the text holds more than white space.
    void SlowUpdate() override;
    void OnScreenClosing() override { option_.onClose(); }
    [[nodiscard]] std::string Typed() const;
};

struct PromptThankYouScreenOption {
    /// Already translated.
    std::string message;
    Callback<> onClose;

    void Describe(Fields& f) { f("onClose", onClose); }
};

class PromptThankYouScreenController final : public Screen<PromptThankYouScreenController, PromptThankYouScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Prompt Thank You Screen"};

private:
    void Bind() override {
        BindClick("[Close Btn]", [this] { Close(); });
    }
    void Redraw() override { SetText(Item("[Message]"), option_.message); }
    void OnScreenClosing() override { option_.onClose(); }
};

}  // namespace Vantrel::Kestova::UI
