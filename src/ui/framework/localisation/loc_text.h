// The component that keeps a label in the current language, and what it shares with the font components.
#pragma once

#include "platform/scene/component.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Localizables {

/// Looks up when it starts and, while `Persistent`, each frame. One that is not removes itself when it is done.
class LocComponent : public Component {
public:
    bool Persistent = true;
    /// Keeps one that is not persistent attached while it has no result.
    bool Retry = true;
    ParameterList Parameters;

    void Describe(Fields& f) override { f("Parameters", Parameters)("Persistent", Persistent)("Retry", Retry); }
    [[nodiscard]] bool ShouldDestroy() const { return !Persistent && completed_ && (!Retry || HasResult()); }

protected:
    void OnStart() override;
    virtual void DoLocalize() = 0;
    [[nodiscard]] virtual bool HasResult() const = 0;

    /// Whether the key, the language or the loaded tables are other than at the last call.
    [[nodiscard]] bool TakeChange(const std::string& key);
    [[nodiscard]] const std::string& LastKey() const { return key_; }

    bool completed_ = true;

private:
    void OnUpdate() override;

    std::string key_, language_;
    int revision_ = -1;
};

/// Sets the text of its node. In a layout: `loc: common.yes`.
class Loc_Text final : public LocComponent {
public:
    std::string LocalizeKey;
    std::string DefaultValue;

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void DoLocalize() override;
    bool HasResult() const override { return !localized_.empty(); }

    std::string localized_;
};

/// Writes to a node's interface text or world text; logs when it has neither.
void ShowLocalized(Node& node, std::string text);

}  // namespace Vantrel::Localizables
