// The screens of the road from the first start to the main menu: splash, loading cover, sign-in choice, guest name,
// language and the tiles-or-cards prompt. None of them drives the flow; each reports through its option record.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel {
class Slider;
class TextInput;
}  // namespace Vantrel

namespace Vantrel::Kestova::UI {

struct SplashScreenOption {
    /// Empty shows no text, and no dots either.
    std::string message;
    bool showSlider = false;
    float sliderPercentage = 0;

    void Describe(Fields& f) { f("message", message)("showSlider", showSlider); }
};

/// A message with moving dots, an optional progress slider and the version, while the start-up graph works.
class SplashScreenController final : public Screen<SplashScreenController, SplashScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Splash Screen", ScreenTransition::None};
    static constexpr double kDotSeconds = 0.8;
    static constexpr int kMostDots = 3;

    /// Without `forceUpdate` the label follows at the next slow update.
    void SetMessage(std::string message, bool forceUpdate);
    void SetSlider(bool show, float percentage, bool forceUpdate);
    void UpdateMessageLabel();
    void UpdateSlider();

    [[nodiscard]] const SplashScreenOption& CurrentOption() const { return option_; }
    [[nodiscard]] int DotCount() const { return dotCount_; }

private:
    void Bind() override;
    /// The message and the version; the slider waits for the slow update.
    void Redraw() override;
    void SlowUpdate() override;
    Routine AnimateDots();

    int dotCount_ = 0;
    Ref<Slider> slider_;
    std::string sb_;
};

/// A plain cover for the graph to show while it works.
class LoadingScreenController final : public Screen<LoadingScreenController> {
public:
    static constexpr ScreenSpec kSpec{"Loading Screen", ScreenTransition::Fade, Reopen::OptionOnly, 0.25f};
};

struct LoginScreenOption {
    Callback<> fbLoginSelected, googleLoginSelected, appleLoginSelected, guestLoginSelected;

    void Describe(Fields& f) {
        f("fbLoginSelected", fbLoginSelected)("googleLoginSelected", googleLoginSelected);
        f("appleLoginSelected", appleLoginSelected)("guestLoginSelected", guestLoginSelected);
    }
};

/// The sign-in choice, with links to support. A click never closes it.
class LoginScreenController final : public Screen<LoginScreenController, LoginScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Login Screen", ScreenTransition::Fade, Reopen::OptionOnly};

    void FbLoginBtnClicked() { option_.fbLoginSelected(); }
    void GoogleLoginBtnClicked() { option_.googleLoginSelected(); }
    void AppleLoginBtnClicked() { option_.appleLoginSelected(); }
    void GuestLoginBtnClicked() { option_.guestLoginSelected(); }

    /// "mailto:" the support address, with a subject that names the device and the version.
    [[nodiscard]] static std::string SupportMailLink();

private:
    void Bind() override;
};

struct RegisterScreenOption {
    /// With the name trimmed.
    Callback<const std::string&> onSubmit;
    Callback<> onClose;

    void Describe(Fields& f) { f("onSubmit", onSubmit, "username")("onClose", onClose); }
};

/// A guest chooses a name, checked while typing. Submitting does not close it.
class RegisterScreenController final : public Screen<RegisterScreenController, RegisterScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Guest Register Screen"};
    static constexpr int kNameLimit = 16;

    void Initialize(const RegisterScreenOption& option) override;
    void SubmitBtnClicked();

private:
    void Bind() override;
    void SlowUpdate() override;
    void OnScreenClosing() override { option_.onClose(); }

    Ref<TextInput> inputField_;
};

struct LanguageSelectionScreenOption {
    /// "loc_en", "loc_cn", "loc_tw", "loc_th" or "loc_id".
    Callback<const std::string&> onLanguageSelected;
};

/// Five languages, each with its header and confirm texts written in itself, so the player reads the one picked.
class LanguageSelectionScreenController final
    : public Screen<LanguageSelectionScreenController, LanguageSelectionScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Language Selection Screen", ScreenTransition::Fade, Reopen::OptionOnly};

    void OnEnglishClick(bool on) { Pick(0, on); }
    void OnChineseClick(bool on) { Pick(1, on); }
    void OnTraditionalChineseClick(bool on) { Pick(2, on); }
    void OnThaiClick(bool on) { Pick(3, on); }
    void OnIndonClick(bool on) { Pick(4, on); }
    void OnConfirmClick();

    void SetLanguageViewItemsVisible(std::string_view suffix, bool visible);
    void SetHeaderText(std::string text) { SetText(Item("[Header]"), std::move(text)); }
    void SetConfirmText(std::string text) { SetText(Item("[Confirm]"), std::move(text)); }

    [[nodiscard]] const std::string& Selected() const { return selected_; }

private:
    void Bind() override;
    void Pick(size_t language, bool on);

    std::string selected_ = "loc_en";
};

struct TilesOrCardsPromptScreenOption {
    Callback<> onConfirm;

    void Describe(Fields& f) { f("onConfirm", onConfirm); }
};

/// Confirms how pieces are drawn at the table. The choice itself is the layout's and the graph's.
class TilesOrCardsPromptScreenController final
    : public Screen<TilesOrCardsPromptScreenController, TilesOrCardsPromptScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Tiles Or Cards Prompt Screen", ScreenTransition::Zoom, Reopen::OptionOnly};

    void ConfirmBtnClicked();

private:
    void Bind() override { BindClick("[Confirm Btn]", &TilesOrCardsPromptScreenController::ConfirmBtnClicked); }
};

}  // namespace Vantrel::Kestova::UI
