// How the game client's feature controllers are made: each on a node of its own below the client's.
#pragma once

#include "client/game_client.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova {

class IPlayerController;

/// Null, after a warning, without both.
template <class Controller>
Ref<Controller> CreateControllerNode(std::string name, const std::shared_ptr<model::GameConfig>& config,
                                     const Ref<IPlayerController>& player) {
    if (!config || !player) {
        Log::Warning("config or player should not be null");
        return nullptr;
    }
    const Ref<Node> parent = GameClient::Current ? GameClient::Current->GetNode() : nullptr;
    const Ref<Controller> controller = Node::Create(std::move(name), parent)->template AddComponent<Controller>();
    controller->Initialize(config, player);
    return controller;
}

/// For a controller that is initialised with its client. Null, after a warning, without one.
template <class Controller>
Ref<Controller> CreateControllerNode(std::string name, const Ref<GameClient>& client) {
    if (!client) {
        Log::Warning("GameClient should not be null");
        return nullptr;
    }
    const Ref<Controller> controller =
        Node::Create(std::move(name), client->GetNode())->template AddComponent<Controller>();
    controller->Initialize(client);
    return controller;
}

}  // namespace Vantrel::Kestova
