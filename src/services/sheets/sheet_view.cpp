/*
 * Shows a sheet as a screen and carries the player's choice back to it. Present builds the view
 * from the template for the sheet's kind and ties the two together: the sheet's closing signal
 * closes the view, and the view's end answers the sheet. While it is open, OnUpdate redraws the
 * progress from the seconds left.
 */
#include "services/sheets/sheet_view.h"

#include <fmt/core.h>

#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/render/display.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"

namespace Vantrel::Kestova {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kUnitsPerAdPoint = 2;
/// In the order of `AdPosition`.
constexpr Vec2 kBannerAnchors[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};

}  // namespace

void SheetView::Present(const Ref<Vendors::Sheet>& sheet) {
    const Vendors::SheetContent& content = sheet->Content();
    const auto view =
        Catalog::Get<Template>(fmt::format("{} Sheet", NameOf(content.kind)))->Instantiate()->GetComponent<SheetView>();
    // Set before anything else on the view, as Answer, ShowProgress and OnDestroy all work through
    // it.
    view->sheet_ = sheet;
    view->CloseOnEscape = true;
    sheet->closing.Add(view.Get(), &SheetView::CloseImmediately);
    if (view->subject_) SetText(view->subject_, content.subject);
    if (view->banner_) view->PlaceBanner(content);
}

void SheetView::Describe(Fields& f) {
    UIScreenController::Describe(f);
    f("modal", UseScreenStack)("subject", subject_)("banner", banner_);
    f("progress", progress_)("whileRunning", whileRunning_)("whenOver", whenOver_);
    f.Method("Accept", this, &SheetView::Accept);
}

void SheetView::OnUpdate() {
    UIScreenController::OnUpdate();
    if (sheet_ && progress_) ShowProgress();
}

void SheetView::OnDestroy() {
    // Posted, so that quitting the game is not taken for a refusal.
    Dispatcher::Post(sheet_, [sheet = sheet_] { sheet->Answer(false); });
    UIScreenController::OnDestroy();
}

Tween SheetView::GenerateOpenningSequence() {
    // Made transparent first, so that the fade starts from nothing.
    canvasGroup->SetAlpha(0);
    return Tweens::Fade(canvasGroup, 1.f, kFadeSeconds);
}

void SheetView::Answer(bool accepted) {
    if (sheet_) sheet_->Answer(accepted);
}

void SheetView::PlaceBanner(const Vendors::SheetContent& content) {
    // The position's number is the index, so it must lie between 0 and 6 and the table must follow
    // the enum.
    const Vec2 anchor = kBannerAnchors[static_cast<int>(content.bannerPosition)];
    const bool wholeWidth = content.bannerSize.type == Vendors::AdSizeType::SmartBanner;
    banner_->SetAnchors(anchor, anchor);
    // With the pivot equal to the anchor, the banner's own edge or corner meets that of the
    // screen: {0, 1} puts its top left corner in the top left.
    banner_->SetPivot(anchor);
    // A width of 320 points becomes 640 units; a smart banner spans the canvas instead. The height
    // stays as the layout has it.
    banner_->SetSizeDelta(
        {wholeWidth ? Display::CanvasSize().x : content.bannerSize.width * kUnitsPerAdPoint, banner_->SizeDelta().y});
}

void SheetView::ShowProgress() {
    const double left = sheet_->SecondsLeft();
    // With 30 seconds in all and 7.5 left the bar stands at 0.75. At zero or below it is full, and
    // the division is skipped.
    progress_->GetComponent<Image>()->SetFillAmount(left > 0 ? static_cast<float>(1 - left / sheet_->Content().seconds)
                                                             : 1);
    SetActive(whileRunning_, left > 0);
    SetActive(whenOver_, left <= 0);
}

}  // namespace Vantrel::Kestova
