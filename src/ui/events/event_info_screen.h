// The information pages of an event: each page a picture with a title and a message, all named by texts, and a next
// button whose taps walk through the pages and close the screen after the last. Every event's info screen keeps an
// `EventInfoPages` and says which texts name its pages.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

/// The pages of one info screen: "[Item]" pages in "[Content]" and "[Dot]" dots in "[Dots Content]", made anew at each
/// `Build`. Taps are counted; `Next` says when the count has reached the number of pages, so that a screen without
/// pages closes at the first tap instead of never.
class EventInfoPages {
public:
    /// The texts "<stem>1" to "<stem><count>" that name a picture of `library`; a page's title and message are the
    /// texts of its key + ".title" and + ".message".
    void Build(const UIToolKit::ViewController& view, const std::string& stem, int count, const std::string& library);
    /// Counts a tap and turns the page view; true when the screen is to close.
    [[nodiscard]] bool Next(const UIToolKit::ViewController& view);

    [[nodiscard]] int CurrentPage() const { return currentPage_; }
    [[nodiscard]] int PageCount() const { return static_cast<int>(pages_.size()); }

private:
    std::vector<Ref<Node>> pages_, dots_;
    int currentPage_ = 0;
};

/// A screen of rules pages: "[Next Btn]" turns them and closes the screen after the last, "[Close Btn]" closes it, and
/// closing calls the option record's `onClose`. Each screen builds its own pages in `Redraw`.
template <class Self, class OptionRecord>
class InfoPagesScreen : public Screen<Self, OptionRecord> {
public:
    [[nodiscard]] const EventInfoPages& Pages() const { return pages_; }
    void Next() {
        if (pages_.Next(*this)) this->Close();
    }

protected:
    void Bind() override {
        this->BindClick("[Next Btn]", [this] { Next(); });
        this->BindClick("[Close Btn]", [this] { this->Close(); });
    }
    void OnScreenClosing() override { this->option_.onClose(); }

    EventInfoPages pages_;
};

struct TournamentInfoScreenOption {
    std::string libraryName;
    Callback<> onClose;
    std::string eventID;
    std::string tournamentTag;

    void Describe(Fields& f) {
        f("libraryName", libraryName)("onClose", onClose)("eventID", eventID)("tournamentTag", tournamentTag);
    }
};

/// Up to four pages, "<eventID>.<tournamentTag>.image1" to "…image4".
class TournamentInfoScreenController final
    : public InfoPagesScreen<TournamentInfoScreenController, TournamentInfoScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Info Popup"};
    static constexpr int kMaxPages = 4;

private:
    void Redraw() override;
};

}  // namespace Vantrel::Kestova::UI
