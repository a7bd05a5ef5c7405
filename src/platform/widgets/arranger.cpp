#include "platform/widgets/arranger.h"

#include "platform/base/engine_local.h"
#include "platform/render/display.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/component_class.h"
#include "platform/widgets/layout_group.h"

namespace Vantrel {

class LayoutPass final : public Object {
public:
    LayoutPass() {
        Loop::On(Phase::Layout).Add(this, &LayoutPass::RunIfChanged);
        Display::Resized().Add(this, [] { Node::MarkChanged(); });
    }

    void Add(Arranger& arranger) {
        all_.push_back(&arranger);
        listChanged_ = true;
    }
    void NoteRemoval() { listChanged_ = true; }

    /// Parents come before their children in `arrangers`.
    static void Run(const std::vector<Ref<Arranger>>& arrangers, bool anew) {
        for (const Axis axis : kAxes) {
            for (const Ref<Arranger>& ref : arrangers) {
                Arranger& arranger = *ref;
                if (arranger.Fits(axis)) arranger.FitNode(axis);
                arranger.Arrange(axis, anew);
            }
        }
        for (const Ref<Arranger>& arranger : arrangers) arranger->Settle();
    }

private:
    /// One round settles a tree, unless a node was moved to another depth since the list was sorted.
    static constexpr int kMostRounds = 4;

    void RunIfChanged() {
        for (int round = 0; round < kMostRounds && settledAt_ != Node::ChangeCount(); ++round) {
            settledAt_ = Node::ChangeCount();
            const bool listChanged = std::exchange(listChanged_, false);
            if (listChanged) Tidy();
            // A canvas fits itself to its parent's scale, which may be what changed.
            Canvas::FitAll();
            const bool rearranged = std::exchange(arrangedAt_, Node::ArrangementCount()) != Node::ArrangementCount();
            if (listChanged || rearranged) {
                Run(all_, false);
            } else {
                // Only moves and looks changed, which leave every size and place as it was; what was scrolled by a
                // move still learns of it.
                for (const Ref<Arranger>& arranger : all_) arranger->Settle();
            }
        }
    }

    /// Drops the disabled and the doubles, and puts the rest in order of depth.
    void Tidy() {
        std::vector<std::pair<int, Arranger*>> byDepth;
        for (const Ref<Arranger>& arranger : all_) {
            if (!arranger || !arranger->ActiveAndEnabled()) continue;
            int depth = 0;
            for (Ref<Node> node = arranger->GetNode(); node; node = node->Parent()) ++depth;
            byDepth.emplace_back(depth, arranger.Get());
        }
        std::sort(byDepth.begin(), byDepth.end());
        byDepth.erase(std::unique(byDepth.begin(), byDepth.end()), byDepth.end());
        all_.clear();
        for (const auto& entry : byDepth) all_.push_back(entry.second);
    }

    std::vector<Ref<Arranger>> all_;
    bool listChanged_ = false;
    uint64_t settledAt_ = 0, arrangedAt_ = 0;
};

namespace {
EngineLocal<LayoutPass> layoutPass;
}

bool Stretches(const Node& node, Axis axis) { return Along(node.AnchorMin(), axis) != Along(node.AnchorMax(), axis); }

void Arranger::EnsureStarted() { (void)*layoutPass; }
void Arranger::OnEnable() { layoutPass->Add(*this); }
void Arranger::OnDisable() { layoutPass->NoteRemoval(); }

void Arranger::RebuildNow(const Ref<Node>& node) {
    if (!node) return;
    // A group sizes its children, so the work starts at the outermost group that depends on this node.
    Ref<Node> top = node;
    while (LayoutGroup::Placing(*top)) top = top->Parent();
    std::vector<Ref<Arranger>> arrangers = top->GetComponentsInChildren<Arranger>();
    std::erase_if(arrangers, [](const Ref<Arranger>& arranger) { return !arranger->Enabled(); });
    Canvas::FitAll();
    LayoutPass::Run(arrangers, true);
}

void Arranger::DescribeFit(Fields& f) {
    f("fit", fit_).AfterRead([this](const Data&) {
        if (fit_) return;
        const Node& node = *GetNode();
        const bool width = node.SizeDelta().x == 0 && !Stretches(node, Axis::X);
        const bool height = node.SizeDelta().y == 0 && !Stretches(node, Axis::Y);
        fit_ = width ? (height ? Fit::Both : Fit::Width) : (height ? Fit::Height : Fit::None);
    });
}

void Arranger::FitNode(Axis axis) {
    Node& node = *GetNode();
    if (LayoutGroup::Placing(node)) return;
    const LayoutElement* const element = FirstOfClass<LayoutElement>(node);
    const float length = Preferred(axis);
    Resize(node, axis, element ? element->Limit(length, axis) : length);
}

void Resize(Node& node, Axis axis, float length) {
    // Rounding must not look like a change, or a still screen would be laid out and painted in every frame.
    constexpr float kTolerance = 0.01f;
    Vec2 size = node.Size();
    if (std::abs(Along(size, axis) - length) < kTolerance) return;
    Along(size, axis) = length;
    node.SetSize(size);
}

float LayoutElement::Limit(float length, Axis axis) const {
    if (Along(max, axis) > 0) length = std::min(length, Along(max, axis));
    return std::max(length, Along(min, axis));
}

}  // namespace Vantrel
