/*
 * Turns a localisation key into a font, and for rich text also a material, and writes both into
 * the style of the node's label. `DoLocalize` first decides whether anything has changed, then a
 * lookup translates the key to an asset name and loads it. Results arrive through callbacks, at
 * once or in a later frame, and these set `completed_`, which a component that is not persistent
 * waits for before it removes itself. Starting a lookup drops the callbacks of the one before, so
 * `BeginLookup` must come ahead of `Load`.
 */
#include "ui/framework/localisation/loc_font.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/content/catalog.h"
#include "platform/render/world_renderers.h"
#include "platform/widgets/text.h"

namespace Vantrel::Localizables {
namespace {

// Edits a copy of the style and sets it only when it differs. Callers may therefore run every
// frame without setting an unchanged style again. A node with both kinds of label gets the change
// on both.
template <class Change>
void Restyle(const Node& node, Change change) {
    const auto restyle = [&](const auto& label) {
        if (!label) return;
        TextStyle style = label->Style();
        change(style);
        if (style != label->Style()) label->SetStyle(style);
    };
    restyle(node.GetComponent<Text>());
    restyle(node.GetComponent<WorldText>());
}

void ApplyFont(const Node& node, const Ref<Font>& font) {
    // An empty font handle clears the families rather than leaving the old ones.
    Restyle(node, [&](TextStyle& style) { style.font = font ? font->families : ""; });
}

void ApplyMaterial(const Node& node, const Ref<FontMaterial>& material) {
    if (!material) return;
    Restyle(node, [&](TextStyle& style) {
        style.weight = material->weight.value_or(style.weight);
        style.outline = material->outline.value_or(style.outline);
        style.outlineColor = material->outlineColor.value_or(style.outlineColor);
        style.shadow = material->shadow.value_or(style.shadow);
        style.shadowColor = material->shadowColor.value_or(style.shadowColor);
    });
}

// One Chinese character decides at once, while a Thai one is only remembered, because a Chinese
// one may still follow. A text with Thai, Latin and Chinese letters thus counts as Chinese. An
// empty text, or one in any other script, counts as English.
std::string_view ScriptOf(std::string_view text) {
    std::string_view language = kEnglish;
    for (const char32_t letter : Utf8::Decode(text)) {
        if (letter >= U'\u4E00' && letter <= U'\u9FFF') return kSimplifiedChinese;
        if (letter >= U'\u0E00' && letter <= U'\u0E7F') language = kThai;
    }
    return language;
}

}  // namespace

void FontMaterial::Describe(Fields& f) {
    f("weight", weight)("outline", outline)("outlineColor", outlineColor)("shadow", shadow)("shadowColor", shadowColor);
}

void LocFontComponent::Describe(Fields& f) {
    f("Source", Source);
    LocComponent::Describe(f);
}

void LocFontComponent::BeginLookup() {
    lookup_.Reset();
    // Holds off `ShouldDestroy` until the callback has run; otherwise a component that is not
    // persistent could remove itself with its load still open.
    completed_ = false;
}

template <class T>
void LocFontComponent::Load(const std::string& name, std::function<void(Ref<T>)> use) {
    // Here `use` runs before `Load` returns, so a caller must have its state ready beforehand.
    if (Source == ELoadSource::FROM_RESOURCE) return use(Catalog::Get<T>(name));
    // The callback is tied to `lookup_`, whose reset in `BeginLookup` drops it.
    Catalog::Load<T>(name).OnCompleted(&lookup_, [name, use](const LoadHandle& load) {
        if (!load.Succeeded()) Log::Warning("{} could not be loaded from the content catalogue", name);
        use(load.Result<T>());
    });
}

void LocFontComponent::LookUpRichFont(const std::string& key, const std::string& language, const Ref<Font>& fallback) {
    BeginLookup();
    // The language is passed in because `Loc_SmartRichTextFont` asks for that of the script, not
    // the current one. The empty default makes a missing text recognisable below.
    const std::string value = Localizable::Localize(language, key, Parameters, {});
    if (value.empty()) {
        Log::Warning("No localizable value that matches :\"{}\" in {}", key, language);
        completed_ = true;
        return ApplyFont(*GetNode(), fallback);
    }
    // The last step of the lookup, and so the one that completes it. A material that was not found
    // leaves the style alone but still completes.
    const auto useMaterial = Guard(this, [this](Ref<FontMaterial> material) {
        ApplyMaterial(*GetNode(), material);
        completed_ = true;
    });
    // The font's name is the part before the first underscore: `Serif_Gold` loads the font
    // `Serif`, then the material `Serif_Gold`. Without an underscore, `find` gives `npos` and the
    // whole value names both.
    Load<Font>(value.substr(0, value.find('_')), Guard(this, [=, this](Ref<Font> font) {
                   ApplyFont(*GetNode(), font ? font : fallback);
                   Load<FontMaterial>(value, useMaterial);
               }));
}

void KeyedFontComponent::Describe(Fields& f) {
    f("LocalizeKey", LocalizeKey)("DefaultValue", DefaultValue);
    LocFontComponent::Describe(f);
}

void Loc_Font::OnStart() {
    if (LocalizeKey.empty()) Log::Info("LocalizeKey is empty.");
    KeyedFontComponent::OnStart();
}

void Loc_Font::DoLocalize() {
    // Stops here on frames where nothing has changed, so a persistent component does not load its
    // font again.
    if (!TakeChange(LocalizeKey)) return;
    BeginLookup();
    const std::string name = Localizable::Localize(LocalizeKey, Parameters);
    if (name.empty()) {
        completed_ = true;
        return Log::Error("No localizable value that matches :{} in {}", LocalizeKey, Localizable::Language());
    }
    Load<Font>(name, Guard(this, [this](Ref<Font> font) {
                   completed_ = true;
                   // Keeps the font that was found, not the fallback, so `HasResult` stays false
                   // when only `DefaultValue` could be shown.
                   localized_ = font;
                   ApplyFont(*GetNode(), font ? font : DefaultValue);
               }));
}

void Loc_RichTextFont::OnStart() {
    if (LocalizeKey.empty()) return Log::Info("LocalizeKey is empty at game object {}", GetNode()->Name());
    KeyedFontComponent::OnStart();
}

void Loc_RichTextFont::DoLocalize() {
    // `TakeChange` must come last, because it records the key and `HasResult` reads that record.
    // Taken while no language is set, it would report a result without any lookup.
    if (Localizable::Language().empty() || LocalizeKey.empty() || !TakeChange(LocalizeKey)) return;
    LookUpRichFont(LocalizeKey, Localizable::Language(), DefaultValue);
}

void Loc_SmartRichTextFont::Describe(Fields& f) {
    f("ChineseLocalizeKey", ChineseLocalizeKey)("ChineseDefaultValue", ChineseDefaultValue);
    f("EnglishLocalizeKey", EnglishLocalizeKey)("EnglishDefaultValue", EnglishDefaultValue);
    f("ThaiLocalizeKey", ThaiLocalizeKey)("ThaiDefaultValue", ThaiDefaultValue);
    LocFontComponent::Describe(f);
}

void Loc_SmartRichTextFont::DoLocalize() {
    const std::string& content = GetComponent<Text>()->GetText();
    const std::string language(ScriptOf(content));
    // `std::tie` yields references, so `key` and `fallback` name the members themselves and
    // nothing is copied.
    const auto [key, fallback] = language == kEnglish ? std::tie(EnglishLocalizeKey, EnglishDefaultValue)
                                 : language == kThai  ? std::tie(ThaiLocalizeKey, ThaiDefaultValue)
                                                      : std::tie(ChineseLocalizeKey, ChineseDefaultValue);
    // One empty key among the three is enough to turn off the lookup for every script; the
    // fallback of the detected script is then applied directly.
    if (ChineseLocalizeKey.empty() || EnglishLocalizeKey.empty() || ThaiLocalizeKey.empty()) {
        return ApplyFont(*GetNode(), fallback);
    }
    const std::pair wanted(content, Localizable::Localize(language, key, Parameters, {}));
    // Stores the new pair and compares the old one in one step. `seen_` starts without a value, so
    // the first pass always goes on. Later ones do so when the label's content changes, or when
    // the key's translation does, such as after its table has loaded.
    if (std::exchange(seen_, wanted) == wanted) return;
    localizedLanuageKey_ = key;
    LookUpRichFont(key, language, fallback);
}

void Util::SetRichTextMaterial::OnUpdate() { ApplyMaterial(*GetNode(), textMaterial); }

}  // namespace Vantrel::Localizables
