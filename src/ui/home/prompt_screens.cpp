/*
 * Collects a star rating or a typed text and hands it to the callback in the option record. Bind
 * wires the buttons once, while Redraw puts the controls back to their locked state.
 */
#include "ui/home/prompt_screens.h"

#include "platform/base/strings.h"
#include "platform/widgets/text_input.h"

namespace Vantrel::Kestova::UI {
namespace {

std::string StarName(int star) { return fmt::format("[Star {}]", star); }

}  // namespace

// Any star can be tapped again before rating; the last tap counts. Tapping 3 lights stars 1 to 3
// and puts out 4 and 5.
void PromptRatingScreenController::onStarClicked(int star) {
    starCount_ = star;
    LightStars(star);
    SetInteractable(Item("[Rate Btn]"), true);
}

void PromptRatingScreenController::Bind() {
    for (int star = 1; star <= MAXIMUM_STAR_COUNT; ++star) {
        AddEventTrigger(Item(StarName(star)), PointerEventType::PointerClick, this,
                        [this, star] { onStarClicked(star); });
    }
    BindClick("[Close Btn]", [this] { Close(); });
    // Rating reports the count but does not close the screen, unlike the feedback prompt's submit.
    BindClick("[Rate Btn]", [this] { option_.onSubmit(starCount_); });
}

void PromptRatingScreenController::Redraw() {
    LightStars(0);
    SetInteractable(Item("[Rate Btn]"), false);
}

void PromptRatingScreenController::LightStars(int lit) {
    for (int star = 1; star <= MAXIMUM_STAR_COUNT; ++star) SetColor(Item(StarName(star)), star <= lit ? kLit : kUnlit);
}

void PromptFeedbackScreenController::SubmitBtnClicked() {
    option_.onSubmit(Typed());
    Close();
}

void PromptFeedbackScreenController::Bind() {
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Submit Btn]", &PromptFeedbackScreenController::SubmitBtnClicked);
}

void PromptFeedbackScreenController::Redraw() { SetInteractable(Item("[Submit Btn]"), false); }

void PromptFeedbackScreenController::SlowUpdate() {
    // The text is polled, so the button follows deletions too: three spaces keep it locked.
    // Trimming serves this test only.
    SetInteractable(Item("[Submit Btn]"), !Strings::Trim(Typed()).empty());
}

std::string PromptFeedbackScreenController::Typed() const {
    const Ref<TextInput> input = Item<TextInput>("[User Input]");
    return input ? input->GetText() : "";
}

}  // namespace Vantrel::Kestova::UI
