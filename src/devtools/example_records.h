// The example client's own records: a sample protocol that travels through the same packing and JSON conventions as
// the game's, and that only the example client and the local server's example mode speak.
#pragma once

#include "core/model/message.h"

namespace Vantrel::Kestova::DevTools {

NAMED_ENUM(ExampleResponseStatus, ERR_EXAMPLE);

struct ExamplePlayer : model::Model {
    WireString _id;
    int playerCohort = 0;
    DateTime playerCreatedDate;
    DateTime playerLastLoginDate;
    DateTime playerUpdatedDate;
    WireString playerName;
    WireString playerAvatar;

    /// Null for a text that does not unpack.
    [[nodiscard]] static std::shared_ptr<ExamplePlayer> FromData(std::string_view packed);
    void Describe(WireFields& f);
};

struct ConfigExample : model::Section<ConfigExample> {
    int configExampleCohort = 0;

    void Describe(WireFields& f) override;
};

struct ExampleGameConfig : model::Model {
    std::shared_ptr<ConfigExample> configExample;

    [[nodiscard]] static std::shared_ptr<ExampleGameConfig> FromData(std::string_view packed);
    void Describe(WireFields& f);
};

struct ExampleRequestSetName : model::Request<ExampleRequestSetName> {
    WireString requestPlayerName;

    ExampleRequestSetName() = default;
    explicit ExampleRequestSetName(WireString playerName) : requestPlayerName(std::move(playerName)) {}
    void Describe(WireFields& f) override;
};

struct ExampleResponseSetName : model::Response<ExampleResponseSetName> {
    std::shared_ptr<ExamplePlayer> responsePlayer;

    void Describe(WireFields& f) override;
};

/// Adds the records to the wire's classes, under the names that the example server gives them.
void RegisterExampleRecords();

}  // namespace Vantrel::Kestova::DevTools
