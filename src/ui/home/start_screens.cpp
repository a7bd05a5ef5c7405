/*
 * Fills the start-up screens from their option records and turns clicks into the callbacks held
 * there. The splash keeps its state in fields that a routine and the setters change, while the
 * slow update paints them. The name screen reads its input field anew at every slow update and
 * again on submit. The language screen is driven by one table, whose row index links toggle, code
 * and texts.
 */
#include "ui/home/start_screens.h"

#include <array>

#include "client/game_client.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/net/url.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_input.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/home/dialog_screens.h"

namespace Vantrel::Kestova::UI {
namespace {

struct LanguageChoice {
    std::string_view toggle, code, suffix;
    // When false, `Bind` passes over the row if the layout lacks its toggle.
    bool required;
};

// The order is fixed by the header: `OnEnglishClick` picks row 0 and `OnIndonClick` row 4, so a
// new language goes at the end. Row 0 must also match the initial `selected_`, "loc_en".
constexpr std::array<LanguageChoice, 5> kLanguageChoices{{
    {"[ENG Toggle]", "loc_en", "en", true},
    {"[CHS Toggle]", "loc_cn", "cn", true},
    {"[CHT Toggle]", "loc_tw", "tw", true},
    {"[TH Toggle]", "loc_th", "th", false},
    {"[ID Toggle]", "loc_id", "id", false},
}};

}  // namespace

// The splash screen

void SplashScreenController::SetMessage(std::string message, bool forceUpdate) {
    option_.message = std::move(message);
    if (forceUpdate) UpdateMessageLabel();
}

void SplashScreenController::SetSlider(bool show, float percentage, bool forceUpdate) {
    option_.showSlider = show;
    option_.sliderPercentage = percentage;
    if (forceUpdate) UpdateSlider();
}

// Dots are added to a copy, never to the option's message: "Loading" with a `dotCount_` of 2 shows
// "Loading..", and the next paint starts from "Loading" again.
void SplashScreenController::UpdateMessageLabel() {
    if (option_.message.empty()) {
        SetText(Item("[Text]"), "");
        return;
    }
    sb_.clear();
    sb_ += option_.message;
    sb_.append(static_cast<size_t>(dotCount_), '.');
    SetText(Item("[Text]"), sb_);
}

void SplashScreenController::UpdateSlider() {
    const Ref<Node> node = Item("[Slider]");
    if (!node) return;
    node->SetActive(option_.showSlider);
    // `slider_` is found in `Bind`; a value set earlier stays in the option and is painted by a
    // later slow update.
    if (slider_) slider_->SetValue(option_.sliderPercentage);
}

void SplashScreenController::Bind() {
    if (const Ref<Node> node = Item("[Slider]")) slider_ = node->GetComponent<Slider>();
    StartRoutine(AnimateDots());
}

void SplashScreenController::Redraw() {
    UpdateMessageLabel();
    SetText(Item("[Version]"), Device::Facts().version);
}

void SplashScreenController::SlowUpdate() {
    UpdateMessageLabel();
    UpdateSlider();
}

Routine SplashScreenController::AnimateDots() {
    for (;;) {
        // Runs 0, 1, 2, 3 and back to 0, so a full round takes four waits of 0.8 seconds, 3.2 in
        // all. Only the count changes here; `SlowUpdate` brings it to the label.
        dotCount_ = dotCount_ + 1 > kMostDots ? 0 : dotCount_ + 1;
        co_await RealSeconds(kDotSeconds);
    }
}

// The login screen

std::string LoginScreenController::SupportMailLink() {
    // A plus sign in a mailto subject is shown as it stands, not as a space, so any that the
    // encoding leaves for spaces become "%20".
    const std::string subject =
        Strings::Replace(PercentEncode(fmt::format("Support Requested - (Device Model: {}, Version: v{})",
                                                   Device::Facts().model, Device::Facts().version)),
                         "+", "%20");
    return "mailto:" + Settings::Text("support.email") + "?subject=" + subject;
}

void LoginScreenController::Bind() {
    BindClick("[Fb Login Btn]", &LoginScreenController::FbLoginBtnClicked);
    BindClick("[Google Login Btn]", &LoginScreenController::GoogleLoginBtnClicked);
    BindClick("[Apple Login Btn]", &LoginScreenController::AppleLoginBtnClicked);
    BindClick("[Guest Login Btn]", &LoginScreenController::GuestLoginBtnClicked);
    BindClick("[FB Messenger Btn]", [] {
        // Settings are read at the click, not at binding, so a value that arrives in between is
        // used.
        const std::string chat = Settings::Text("support.chatLink");
        OpenLinkOrOfferAddress(chat, chat);
    });
    BindClick("[Gmail Btn]", [] { OpenLinkOrOfferAddress(SupportMailLink(), Settings::Text("support.email")); });
    SetActive(Item("[Apple Login Btn]"), false);
}

// The guest name screen

void RegisterScreenController::Initialize(const RegisterScreenOption& option) {
    Screen::Initialize(option);
    // Until this has run the field is null: a submit does nothing and `SlowUpdate` treats the text
    // as empty.
    inputField_ = Item<TextInput>("[Input Field]");
    if (inputField_) inputField_->SetCharacterLimit(kNameLimit);
}

void RegisterScreenController::SubmitBtnClicked() {
    if (!inputField_) return;
    const std::string text = inputField_->GetText();
    // The same check on the same text as in `SlowUpdate`, so a click is accepted exactly when the
    // check icon would be shown for that text.
    if (text.empty() || !GameClient::ValidateNewName(text).result) return;
    option_.onSubmit(Strings::Trim(text));
}

void RegisterScreenController::Bind() {
    BindClick("[Submit Btn]", &RegisterScreenController::SubmitBtnClicked);
    BindClick("[Cancel Btn]", [this] { Close(); });
}

void RegisterScreenController::SlowUpdate() {
    const std::string text = inputField_ ? inputField_->GetText() : "";
    // Empty text is not validated. Both icons are then off, so an untouched field shows neither
    // approval nor error.
    const auto check = text.empty() ? GameClient::PlayerValidationResult{} : GameClient::ValidateNewName(text);
    SetActive(Item("[Feedback Icon Check]"), !text.empty() && check.result);
    SetActive(Item("[Feedback Icon Error]"), !text.empty() && !check.result);
    SetText(Item("[Error Prompt Label]"), check.reason);
}

// The language selection

void LanguageSelectionScreenController::OnConfirmClick() {
    // The callback runs before the screen closes. If no toggle has reported, it gets the initial
    // "loc_en".
    option_.onLanguageSelected(selected_);
    Close();
}

void LanguageSelectionScreenController::SetLanguageViewItemsVisible(std::string_view suffix, bool visible) {
    // The suffix completes the item name: "th" gives "[Confirm th]" and "[Header th]". Items that
    // the layout lacks are passed over.
    for (const char* kind : {"[Confirm ", "[Header "}) {
        if (const Ref<Node> item = Item(fmt::format("{}{}]", kind, suffix))) item->SetActive(visible);
    }
}

void LanguageSelectionScreenController::Bind() {
    for (size_t i = 0; i < kLanguageChoices.size(); ++i) {
        const LanguageChoice& choice = kLanguageChoices[i];
        const Ref<Node> toggle = Item(choice.toggle);
        if (!toggle && !choice.required) continue;
        OnToggle(toggle, this, [this, i](bool on) { Pick(i, on); });
    }
    BindClick("[Confirm Btn]", &LanguageSelectionScreenController::OnConfirmClick);
    // Starts at 1 to leave the English texts visible, which fits the initial selection.
    for (size_t i = 1; i < kLanguageChoices.size(); ++i) SetLanguageViewItemsVisible(kLanguageChoices[i].suffix, false);
}

void LanguageSelectionScreenController::Pick(size_t language, bool on) {
    selected_ = kLanguageChoices[language].code;
    // Touches the texts of this language alone; those of another are hidden by a call for that
    // language with `on` false.
    SetLanguageViewItemsVisible(kLanguageChoices[language].suffix, on);
}

// The tiles-or-cards prompt

void TilesOrCardsPromptScreenController::ConfirmBtnClicked() {
    option_.onConfirm();
    Close();
}

}  // namespace Vantrel::Kestova::UI
