/*
 * Fills text assets and answers lookups in them. The table kinds fill `dictionary_` when enabled
 * and only then register with `Localizable`, so a registered table already has its texts.
 * `Localize` then finds the entry and puts the parameters into it.
 */
#include "ui/framework/localisation/localizers.h"

#include "core/json/json.h"
#include "platform/base/log.h"
#include "platform/content/content_file.h"

namespace Vantrel::Localizables {

void LocalizerAsset::OnEnable() {
    // The registration stands left of `&&`, so that it runs for quiet assets too; `verbose_`
    // decides only about the log line.
    if (Localizable::AddLocalizer(this) && verbose_) Log::Info("Localizer {} ({}) registered", Name(), language_);
}

void LocalizerAsset::OnDisable() {
    if (Localizable::RemoveLocalizer(this) && verbose_) Log::Info("Localizer {} ({}) unregistered", Name(), language_);
}

std::string TableLocalizer::Localize(std::string_view key, const ParameterList& parameters) {
    const auto entry = dictionary_.find(key);
    // An empty key gives an empty text even if the table has an entry under it, in step with
    // `CanLocalize`.
    return key.empty() || entry == dictionary_.end() ? "" : Localizable::ReplaceParameters(entry->second, parameters);
}

void TableLocalizer::OnDisable() {
    dictionary_.clear();
    LocalizerAsset::OnDisable();
}

void JsonLocalizer::Describe(Fields& f) {
    TableLocalizer::Describe(f);
    f("jsonTextFile", jsonTextFile);
}

void JsonLocalizer::OnEnable() {
    // A standard exception ends here: it is logged and the asset stays unregistered.
    try {
        SetupLookupDictionary();
    } catch (const std::exception& error) {
        return Log::Error("JsonLocalizer {} cannot read {}: {}", Name(), jsonTextFile, error.what());
    }
    TableLocalizer::OnEnable();
}

void JsonLocalizer::SetupLookupDictionary() {
    // Returns instead of throwing, so `OnEnable` still registers the asset.
    if (jsonTextFile.empty()) return Log::Warning("JsonLocalizer {} has no json file attached", Name());
    const auto root = VantrelJSON::JSON::Parse(ContentFile{FindContent(jsonTextFile)}.Read());
    const VantrelJSON::JSONClass* table = root ? root->AsObject() : nullptr;
    // Checked before the clear below, so a refused file leaves the former texts and language in
    // place.
    if (!table || !table->Item("_lang")) throw ContentError("it is not an object with a member \"_lang\"");
    dictionary_.clear();
    language_ = table->Item("_lang")->Value();
    for (const auto& [key, node] : table->GetDictionary()) dictionary_[key] = node->Value();
}

void ScriptLocalizer::Describe(Fields& f) {
    TableLocalizer::Describe(f);
    f("Items", Items);
}

void ScriptLocalizer::OnEnable() {
    dictionary_.clear();
    // A later duplicate wins: items a=1 and a=2 leave a=2.
    for (const LocalizeItem& item : Items) dictionary_[item.Key] = item.Value;
    TableLocalizer::OnEnable();
}

void MultilineTextLocalizer::Describe(Fields& f) {
    LocalizerAsset::Describe(f);
    f("localizeKey", localizeKey)("localizeContent", localizeContent);
}

std::string MultilineTextLocalizer::Localize(std::string_view key, const ParameterList& parameters) {
    // Does not compare the key with `localizeKey`; that is left to `CanLocalize`.
    return key.empty() ? "" : Localizable::ReplaceParameters(localizeContent, parameters);
}

}  // namespace Vantrel::Localizables
