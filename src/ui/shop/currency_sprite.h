// Which picture shows a reward: a sprite library and a name in it, chosen by the reward's currency type and detail.
// Every screen that lists rewards asks here, so that a currency looks the same everywhere.
#pragma once

#include <optional>
#include <string>

#include "core/model/game_currency.h"

namespace Vantrel::Kestova::UI {

class CurrencyTypeToCurrencySprite {
public:
    using CurrencyType = model::GameCurrency::CurrencyType;

    static constexpr std::string_view LibraryName = "Resource Icons";
    static constexpr std::string_view AvatarLibrary = "Profile Pictures";
    static constexpr std::string_view BorderFrameLibrary = "Border Frames";
    static constexpr std::string_view SparkleTemplateLibrary = "Sparkles";
    static constexpr std::string_view EmoteLibrary = "Emote Icons";

    /// None for a type without a picture of its own (the counters, such as EXP), and for no type.
    [[nodiscard]] static std::optional<std::string> GetSpriteName(std::optional<CurrencyType> type,
                                                                  std::string_view detail);
    [[nodiscard]] static std::string GetLibraryName(std::optional<CurrencyType> type);
    /// The icon of a plain currency, or none; what the avatars and other items are shown by is their detail.
    [[nodiscard]] static std::optional<std::string> CurrencyPicture(CurrencyType type);
};

}  // namespace Vantrel::Kestova::UI
