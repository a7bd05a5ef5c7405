/*
 * Animates a number towards a public value that others set directly. The desired fields remember
 * the last values acted on, so comparing them with the public ones reveals a change; the displayed
 * value trails behind while a tween runs, and Redraw shows that one.
 */
#include "ui/home/resource_label.h"

#include "platform/base/format.h"
#include "platform/widgets/image.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova::UI {

void PlayerResourceLabelViewController::Describe(Fields& f) {
    ViewController::Describe(f);
    f("Resource", Resource)("Capacity", Capacity)("Format", Format)("ConstantUpdate", ConstantUpdate);
}

void PlayerResourceLabelViewController::OnStart() {
    ViewController::OnStart();
    // The value at the first frame is shown without counting, and is the target already: a value that changes
    // before the first update step then counts from here, even when it changes to 0.
    displayedResource_ = desiredResource_ = Resource;
    desiredCapacity_ = Capacity;
    Redraw();
}

void PlayerResourceLabelViewController::SlowUpdate() {
    if (ConstantUpdate) DoUpdate();
}

void PlayerResourceLabelViewController::RequestUpdateContent() { DoUpdate(); }

void PlayerResourceLabelViewController::DoUpdate() {
    if (Resource != desiredResource_) {
        desiredResource_ = Resource;
        // The old tween must stop first, or two would write the displayed value. The new one
        // starts from what is shown: if 100 is counting to 500 and the target becomes 300 at 250,
        // it goes from 250 to 300.
        ongoingTween_.Kill();
        ongoingTween_ =
            Tweens::Value<int64_t>(this, displayedResource_, desiredResource_, kCountSeconds, [this](int64_t value) {
                if (value == displayedResource_) return;
                displayedResource_ = value;
                Redraw();
            }).SetRealTime();
    }
    // The capacity does not count; it jumps at once.
    if (Capacity != desiredCapacity_) {
        desiredCapacity_ = Capacity;
        Redraw();
    }
}

void PlayerResourceLabelViewController::Redraw() {
    if (const Ref<Node> label = Item("[Label]"))
        SetText(label, Vantrel::Format(Format, displayedResource_, desiredCapacity_));
    if (const Ref<Image> bar = Item<Image>("[Fill Bar]")) {
        // A capacity of 0 empties the bar instead of dividing by it. The casts avoid whole-number
        // division: 30 of 120 fills 0.25.
        bar->SetFillAmount(desiredCapacity_ == 0
                               ? 0.f
                               : static_cast<float>(displayedResource_) / static_cast<float>(desiredCapacity_));
    }
}

}  // namespace Vantrel::Kestova::UI
