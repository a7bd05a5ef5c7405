// Components that choose a label's font by the language, or by the script of what it says.
// A font key's text names a `Font` asset, or a `FontMaterial` whose name is its font's, "_" and a suffix.
#pragma once

#include "platform/content/asset.h"
#include "ui/framework/localisation/loc_text.h"

namespace Vantrel::Localizables {

class Font final : public Asset {
public:
    /// Installed families, separated by commas.
    std::string families;

    void Describe(Fields& f) override { f("families", families); }
};

/// The finish of a text's letters. What it does not give stays as the text has it.
class FontMaterial final : public Asset {
public:
    std::optional<int> weight;
    std::optional<float> outline, shadow;
    std::optional<Color> outlineColor, shadowColor;

    void Describe(Fields& f) override;
};

/// At once, or in a later frame.
NAMED_ENUM(ELoadSource, FROM_RESOURCE, FROM_CATALOG);

class LocFontComponent : public LocComponent {
public:
    ELoadSource Source = ELoadSource::FROM_RESOURCE;

    void Describe(Fields& f) override;

protected:
    /// Drops the loads of the lookup before, whose results would be out of date.
    void BeginLookup();
    /// `use` gets an empty handle when there is no such asset.
    template <class T>
    void Load(const std::string& name, std::function<void(Ref<T>)> use);
    /// A whole lookup of a font and its material.
    void LookUpRichFont(const std::string& key, const std::string& language, const Ref<Font>& fallback);

private:
    Scope lookup_;
};

/// The font of one key, in the current language.
class KeyedFontComponent : public LocFontComponent {
public:
    std::string LocalizeKey;
    Ref<Font> DefaultValue;

    void Describe(Fields& f) override;
};

class Loc_Font final : public KeyedFontComponent {
    void OnStart() override;
    void DoLocalize() override;
    bool HasResult() const override { return static_cast<bool>(localized_); }

    Ref<Font> localized_;
};

/// The same with a material.
class Loc_RichTextFont final : public KeyedFontComponent {
    void OnStart() override;
    void DoLocalize() override;
    bool HasResult() const override { return !LastKey().empty(); }
};

/// For a text in any script, such as a player's name.
class Loc_SmartRichTextFont final : public LocFontComponent {
public:
    std::string ChineseLocalizeKey, EnglishLocalizeKey, ThaiLocalizeKey;
    Ref<Font> ChineseDefaultValue, EnglishDefaultValue, ThaiDefaultValue;

    void Describe(Fields& f) override;

private:
    void DoLocalize() override;
    bool HasResult() const override { return !localizedLanuageKey_.empty(); }

    std::string localizedLanuageKey_;
    /// The content and the material's name that the last lookup was made for.
    std::optional<std::pair<std::string, std::string>> seen_;
};

namespace Util {

/// Applies its material every frame, and so wins over the components above.
class SetRichTextMaterial final : public Component {
public:
    Ref<FontMaterial> textMaterial;

    void Describe(Fields& f) override { f("textMaterial", textMaterial); }

private:
    void OnUpdate() override;
};

}  // namespace Util
}  // namespace Vantrel::Localizables
