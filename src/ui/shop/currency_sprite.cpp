/*
 * Maps a currency type to the library and the sprite name its picture is fetched with. Callers
 * pair GetLibraryName with GetSpriteName, so a type that needs a library of its own must be
 * handled in both switches. Plain currencies share one library and one table, while items such as
 * avatars and borders take their name from the reward's detail.
 */
#include "ui/shop/currency_sprite.h"

#include <map>

namespace Vantrel::Kestova::UI {
namespace {

using CurrencyType = CurrencyTypeToCurrencySprite::CurrencyType;

// Built once, on the first call, and then shared as a constant.
const std::map<CurrencyType, std::string>& CurrencyPictures() {
    static const std::map<CurrencyType, std::string> pictures{
        {CurrencyType::CASH_GEMS, "gems_icon"},
        {CurrencyType::GEMS, "gems_icon"},
        {CurrencyType::CHIPS, "chips_icon"},
        {CurrencyType::SYSTEM_CHIPS, "chips_icon"},
        {CurrencyType::STAMINA, "energy_icon"},
        {CurrencyType::STAMINA_PERCENT, "energy_icon"},
        {CurrencyType::CHIP_BOOST_TOKEN, "winboost_icon"},
        {CurrencyType::BAWANG_TOKEN, "bawangtoken_icon"},
        {CurrencyType::PRIVATE_ROOM_KEY, "privateroomkey_icon"},
    };
    return pictures;
}

}  // namespace

std::optional<std::string> CurrencyTypeToCurrencySprite::CurrencyPicture(CurrencyType type) {
    const auto& pictures = CurrencyPictures();
    const auto found = pictures.find(type);
    // A type without an entry gives nullopt and leaves the fallback to the caller.
    return found == pictures.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> CurrencyTypeToCurrencySprite::GetSpriteName(std::optional<CurrencyType> type,
                                                                       std::string_view detail) {
    if (!type) return std::nullopt;
    switch (*type) {
        case CurrencyType::BORDER:
        // A detail of "gold" gives "gold_1".
        case CurrencyType::SPARKLE: return std::string(detail) + "_1";
        case CurrencyType::AVATAR:
        case CurrencyType::RANDOM_AVATAR:
        case CurrencyType::EMOTE:
        case CurrencyType::RANDOM_REWARD: return std::string(detail);
        // The detail plays no part here, so callers may pass an empty one for a plain currency.
        default: return CurrencyPicture(*type);
    }
}

std::string CurrencyTypeToCurrencySprite::GetLibraryName(std::optional<CurrencyType> type) {
    if (!type) return std::string(LibraryName);
    switch (*type) {
        case CurrencyType::AVATAR:
        case CurrencyType::RANDOM_AVATAR:
        case CurrencyType::RANDOM_REWARD: return std::string(AvatarLibrary);
        case CurrencyType::BORDER: return std::string(BorderFrameLibrary);
        case CurrencyType::SPARKLE: return std::string(SparkleTemplateLibrary);
        case CurrencyType::EMOTE: return std::string(EmoteLibrary);
        // Also reached by types that have no picture, so a library name does not mean that
        // GetSpriteName has a name to go with it.
        default: return std::string(LibraryName);
    }
}

}  // namespace Vantrel::Kestova::UI
