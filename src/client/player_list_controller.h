// What the mailbox, the quests and the achievements have in common: lists rebuilt from the player's record, and the
// claim of one entry.
#pragma once

#include "core/net/messages_fwd.h"
#include "platform/scene/node.h"

namespace Vantrel::model {
struct Player;
}

namespace Vantrel::Kestova {

class PlayerController;

/// Each list is rebuilt, never patched: by the player controller for every record, 0.1 s after each claim's reply,
/// and once more than a minute of real time has passed since the last rebuild.
class PlayerListController : public Component {
public:
    static constexpr float kListUpdateFrequency = 60;
    static constexpr double kRebuildAfterClaim = 0.1;

    using ClaimSuccess = std::function<void()>;

    [[nodiscard]] bool Initialized() const { return initialized_; }
    /// The owner, whose record is read.
    [[nodiscard]] const Ref<PlayerController>& playerController() const { return playerController_; }

protected:
    /// A node of that name under the client's, with a `T` on it that has been initialised.
    template <class T>
    [[nodiscard]] static Ref<T> CreateUnderClient(const Ref<PlayerController>& player, const char* nodeName) {
        const auto parent = ParentNode(player);
        if (!parent) return nullptr;
        const Ref<T> controller = Node::Create(nodeName, parent)->template AddComponent<T>();
        controller->Initialize(player);
        return controller;
    }

    /// Logs and refuses a missing owner.
    bool Initialize(const Ref<PlayerController>& player);
    /// The record to build from; null while uninitialised or before the first record.
    [[nodiscard]] std::shared_ptr<model::Player> Record() const;
    /// Each rebuild that ran calls this.
    void MarkRebuilt();
    /// Real seconds since the engine started; the lowest float before the first rebuild.
    [[nodiscard]] double LastRebuild() const { return lastRebuild_; }

    /// Sends the claim. Any reply plans a rebuild; a successful one goes to `onSuccess`, a refusal to `onFail` with
    /// its status, and a time-out to `onFail` with "ERR_TIMEOUT". With `nextFrame` the callbacks run a frame later.
    /// False, with no callback, when the request could not be sent.
    bool SendClaim(const RequestPtr& request, ClaimSuccess onSuccess, ErrorHandler onFail, bool nextFrame);

    /// Calls it, if there is one.
    static void Fail(const ErrorHandler& onFail, const std::string& text) {
        if (onFail) onFail(text);
    }

    virtual void Rebuild() = 0;
    /// At destruction, after `Initialized` has been cleared.
    virtual void Forget() {}

private:
    [[nodiscard]] static Ref<Node> ParentNode(const Ref<PlayerController>& player);

    void OnUpdate() override;
    void OnDestroy() override;

    Ref<PlayerController> playerController_;
    bool initialized_ = false;
    double lastRebuild_ = -3.4028235e38;
};

}  // namespace Vantrel::Kestova
