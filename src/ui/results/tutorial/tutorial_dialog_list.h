// The dialogs of a lesson: the mascot's speech bubbles and the short tips, one child node each, whose texts come from
// one table in every language.
#pragma once

#include <map>

#include "platform/content/asset.h"
#include "platform/content/load_handle.h"
#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace Vantrel {
class Text;
}

namespace Vantrel::Kestova::UI {

/// The texts of a lesson's dialogs: a line a dialog, its fields separated by tabs: the dialog's name, then the text
/// in English, simplified Chinese, traditional Chinese, Thai and Indonesian. Within a text "\n" is a line break.
class TutorialDialogTable final : public Asset {
public:
    /// Below content/assets/.
    std::string file;
    std::string text;

    void Describe(Fields& f) override { f("file", file); }

private:
    void OnCreate() override;
};

class TutorialDialogList final : public Component {
public:
    /// The fields of a record: its key and the four texts that every record has; the Indonesian one may follow.
    static constexpr size_t kRecordFields = 5;

    Ref<TutorialDialogTable> Localisation;
    Ref<Node> JokerPreviousDialog;
    Ref<Node> CurrentTip;

    void Describe(Fields& f) override { f("Localisation", Localisation); }

    void ApplyLocalisation(std::string language);
    void ApplyFont(const std::string& language, const std::map<std::string, Ref<Text>>& labels);
    void HideAllDialogs();
    void JokerShow(const std::string& name);
    void JokerShowAnimation(const Ref<Node>& dialog);
    void JokerHideAnimation(const Ref<Node>& dialog = nullptr);
    void TipShow(const std::string& name);
    void TipAnimate();

private:
    LoadHandle font_;
    Tween shake_;
};

}  // namespace Vantrel::Kestova::UI
