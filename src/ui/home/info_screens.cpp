/*
 * Runs three explaining screens, each of which places or switches nodes that its template already
 * holds. The info panel is placed once, when it is bound; the pages are switched by an index that
 * `Next` advances; the hand is moved at each update. For the pages and the hand, `Initialize` also
 * serves a screen that is already started, and before that it only stores the option.
 */
#include "ui/home/info_screens.h"

#include "platform/render/display.h"
#include "platform/scene/input.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova::UI {

// ---- InfoPanelScreenController

void InfoPanelScreenController::Bind() {
    PlaceAtPointer();
    AddEventTrigger(GetNode(), PointerEventType::PointerClick, this, [this] { Close(); });
}

void InfoPanelScreenController::Redraw() {
    SetText(Item("[Title]"), Localizable::LocalizeOptional(option_.InfoTitleKey, {}, "Error"));
    SetText(Item("[Message]"), Localizable::LocalizeOptional(option_.InfoMsgKey, {}, "Info is missing!"));
}

void InfoPanelScreenController::PlaceAtPointer() {
    const Ref<Node> panel = Item(UIToolKit::kScreenContainer);
    if (!panel || !panel->Parent()) return;
    const Vec2 touch = Input::PointerPosition(), screen = Display::Size();
    // The pivot goes to the touch's side of the screen, so the panel extends the other way: on a
    // screen 1920 wide, a touch at x 1500 gives pivot 1 and the panel reaches left.
    panel->SetPivot({touch.x > screen.x / 2 ? 1.f : 0.f, touch.y > screen.y / 2 ? 1.f : 0.f});
    // The touch is turned into the parent's local plane and back into world space, which
    // `SetPosition` is given here. If the conversion yields nothing, the panel stays where it was.
    if (const auto local = Camera::Main().ScreenToLocal(touch, panel->Parent()->LocalToWorld())) {
        panel->SetPosition(panel->Parent()->TransformPoint(Vec3::From(*local, 0)));
    }
}

// ---- GenericInfoScreenController

void GenericInfoScreenController::Initialize(const Option& option) {
    option_ = option;
    if (!Started()) return;
    currentPage_ = 0;
    ShowPage();
}

void GenericInfoScreenController::Bind() {
    currentPage_ = 0;
    if (const Ref<Node> content = Item("[Content]")) {
        for (const Ref<Node>& page : content->Children()) {
            if (const auto picture = page->GetComponent<Image>()) picture->SetColor(Color::White());
        }
    }
    BindClick("[Next Btn]", &GenericInfoScreenController::Next);
    ShowPage();
}

void GenericInfoScreenController::Next() {
    ++currentPage_;
    const Ref<Node> content = Item("[Content]");
    // The index has just passed the last page: with 3 pages, the third press makes it 3 and
    // closes, where `ShowPage` would hide them all.
    if (content && currentPage_ == content->ChildCount()) return Close();
    ShowPage();
}

void GenericInfoScreenController::ShowPage() {
    // One page at a time, the one that the presses have reached.
    const Ref<Node> content = Item("[Content]");
    if (!content) return;
    const auto pages = content->Children();
    for (size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(static_cast<int>(i) == currentPage_);
}

// ---- PointerScreenController

void PointerScreenController::Initialize(const Option& option) {
    option_ = option;
    if (!Started()) return;
    if (option_.referenceObject) {
        if (const auto outer = option_.referenceObject->GetComponentInParent<Canvas>(); outer && canvas) {
            // One above the node's canvas, so the hand is not drawn beneath what it points at.
            canvas->SetSortingOrder(outer->SortingOrder() + 1);
        }
    }
    Follow();
}

void PointerScreenController::OnUpdate() {
    Screen::OnUpdate();
    if (Started()) Follow();
}

void PointerScreenController::Follow() {
    const Ref<Node> hand = Item(UIToolKit::kScreenContainer);
    if (!hand) return;
    // Read again at each update, so the hand keeps up with a moving node. Without a node, the
    // offset alone is the position.
    const Vec3 target = option_.referenceObject ? option_.referenceObject->Position() : Vec3{};
    hand->SetPosition(target + option_.offset);
}

}  // namespace Vantrel::Kestova::UI
