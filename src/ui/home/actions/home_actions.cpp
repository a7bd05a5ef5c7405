// Flow actions that drive the main menu's widgets, the header's updates, the lobby cards, the settings and the toasts.
#include "platform/base/log.h"
#include "platform/graph/flow_action.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "ui/home/countdown_label.h"
#include "ui/home/dialog_screens.h"
#include "ui/home/lobby_info.h"
#include "ui/home/lobby_screens.h"
#include "ui/home/main_screen.h"
#include "ui/home/main_screen_header.h"
#include "ui/home/notify_counter.h"
#include "ui/home/register.h"
#include "ui/home/resource_label.h"
#include "ui/home/settings_screen.h"
#include "ui/home/toast_screen.h"

namespace Vantrel::Kestova::UI {
namespace {

/// Does its work on entering, after finishing.
class NodeAction : public FlowAction {
protected:
    Var<Ref<Node>> node;

    template <class T>
    [[nodiscard]] Ref<T> Widget() const {
        // Empty both for an unset node and for a node without that component, so one test in each
        // action covers the two cases.
        return *node ? (*node)->GetComponent<T>() : nullptr;
    }
    virtual void Work() = 0;

private:
    // Final, so that a derived action cannot change the order: it supplies only Work, which runs
    // when the action has already been finished.
    void OnEnter() final {
        Finish();
        Work();
    }
};

class RequestResourceLabelUpdate final : public NodeAction {
    void Describe(Fields& f) override { f("node", node); }
    void Work() override {
        if (const auto label = Widget<PlayerResourceLabelViewController>()) label->RequestUpdateContent();
    }
};

class SetResourceLabel final : public NodeAction {
    // Each flag decides whether its value is written, and by default only the resource is. With
    // setResource off, setCapacity on and a capacity of 50, the label gets the 50 and keeps its
    // resource and format.
    bool setResource = true, setCapacity = false, setFormat = false, alsoRequestUpdate = false;
    Var<int> resource, capacity;
    Var<std::string> format;

    void Describe(Fields& f) override {
        f("node", node)("setResource", setResource)("resource", resource)("setCapacity", setCapacity);
        f("capacity", capacity)("setFormat", setFormat)("format", format)("alsoRequestUpdate", alsoRequestUpdate);
    }
    void Work() override {
        const auto label = Widget<PlayerResourceLabelViewController>();
        if (!label) return;
        if (setResource) label->Resource = *resource;
        if (setCapacity) label->Capacity = *capacity;
        if (setFormat) label->Format = *format;
        // Comes last, so that the requested update finds the new values in place.
        if (alsoRequestUpdate) label->RequestUpdateContent();
    }
};

class SetNotifyCounter final : public NodeAction {
    Var<int> counter;

    void Describe(Fields& f) override { f("node", node)("counter", counter); }
    void Work() override {
        // Without a node, or on a node that has no counter, the action ends and changes nothing.
        if (const auto badge = Widget<NotifyCounterViewController>()) badge->Counter = *counter;
    }
};

class SetCountdownLabelDuration final : public NodeAction {
    Var<float> duration;

    void Describe(Fields& f) override { f("node", node)("duration", duration); }
    void Work() override {
        // Writes the duration only; a node that carries no countdown label is passed over.
        if (const auto label = Widget<CountdownLabel>()) label->Duration = *duration;
    }
};

class RefreshLobbyScreen final : public InstantAction {
    void Work() override {
        // The lobby screen may not exist when the flow gets here; the action then has nothing to
        // refresh and still completes.
        if (LobbyScreenController::Current) {
            for (const auto& card : LobbyScreenController::Current->Lobbies()) {
                // The list can hold empty references, which are skipped without ending the round.
                if (card) card->RefreshLobbyInfo();
            }
        }
    }
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first, because std::equal gets no end for the second text and would
    // read past a shorter one. The characters are taken as unsigned, since std::tolower is
    // undefined for negative values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

class ToggleLobbyButtonInteraction final : public InstantAction {
    Var<std::string> lobbyName;
    Var<bool> IsInteractable;

    void Describe(Fields& f) override { f("lobbyName", lobbyName)("IsInteractable", IsInteractable); }
    void Work() override {
        if (LobbyScreenController::Current) {
            for (const auto& card : LobbyScreenController::Current->Lobbies()) {
                // Names are matched without regard to case, so vip finds a node named VIP. The
                // loop goes on after a match, so all cards that share the name are changed.
                if (!card || !SameIgnoringCase(card->GetNode()->Name(), *lobbyName)) continue;
                // Set before the refresh, so that the card works out its state with the new flag.
                // False clears the flag again and does not itself disable the card.
                card->SkipRestrictionChecking = *IsInteractable;
                card->RefreshLobbyInfo();
            }
        }
    }
};

/// The main screen's lobby or event button of that node name, the last in the screen's order when several share it.
class GetMainScreenLobbyButton final : public InstantAction {
    Var<std::string> lobbyName;
    Var<Ref<Node>> result;

    void Describe(Fields& f) override { f("lobbyName", lobbyName)("result", result); }
    void Work() override {
        // Without a main screen the result is emptied, so a button found by an earlier run does
        // not linger in the variable.
        result = MainScreenController::Current ? MainScreenController::Current->GetSpawnedLobby(*lobbyName) : nullptr;
    }
};

class SetMainHeaderAutoUpdate final : public InstantAction {
    Var<bool> isAutoUpdate;

    void Describe(Fields& f) override { f("isAutoUpdate", isAutoUpdate); }
    void Work() override {
        // Only switches the flag and asks for no update now; SetMainHeaderForceUpdate is the
        // action for that.
        if (MainScreenHeaderController::Current) MainScreenHeaderController::Current->autoUpdate = *isAutoUpdate;
    }
};

class SetMainHeaderForceUpdate final : public InstantAction {
    void Work() override {
        // Leaves autoUpdate as it is, so a flow can keep automatic updates off and ask for single
        // ones at moments of its choice.
        if (MainScreenHeaderController::Current) MainScreenHeaderController::Current->RequestUpdate();
    }
};

class RefreshSettingScreen final : public InstantAction {
    void Work() override {
        // Tested once for both the log and the refresh. The log line is written in either case,
        // also when there is no screen to refresh.
        const bool none = !SettingScreenController::Current;
        Log::Info("Is SettingsScreen.Current null? {}", none ? "True" : "False");
        if (!none) SettingScreenController::Current->RefreshScreen();
    }
};

class CheckSettingScreenTemplate final : public InstantAction {
    Var<std::string> settingScreenTemplateName;

    void Describe(Fields& f) override { f("settingScreenTemplateName", settingScreenTemplateName); }
    void Work() override {
        // The variable is an output: what it held is overwritten with the template name for the
        // active scene. The lookup is static, so it needs no open settings screen.
        settingScreenTemplateName = SettingScreenController::TemplateNameForScene(World::Current().ActiveScene());
    }
};

class SetBannerNotificationUpdate final : public InstantAction {
    Var<bool> isUpdating;

    void Describe(Fields& f) override { f("isUpdating", isUpdating); }
    void Work() override {
        // The setting goes to the screen that exists now. Without one it is dropped and not kept
        // for a later screen.
        if (BannerNotificationScreenController::Current) {
            BannerNotificationScreenController::Current->SetBannerNotificationUpdate(*isUpdating);
        }
    }
};

/// Opens the link, or offers the address to copy when nothing here opens it.
class OpenLinkOrCopy final : public FlowAction {
    Var<std::string> link, address;

    void Describe(Fields& f) override { f("link", link)("address", address); }
    void OnEnter() override {
        // The action is finished before the link is tried, so its completion does not depend on
        // whether anything opens it.
        Finish();
        // An empty address falls back to the link, so the player is offered the link itself to
        // copy. With both set, the link is what is opened and the address is what is offered.
        UI::OpenLinkOrOfferAddress(*link, address->empty() ? *link : *address);
    }
};

}  // namespace

// The actions sit in an unnamed namespace, so other files cannot name them and this list is what
// makes them available. A new action has to be added here too.
void RegisterHomeActions(Registry& registry) {
    registry.Add<RequestResourceLabelUpdate>()
        .Add<SetResourceLabel>()
        .Add<SetNotifyCounter>()
        .Add<SetCountdownLabelDuration>()
        .Add<RefreshLobbyScreen>()
        .Add<ToggleLobbyButtonInteraction>()
        .Add<GetMainScreenLobbyButton>()
        .Add<SetMainHeaderAutoUpdate>()
        .Add<SetMainHeaderForceUpdate>()
        .Add<RefreshSettingScreen>()
        .Add<CheckSettingScreenTemplate>()
        .Add<SetBannerNotificationUpdate>()
        .Add<OpenLinkOrCopy>();
}

}  // namespace Vantrel::Kestova::UI
