// How the game client's feature controllers are made: each on a node of its own below the client's.
#pragma once

#include "client/feature_controller.h"
#include "client/game_client.h"
#include "client/player_controller.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova {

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

/// The list's entry of a controller made with the configuration and the player: each later login hands it the
/// configuration, and so does a refresh when `refreshed`. `creating`, when given, is logged as a warning before the
/// making.
template <class Controller>
FeatureControllerEntry ConfiguredController(std::string name, Ref<Controller> GameClient::*member, bool refreshed,
                                            std::string creating = {}) {
    const auto update = [member](GameClient& client) {
        if (const Ref<Controller>& controller = client.*member) controller->UpdateController(client.GameConfig);
    };
    return {std::move(name),
            [member, update, creating](GameClient& client) {
                if (client.*member) return update(client);
                if (!creating.empty()) Log::Warning("{}", creating);
                client.*member = Controller::Create(client.GameConfig, client.Player);
            },
            refreshed ? std::function<void(GameClient&)>(update) : nullptr};
}

}  // namespace Vantrel::Kestova
