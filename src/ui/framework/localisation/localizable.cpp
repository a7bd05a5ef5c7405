/*
 * Answers text lookups from a shared list of localizers, kept in order of priority. A lookup walks
 * the list for the wanted language and falls back to the caller's default. Adding or removing a
 * localizer raises the revision, and components compare that number and the language to notice
 * that they must look up again. Loading by label only raises the signals here; a localizer joins
 * the list through `AddLocalizer`.
 */
#include "ui/framework/localisation/localizable.h"

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/content/catalog.h"

namespace Vantrel {

using Localizables::ILocalizer;

namespace {

struct State : Object {
    std::vector<Ref<ILocalizer>> localizers;
    std::string language;
    int revision = 0;
    Signal<> loaded;
    Signal<const std::string&> failed;
};
EngineLocal<State> state;

enum class IfMissing { Report, KeepQuiet };

std::string LookUp(std::string_view language, std::string_view key, const Localizables::ParameterList& parameters,
                   std::string_view defaultValue, IfMissing ifMissing) {
    bool languageLoaded = false;
    for (const Ref<ILocalizer>& localizer : state->localizers) {
        // Handles do not own their localizers, so one may have gone empty since it was added.
        if (!localizer || localizer->Language() != language) continue;
        languageLoaded = true;
        if (!localizer->CanLocalize(key)) continue;
        const std::string text = localizer->Localize(key, parameters);
        // The first localizer that claims the key decides. If its text is empty the default is
        // used, and those of lower priority are not asked.
        return text.empty() ? std::string(defaultValue) : text;
    }
    // A key asked for before its language has loaded is not reported, as it may still arrive.
    if (ifMissing == IfMissing::Report && languageLoaded && !key.empty()) {
        ContentCheck::Report(fmt::format("There is no text '{}' in {}", key, language));
    }
    return std::string(defaultValue);
}

}  // namespace

void Localizables::Parameter::Describe(Fields& f) { f("Key", Key)("Value", Value); }

std::string Localizable::Localize(std::string_view key, const ParameterList& parameters,
                                  std::string_view defaultValue) {
    return Localize(Language(), key, parameters, defaultValue);
}

std::string Localizable::Localize(std::string_view language, std::string_view key, const ParameterList& parameters,
                                  std::string_view defaultValue) {
    return LookUp(language, key, parameters, defaultValue, IfMissing::Report);
}

std::string Localizable::LocalizeOptional(std::string_view key, const ParameterList& parameters,
                                          std::string_view defaultValue) {
    return LookUp(Language(), key, parameters, defaultValue, IfMissing::KeepQuiet);
}

std::string Localizable::ReplaceParameters(std::string value, const ParameterList& parameters) {
    for (const auto& [key, text] : parameters) {
        const std::string placeholder = '{' + key + '}';
        // Continues behind the inserted text, so a value that contains its own placeholder cannot
        // loop forever. A later parameter does reach into it: with a = `{b}` and then b = `x`, the
        // text `{a}` becomes `x`.
        for (size_t at = 0; (at = value.find(placeholder, at)) != std::string::npos; at += text.size()) {
            value.replace(at, placeholder.size(), text);
        }
    }
    return value;
}

const std::string& Localizable::Language() { return state->language; }

bool Localizable::SetLanguage(std::string_view language) {
    if (language.empty()) return false;
    if (std::find(std::begin(Localizables::kLanguages), std::end(Localizables::kLanguages), language) ==
        std::end(Localizables::kLanguages)) {
        // A code from a damaged preference would leave every label blank.
        Log::Warning("Localizable: there are no texts in '{}'; the language stays {}", language,
                     state->language.empty() ? Localizables::kEnglish : state->language);
        // The first refused code settles on English, yet the call still returns false.
        if (state->language.empty()) state->language = Localizables::kEnglish;
        return false;
    }
    state->language = language;
    return true;
}

bool Localizable::AddLocalizer(const Ref<Object>& object) {
    const auto localizer = object.As<ILocalizer>();
    auto& list = state->localizers;
    if (!localizer || std::find(list.begin(), list.end(), localizer) != list.end()) return false;
    // Empty handles must go before the search below, which dereferences every entry.
    std::erase_if(list, [](const auto& other) { return !other; });
    const auto lower = [&](const auto& other) { return other->Priority() < localizer->Priority(); };
    // Inserts before the first entry of strictly lower priority, so equals keep the order in which
    // they came. Adding 5 to 10, 5, 1 puts it between the old 5 and the 1.
    list.insert(std::find_if(list.begin(), list.end(), lower), localizer);
    ++state->revision;
    return true;
}

bool Localizable::RemoveLocalizer(const Ref<Object>& object) {
    // An object that was not in the list leaves the revision alone, so no label looks up again for
    // nothing.
    if (!object || std::erase(state->localizers, object.As<ILocalizer>()) == 0) return false;
    ++state->revision;
    return true;
}

const std::vector<Ref<ILocalizer>>& Localizable::GetAllLocalizers() { return state->localizers; }

int Localizable::Revision() { return state->revision; }

void Localizable::RegisterAllLocalizables(std::string_view label) {
    // The label is copied into the callback, because the view's characters may be gone when the
    // load completes.
    Catalog::LoadAll<Asset>(label).OnCompleted(&*state, [assetLabel = std::string(label)](const LoadHandle& load) {
        if (load.Succeeded()) {
            Log::Info("Successfully loaded localizables with {}", assetLabel);
            state->loaded.Raise();
        } else {
            Log::Warning("Failed due to: {}", load.Error());
            state->failed.Raise(load.Error());
        }
    });
}

Signal<>& Localizable::OnAllLocalizablesLoaded() { return state->loaded; }

Signal<const std::string&>& Localizable::OnLocalizablesError() { return state->failed; }

}  // namespace Vantrel
