// Pages side by side, seen one at a time, with dots that show which.
#pragma once

#include "platform/content/layout.h"
#include "platform/widgets/scroll_view.h"

namespace Vantrel {

/// The pages are the content's active children; the view gives each its own size. The children of `dots` mark the
/// page: a toggle is switched, anything else is dimmed. With a `dot` template the view makes them itself. `previous`
/// and `next` are controls that are disabled at the first and at the last page. A layout can call `Next`, `Previous`
/// and `SetPage`. Layout key `pages`.
class PageView final : public ScrollView {
public:
    PageView();

    Signal<int> onPageChanged;

    [[nodiscard]] int Page() const { return page_; }
    [[nodiscard]] int PageCount() const { return static_cast<int>(Pages().size()); }
    /// Slides to a page, or to the nearest that there is.
    void SetPage(int page);
    void Next() override { SetPage(page_ + 1); }
    void Previous() override { SetPage(page_ - 1); }

    void Describe(Fields& f) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnScroll(const PointerEvent& event) override;

private:
    void OnUpdate() override;
    void Arrange(Axis axis, bool anew) override;
    void ShowEnds() override;
    [[nodiscard]] std::vector<Ref<Node>> Pages() const;
    void ShowDots();

    Ref<Node> dots_;
    Ref<Template> dot_;
    int page_ = 0;
    float pageWidth_ = 0;
    double wheelRestsUntil_ = 0;
    uint64_t dotsShownAt_ = 0;
};

}  // namespace Vantrel
