// Every text that the player reads, looked up by key in the current language.
//
//     Localizable::Localize("mainmenu.endingin", {{"duration", left}}, "Ends in …")
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/signal.h"

namespace Vantrel {

class Fields;

namespace Localizables {

inline constexpr std::string_view kEnglish = "loc_en", kSimplifiedChinese = "loc_cn", kTraditionalChinese = "loc_tw",
                                  kThai = "loc_th", kIndonesian = "loc_id";
inline constexpr std::string_view kLanguages[] = {kEnglish, kSimplifiedChinese, kTraditionalChinese, kThai,
                                                  kIndonesian};
/// The catalogue label of the tables in content/texts/. Give it to any other localizer too.
inline constexpr std::string_view kTextsLabel = "localization";

/// Fills the placeholder `{Key}`.
struct Parameter {
    std::string Key;
    std::string Value;

    void Describe(Fields& f);
};
using ParameterList = std::vector<Parameter>;

/// Texts of one language.
class ILocalizer {
public:
    virtual ~ILocalizer() = default;
    [[nodiscard]] virtual const std::string& Language() const = 0;
    [[nodiscard]] virtual bool CanLocalize(std::string_view key) const = 0;
    /// Empty when it has no such text.
    [[nodiscard]] virtual std::string Localize(std::string_view key, const ParameterList& parameters) = 0;
    [[nodiscard]] virtual int Priority() const = 0;
};

}  // namespace Localizables

class Localizable {
public:
    using ParameterList = Localizables::ParameterList;

    /// The default stands in for a missing or empty text, as written: it gets no parameters, and no other language is
    /// tried. A key that a loaded language lacks goes to `ContentCheck`.
    [[nodiscard]] static std::string Localize(std::string_view key, const ParameterList& parameters = {},
                                              std::string_view defaultValue = {});
    [[nodiscard]] static std::string Localize(std::string_view language, std::string_view key,
                                              const ParameterList& parameters, std::string_view defaultValue);
    /// `Localize` for a key that may rightly be missing, such as one that the server names: nothing is reported.
    [[nodiscard]] static std::string LocalizeOptional(std::string_view key, const ParameterList& parameters = {},
                                                      std::string_view defaultValue = {});
    /// In order, each on the result of the one before.
    [[nodiscard]] static std::string ReplaceParameters(std::string value, const ParameterList& parameters);

    /// Empty until it is set. A change is not announced: what must follow it compares each frame.
    [[nodiscard]] static const std::string& Language();
    /// Refuses an empty code, and one that is none of `kLanguages`; the latter leaves English when no language was set.
    static bool SetLanguage(std::string_view language);

    /// `localizer` is an object that implements `ILocalizer`. It is not owned, and leaves the list when it dies.
    static bool AddLocalizer(const Ref<Object>& localizer);
    static bool RemoveLocalizer(const Ref<Object>& localizer);
    /// Highest priority first.
    [[nodiscard]] static const std::vector<Ref<Localizables::ILocalizer>>& GetAllLocalizers();
    /// Rises whenever a localizer comes or goes.
    [[nodiscard]] static int Revision();

    /// Loads the localizers under a catalogue label, for good, and raises one of the two events in a later frame.
    static void RegisterAllLocalizables(std::string_view label = Localizables::kTextsLabel);
    [[nodiscard]] static Signal<>& OnAllLocalizablesLoaded();
    [[nodiscard]] static Signal<const std::string&>& OnLocalizablesError();
};

}  // namespace Vantrel
