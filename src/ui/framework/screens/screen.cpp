/*
 * Keeps at most one current instance for each kind of screen and decides whether an opening reuses
 * it or loads a new one. OpenKind numbers its loads so that CloseKind can call off those still
 * under way. OnCreate claims the kind's slot and OnDestroy gives it up, while the stock
 * transitions are chosen from the kind's spec.
 */
#include "ui/framework/screens/screen.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas.h"
#include "ui/framework/screens/transitions.h"

namespace Vantrel {
namespace {

using namespace UIToolKit::Transitions;

constexpr float kFadeSeconds = 0.5f;
constexpr float kGroupSeconds = 0.3f;
constexpr float kSlideDistance = 80;

EngineLocal<Scope> loadOwner;

/// For each kind, how many loads of its screen have started, and the last of them that a close has called off.
struct Loads {
    int started = 0, calledOff = 0;
};
// Keyed by the address of the kind, so a kind must stay one lasting object, as the static in
// ScreenKind does.
EngineLocal<std::map<const ScreenBase::Kind*, Loads>> loads;

/// A closing screen is about to vanish, so it makes way as for a forced opening.
void MakeWay(const ScreenBase::Kind& kind, bool forceReopen) {
    const Ref<ScreenBase> open = kind.current();
    if (!open || !(forceReopen || open->Closing() || open->GetNode()->Doomed())) return;
    // The slot is emptied first, since a new instance destroys itself in OnCreate while the slot
    // is taken.
    kind.setCurrent(nullptr);
    open->CloseImmediately();
}

}  // namespace

ScreenBase::ScreenBase(const Kind& kind) : kind_(kind) { UseScreenStack = kind.spec.useStack; }

void ScreenBase::OpenKind(const Kind& kind, const std::string& assetKey, bool forceReopen,
                          std::function<void(ScreenBase&, bool)> ready) {
    // Runs at the call and again when the load completes, because another opening may have created
    // the screen in between.
    const auto reuse = [&kind, forceReopen, ready] {
        MakeWay(kind, forceReopen);
        const Ref<ScreenBase> open = kind.current();
        if (!open) return false;
        // Counted before `ready` runs; CloseAfter compares this number to learn that its report
        // reopened the screen.
        ++open->reopenings_;
        ready(*open, false);
        return true;
    };
    if (reuse()) return;
    const int ticket = ++(*loads)[&kind].started;
    Catalog::Load<Template>(assetKey).OnCompleted(&*loadOwner, [=, &kind](const LoadHandle& load) {
        // If loads 1 and 2 are under way when CloseKind runs, calledOff becomes 2 and both are
        // dropped, while a later load gets ticket 3 and proceeds. Reuse comes before the check for
        // failure, so a screen already open is served even if this load failed.
        if ((*loads)[&kind].calledOff >= ticket || reuse()) return load.Release();
        if (!load.Succeeded())
            return Log::Error("{}: cannot load '{}'. {}", TypeName(kind.type), assetKey, load.Error());
        ready(*kind.create(load), true);
    });
}

void ScreenBase::CloseKind(const Kind& kind, bool immediately) {
    Loads& kindLoads = (*loads)[&kind];
    // Marked before closing, so an opening made from a callback of the close gets a higher ticket
    // and survives.
    kindLoads.calledOff = kindLoads.started;
    if (const Ref<ScreenBase> open = kind.current()) open->Close(immediately);
}

void ScreenBase::CloseAfter(const Callback<>& report) {
    const int before = reopenings_;
    report();
    if (reopenings_ == before) Close();
}

void ScreenBase::OnCreate() {
    UIScreenController::OnCreate();
    // A surplus instance removes itself and leaves the slot to the first.
    if (kind_.current()) return GetNode()->Destroy();
    kind_.setCurrent(this);
}

void ScreenBase::OnStart() {
    UIScreenController::OnStart();
    Bind();
    Redraw();
}

void ScreenBase::OnDestroy() {
    UIScreenController::OnDestroy();
    // An instance that MakeWay has replaced, or a surplus one, must not clear the slot of another.
    if (kind_.current() == this) kind_.setCurrent(nullptr);
}

ScreenBase::TransitionGroup ScreenBase::StockGroup(bool opening) {
    const ScreenTransition style = kind_.spec.transition;
    // Fade is left to StockFade, so a kind never gets both.
    if (style == ScreenTransition::None || style == ScreenTransition::Fade) return nullptr;
    const auto group =
        ScreenTransitionGroup::Create(GetNode(), kind_.spec.seconds > 0 ? kind_.spec.seconds : kGroupSeconds);
    const Ref<Node> container = Item(UIToolKit::kScreenContainer);
    // SlideUp gives y = -80, the place below from which the container enters and to which it
    // leaves; SlideDown gives +80.
    const Vec3 away{0, style == ScreenTransition::SlideUp ? -kSlideDistance : kSlideDistance, 0};
    if (style == ScreenTransition::Zoom && opening) {
        group->Add<ZoomInTransition>(container);
        group->Add<FadeInTransition>(GetNode());
    } else if (style == ScreenTransition::Zoom) {
        group->Add<ZoomOutTransition>(container);
        group->Add<FadeOutTransition>(GetNode());
    } else if (opening) {
        group->AddMove<MoveInTransition>(container, away, Ease::InCubic);
    } else {
        group->AddMove<MoveOutTransition>(container, away, Ease::OutCubic);
    }
    return group;
}

Tween ScreenBase::StockFade(bool opening) {
    if (kind_.spec.transition != ScreenTransition::Fade) return {};
    // Made transparent first so that the opening fade has a range to cover; a closing fade keeps
    // the alpha it finds.
    if (opening) canvasGroup->SetAlpha(0);
    return Tweens::Fade(canvasGroup, opening ? 1.f : 0.f, kind_.spec.seconds > 0 ? kind_.spec.seconds : kFadeSeconds);
}

}  // namespace Vantrel
