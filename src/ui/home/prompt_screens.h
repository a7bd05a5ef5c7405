// The prompts that ask for a rating, then feedback or thanks; and the account deletion and rules pages.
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

/// The game's rules, which are the layout's content.
class RulesPageScreenController final : public Screen<RulesPageScreenController> {
public:
    /// A whole page: it covers the screen below at once and slides its content in, so no two titles show together.
    static constexpr ScreenSpec kSpec{"Rules Page Screen", ScreenTransition::SlideUp, Reopen::OptionOnly};

private:
    void Bind() override {
        BindClick("[Return Btn]", [this] { Close(); });
    }
};

}  // namespace Vantrel::Kestova::UI

struct AccountDeletionScreenOption {
    Vantrel::Callback<> onClose, onLogout;

    void Describe(Vantrel::Fields& f) { f("onClose", onClose)("onLogout", onLogout); }
};

/// How to have the account deleted, with a logout button. Logging out does not close it.
class AccountDeletionScreenController final
    : public Vantrel::Screen<AccountDeletionScreenController, AccountDeletionScreenOption> {
public:
    static constexpr Vantrel::ScreenSpec kSpec{"Account Deletion Screen"};

private:
    void Bind() override;
    void OnScreenClosing() override { option_.onClose(); }
};
