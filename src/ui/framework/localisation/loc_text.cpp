/*
 * Runs the lookup cycle that the text and font components share, and writes translated text to
 * labels. `OnStart` and `OnUpdate` call `DoLocalize`, then test whether the component is done.
 * `TakeChange` compares the language, key and table revision with those of the last lookup, which
 * keeps the work per frame small.
 */
#include "ui/framework/localisation/loc_text.h"

#include "platform/base/log.h"
#include "platform/render/world_renderers.h"
#include "platform/widgets/text.h"

namespace Vantrel::Localizables {

void LocComponent::OnStart() {
    DoLocalize();
    if (ShouldDestroy()) Destroy();
}

void LocComponent::OnUpdate() {
    if (Persistent) DoLocalize();
    if (ShouldDestroy()) Destroy();
}

bool LocComponent::TakeChange(const std::string& key) {
    // `revision_` starts at -1 and the real count at 0, so the first call always reports a change,
    // even for an empty key.
    if (revision_ == Localizable::Revision() && language_ == Localizable::Language() && key_ == key) return false;
    revision_ = Localizable::Revision();
    language_ = Localizable::Language();
    key_ = key;
    return true;
}

void Loc_Text::Describe(Fields& f) {
    f("LocalizeKey", LocalizeKey)("DefaultValue", DefaultValue);
    LocComponent::Describe(f);
}

void Loc_Text::OnStart() {
    if (LocalizeKey.empty()) Log::Info("LocalizeKey is empty. ({})", GetNode()->Path());
    LocComponent::OnStart();
}

void Loc_Text::DoLocalize() {
    if (!TakeChange(LocalizeKey)) return;
    localized_ = Localizable::Localize(LocalizeKey, Parameters, DefaultValue);
    ShowLocalized(*GetNode(), localized_);
}

void ShowLocalized(Node& node, std::string text) {
    // Interface text goes first; a world text on the same node is then left untouched.
    if (const auto label = node.GetComponent<Text>()) return label->SetText(std::move(text));
    if (const auto label = node.GetComponent<WorldText>()) return label->SetText(std::move(text));
    ContentCheck::Report(fmt::format("SetText: cannot find the Text component for {} ", node.Name()));
}

}  // namespace Vantrel::Localizables
