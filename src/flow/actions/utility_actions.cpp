// Digests, case, versions, and small jobs on controls.
#include <array>

#include "core/codec/codec_util.h"
#include "flow/actions/register.h"
#include "platform/base/strings.h"
#include "platform/device/settings.h"
#include "platform/graph/flow_action.h"
#include "platform/widgets/button.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::FlowActions {
namespace {

class ComputeSha1 final : public RepeatableAction {
    Var<std::string> text, sha1;

    void Describe(Fields& f) override { f("text", text)("sha1", sha1)("everyFrame", everyFrame); }
    void Work() override { sha1 = CodecUtil::Sha1(*text); }
};

// The conversion is a template argument, so each one makes a type of its own that can be
// registered separately.
template <std::string (*Convert)(std::string_view)>
class ChangeCase final : public InstantAction {
    Var<std::string> stringVariable, storeResult;

    void Describe(Fields& f) override { f("stringVariable", stringVariable)("storeResult", storeResult); }
    void Work() override {
        // With no variable set, `storeResult` keeps its earlier value.
        if (stringVariable.IsSet()) storeResult = Convert(*stringVariable);
    }
};

class ApplicationVersionCompare final : public InstantAction {
    /// A valid version is newer than any that is not.
    struct Version {
        // Must stay the first member: the defaulted comparison goes through the members in order,
        // so validity decides before any number does. The numbers then compare from left to right:
        // 1.10.0 is newer than 1.9.5, because 10 is greater than 9.
        bool valid = false;
        std::array<int, 3> numbers{};

        auto operator<=>(const Version&) const = default;
    };

    Var<std::string> version1, version2;
    FlowEvent older, equal, newer;

    static Version ExtractVersionNumbers(const std::string& text) {
        Version version;
        const auto pieces = Strings::Split(text, ".");
        // Exactly three pieces are required. "1.2" comes back invalid with three zeros, and so
        // equals any other text with the wrong number of pieces.
        if (pieces.size() != version.numbers.size()) return version;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const auto number = Strings::ParseInt(pieces[i]);
            // The pieces read so far stay in the record: "1.2.x" gives 1, 2, 0 and is invalid. Two
            // invalid versions are still ordered by such numbers, so "1.2.x" is older than
            // "1.3.x".
            if (!number) return version;
            version.numbers[i] = *number;
        }
        version.valid = true;
        return version;
    }

    void Describe(Fields& f) override {
        f("version1", version1)("version2", version2)("older", older)("equal", equal)("newer", newer);
    }
    void Work() override {
        const Version first = ExtractVersionNumbers(*version1), second = ExtractVersionNumbers(*version2);
        // The event describes `version1` as seen from `version2`: 1.0.0 against 2.0.0 sends
        // `older`.
        Send(first == second ? equal : first < second ? older : newer);
    }
};

class ApplicationCheckIfDebugBuild final : public InstantAction {
    FlowEvent isDebugBuildEvent, isProdBuildEvent;
    Var<bool> storeResult;

    void Describe(Fields& f) override {
        f("isDebugBuildEvent", isDebugBuildEvent)("isProdBuildEvent", isProdBuildEvent)("storeResult", storeResult);
    }
    void Work() override {
        Send(Settings::DevelopmentBuild() ? isDebugBuildEvent : isProdBuildEvent);
        storeResult = Settings::DevelopmentBuild();
    }
};

class UIButtonBlockerToggle final : public InstantAction {
    Var<Ref<Node>> node;
    Var<bool> isInteractable;

    void Describe(Fields& f) override { f("node", node)("isInteractable", isInteractable); }
    void Work() override {
        const Ref<Node> target = *node;
        // An empty node, or one without a Button, is passed over silently.
        if (const Ref<Button> button = target ? target->GetComponent<Button>() : nullptr)
            button->SetInteractable(*isInteractable);
    }
};

/// Turns taps on a node into an event while the state is active. On leaving it clears all click entries of that node.
class UIEventSubscriber final : public FlowAction {
    Var<Ref<Node>> target;
    FlowEvent onClick;
    // The node subscribed on entering. `target` is a graph variable and may hold another node by
    // the time the state is left, so OnExit works from this copy.
    Ref<Node> subscribed_;

    void Describe(Fields& f) override { f("target", target)("onClick", onClick); }
    void OnEnter() override {
        subscribed_ = *target;
        if (subscribed_) AddEventTrigger(subscribed_, PointerEventType::PointerClick, this, Sender(onClick));
        // The action finishes at once, but the subscription stays until OnExit. Other actions of
        // the state therefore need not wait for a tap.
        Finish();
    }
    void OnExit() override {
        if (subscribed_) ClearEventTrigger(subscribed_, PointerEventType::PointerClick);
    }
};

class SetTextAction final : public RepeatableAction {
    Var<Ref<Node>> node;
    Var<std::string> text;

    void Describe(Fields& f) override { f("node", node)("text", text)("everyFrame", everyFrame); }
    void Work() override { SetText(*node, *text); }
};

}  // namespace

void RegisterUtilityActions(Registry& registry) {
    // ChangeCase serves two actions, so each instance needs an explicit name. Graph data refers to
    // actions by name, so changing one of these strings means changing the graphs that use it.
    registry.Add<ComputeSha1>()
        .Add<ChangeCase<Strings::ToLower>>("StringLowercase")
        .Add<ChangeCase<Strings::ToUpper>>("StringUppercase")
        .Add<ApplicationVersionCompare>()
        .Add<ApplicationCheckIfDebugBuild>()
        .Add<UIButtonBlockerToggle>()
        .Add<UIEventSubscriber>()
        .Add<SetTextAction>("SetText");
}

}  // namespace Vantrel::FlowActions
