/*
 * Shows the lesson's dialogs and tips one at a time and fills them with the chosen language's
 * text. TutorialDialogTable reads a tab-separated table once, when created, and ApplyLocalisation
 * matches its first column with the names of the list's child nodes. The texts are set at once,
 * while a language's own font is loaded separately and put on the labels when it arrives.
 * JokerPreviousDialog remembers what was last shown, dialog or tip, so that the next show can hide
 * it.
 */
#include "ui/results/tutorial/tutorial_dialog_list.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/content/catalog.h"
#include "platform/content/content_file.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/text.h"
#include "ui/framework/localisation/loc_font.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::Kestova::UI {
namespace {

constexpr float kFontSize = 40;
constexpr Edges kMargins{25, 10, 5, 10};

/// The column of a language's texts; a language without one of its own reads English.
size_t Column(const std::string& language) {
    // Column 0 is the dialog's name, so the texts begin at 1.
    if (language == "loc_cn") return 2;
    if (language == "loc_tw") return 3;
    if (language == "loc_th") return 4;
    if (language == "loc_id") return 5;
    return 1;
}

// An empty name means that no font is loaded and the labels keep the one they have.
std::string FontName(const std::string& language) {
    if (language == "loc_tw" || language == "loc_cn") return "NotoSansCJKtc-Bold SDF";
    if (language == "loc_th") return "DONGTAO SDF";
    return {};
}

// The result has at least one part, even for empty text, so a caller may read the first unchecked.
// Neighbouring separators give an empty part, which keeps later columns in place. The parts point
// into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string LineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A record fills one line of the table, so a break inside a text is written as a backslash
        // and an n. A backslash before anything else, or at the very end, is kept.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void TutorialDialogTable::OnCreate() {
    if (file.empty()) return;
    const std::string path = FindContent("assets/" + file);
    if (path.empty()) {
        // The text stays as it was, so a lesson without its table still runs with the words
        // already on its labels.
        Log::Warning("TutorialDialogTable: {} is missing", file);
        return;
    }
    text = ContentFile{path, file}.Read();
}

void TutorialDialogList::ApplyLocalisation(std::string language) {
    if (language.empty()) language = "loc_en";
    size_t column = Column(language);
    std::map<std::string, Ref<Text>> labels;
    for (const Ref<Node>& child : GetNode()->Children()) {
        Ref<Node> label = child->FindDescendant("[JokerDialogText]");
        if (!label) label = child->FindDescendant("[TipDialogText]");
        if (!label) continue;
        if (labels.contains(child->Name())) Log::Warning("*** TRANSLATION WARNING: Duplicate Key: {}", child->Name());
        // The key is the name of the dialog's node, not of its label. With two children of one
        // name, the later replaces the earlier, which then gets neither text nor font.
        labels[child->Name()] = label->GetComponent<Text>();
    }
    if (language != "loc_en") ApplyFont(language, labels);
    if (!Localisation) return;
    bool speaksEnglish = false;
    for (std::string_view record : Split(Localisation->text, '\n')) {
        // Removes the carriage return of a Windows line ending, which would otherwise stay in the
        // last column's text.
        if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
        const auto fields = Split(record, '\t');
        // Passes over blank lines, such as the one after a final line break, without a warning.
        if (fields[0].empty()) continue;
        const std::string key(fields[0]);
        if (fields.size() < kRecordFields) {
            Log::Warning("*** TRANSLATION RECORD SHORT: {} has {} of its {} fields", key, fields.size(), kRecordFields);
            continue;
        }
        const auto label = labels.find(key);
        if (label == labels.end()) {
            Log::Warning("*** TRANSLATION KEY MISSING: {}", key);
            continue;
        }
        // A record without the language's own text speaks English.
        const size_t at = column < fields.size() ? column : 1;
        // Once set, the flag stays set for the rest of the table, so the warning below comes once
        // and not per record. Only an absent column falls back; one that is present but empty is
        // used as it is.
        speaksEnglish = speaksEnglish || at != column;
        if (label->second) label->second->SetText(LineBreaks(fields[at]));
    }
    if (language == "loc_id" && speaksEnglish) {
        Log::Warning("TutorialDialogList: some dialogs have no Indonesian text and speak English, in the English font");
    }
}

void TutorialDialogList::ApplyFont(const std::string& language, const std::map<std::string, Ref<Text>>& labels) {
    const std::string name = FontName(language);
    if (name.empty()) {
        // Indonesian is written in the Latin letters that every label already has.
        if (language != "loc_id")
            Log::Warning("TutorialDialogList: no font for {} could be loaded from the content catalogue", language);
        return;
    }
    font_.Release();
    font_ = Catalog::Load<Localizables::Font>(name);
    // The load can finish after ApplyLocalisation has returned and its map is gone, so the name
    // and the labels are captured by copy.
    font_.OnCompleted(this, [name, labels](const LoadHandle& load) {
        const Ref<Localizables::Font> font = load.Result<Localizables::Font>();
        if (!font) {
            Log::Warning("TutorialDialogList: loading the font {} from the content catalogue failed", name);
            return;
        }
        for (const auto& [key, text] : labels) {
            if (!text) continue;
            text->SetFont(font->families);
            text->SetFontSize(kFontSize);
            text->SetMargins(kMargins);
        }
    });
}

void TutorialDialogList::HideAllDialogs() {
    // JokerPreviousDialog is kept, so the next show merely deactivates a node that is already
    // hidden.
    CurrentTip = nullptr;
    for (const Ref<Node>& child : GetNode()->Children()) child->SetActive(false);
}

void TutorialDialogList::JokerShow(const std::string& name) {
    // The old dialog goes before the new one is looked up, so an unknown name leaves nothing in
    // its place.
    JokerHideAnimation();
    const Ref<Node> dialog = GetNode()->FindDescendant(name);
    if (!dialog) {
        Log::Warning("TutorialDialogList: no dialog {}", name);
        return;
    }
    JokerShowAnimation(dialog);
}

void TutorialDialogList::JokerShowAnimation(const Ref<Node>& dialog) {
    if (!dialog) return;
    dialog->SetActive(true);
    if (const Ref<Node> mascot = dialog->FindDescendant("[JokerMascot]")) {
        // The starting angle is set anew at each show, so the mascot springs from 20 degrees to
        // upright even if an earlier turn was cut short.
        mascot->SetLocalEulerAngles({0, 0, 20});
        Tweens::LocalRotate(mascot, {0, 0, 0}, 1.5f).SetEase(Ease::OutElastic);
    }
    if (const Ref<Node> box = dialog->FindDescendant("JokerDialogBox")) {
        box->SetLocalEulerAngles({90, 0, 45});
        Tweens::LocalRotate(box, {0, 0, 0}, 2).SetEase(Ease::OutElastic);
    }
    if (const Ref<Node> hand = dialog->FindDescendant("HandSprite")) {
        // The hand's movement loops without end, so the one from an earlier show must be stopped
        // before another starts on the same node.
        Tweens::Kill(hand);
        Tweens::LocalMoveY(hand, 20, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutQuad);
    }
    JokerPreviousDialog = dialog;
}

// The argument is not used: what gets hidden is whatever was shown last.
void TutorialDialogList::JokerHideAnimation(const Ref<Node>& /*dialog*/) {
    CurrentTip = nullptr;
    if (JokerPreviousDialog) JokerPreviousDialog->SetActive(false);
}

void TutorialDialogList::TipShow(const std::string& name) {
    JokerHideAnimation();
    // Must follow the hide above, which clears CurrentTip.
    CurrentTip = GetNode()->FindDescendant(name);
    if (!CurrentTip) {
        Log::Warning("TutorialDialogList: no tip {}", name);
        return;
    }
    CurrentTip->SetActive(true);
    // Lets the next dialog or tip hide this one, as both kinds share this one memory.
    JokerPreviousDialog = CurrentTip;
    TipAnimate();
}

void TutorialDialogList::TipAnimate() {
    if (!CurrentTip) return;
    // Ends the shake before, so that two never work on a tip's scale together.
    shake_.Kill(true);
    shake_ = Tweens::ShakeScale(CurrentTip, 0.3f, 0.05f, 10, 90);
}

}  // namespace Vantrel::Kestova::UI
