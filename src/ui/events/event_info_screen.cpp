/*
 * Makes an event's pages from numbered texts and counts the taps that walk through them. `Build`
 * has to run before `Next`, since the number of pages really made decides which tap closes the
 * screen. It also resets the count, so a redraw starts again at the first page.
 */
#include "ui/events/event_info_screen.h"

#include <fmt/format.h>

#include "platform/widgets/image.h"
#include "platform/widgets/page_view.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova::UI {

void EventInfoPages::Build(const UIToolKit::ViewController& view, const std::string& stem, int count,
                           const std::string& library) {
    for (const Ref<Node>& node : pages_) {
        if (node) node->Destroy();
    }
    for (const Ref<Node>& node : dots_) {
        if (node) node->Destroy();
    }
    pages_.clear();
    dots_.clear();
    currentPage_ = 0;
    for (int number = 1; number <= count; ++number) {
        const std::string key = fmt::format("{}{}", stem, number);
        const std::string picture = Localizable::LocalizeOptional(key);
        // A number without a picture text is skipped and the search goes on: texts for 1, 2 and 4
        // make three pages.
        if (picture.empty()) continue;
        const Ref<Node> page = view.CreateFromTemplate("[Item]", "[Content]");
        if (!page) continue;
        pages_.push_back(page);
        if (const Ref<Node> dot = view.CreateFromTemplate("[Dot]", "[Dots Content]")) dots_.push_back(dot);
        SetText(page->FindDescendant("Title"), Localizable::Localize(key + ".title"));
        SetText(page->FindDescendant("Message"), Localizable::Localize(key + ".message"));
        const Ref<Node> named = page->FindDescendant("Picture");
        // A template without a "Picture" node shows the art on the page node itself.
        if (const Ref<Node> art = named ? named : page) {
            SetImageFromSpriteLibrary(art, library, picture);
            SetColor(art, Color::White());
        }
    }
    if (const Ref<PageView> pager = view.GetNode()->GetComponentInChildren<PageView>()) pager->SetPage(0);
}

bool EventInfoPages::Next(const UIToolKit::ViewController& view) {
    // With three pages the first two taps turn to pages 1 and 2, counted from 0. The third brings
    // the count to 3 and returns true without turning the view.
    ++currentPage_;
    if (currentPage_ >= PageCount()) return true;
    if (const Ref<PageView> pager = view.GetNode()->GetComponentInChildren<PageView>()) pager->SetPage(currentPage_);
    return false;
}

void TournamentInfoScreenController::Redraw() {
    pages_.Build(*this, fmt::format("{}.{}.image", option_.eventID, option_.tournamentTag), kMaxPages,
                 option_.libraryName);
}

}  // namespace Vantrel::Kestova::UI
