// The data assets that hold texts. Each is registered with `Localizable` while it is loaded.
#pragma once

#include <unordered_map>

#include "platform/content/asset.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Localizables {

class LocalizerAsset : public Asset, public ILocalizer {
public:
    void Describe(Fields& f) override { f("language", language_)("priority", priority_)("verbose", verbose_); }
    const std::string& Language() const override { return language_; }
    int Priority() const override { return priority_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    std::string language_;

private:
    int priority_ = 0;
    bool verbose_ = false;
};

class TableLocalizer : public LocalizerAsset {
public:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    [[nodiscard]] const Table& Dictionary() const { return dictionary_; }
    bool CanLocalize(std::string_view key) const override { return !key.empty() && dictionary_.contains(key); }
    std::string Localize(std::string_view key, const ParameterList& parameters) override;

protected:
    void OnDisable() override;

    Table dictionary_;
};

/// One JSON object of texts, whose member "_lang" names its language.
class JsonLocalizer final : public TableLocalizer {
public:
    /// A path below content/, or an absolute one.
    std::string jsonTextFile;

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void SetupLookupDictionary();
};

struct LocalizeItem {
    std::string Key;
    std::string Value;

    void Describe(Fields& f) { f("Key", Key)("Value", Value); }
};

/// Texts listed in the asset itself.
class ScriptLocalizer final : public TableLocalizer {
public:
    std::vector<LocalizeItem> Items;

    void Describe(Fields& f) override;
    void SetLanguage(std::string language) { language_ = std::move(language); }

private:
    void OnEnable() override;
};

/// One long text.
class MultilineTextLocalizer final : public LocalizerAsset {
public:
    std::string localizeKey;
    std::string localizeContent;

    void Describe(Fields& f) override;
    bool CanLocalize(std::string_view key) const override { return !key.empty() && key == localizeKey; }
    std::string Localize(std::string_view key, const ParameterList& parameters) override;
};

}  // namespace Vantrel::Localizables
