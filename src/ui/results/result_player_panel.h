// One player's column of the result: its stamps, its rolling balance and its emote, with the colours and texts of
// a place and a change.
#pragma once

#include "match/result_info.h"
#include "platform/tween/tween.h"
#include "ui/framework/screens/view_controller.h"

namespace Vantrel {
class Animator;
}

namespace Vantrel::Kestova::Match::UI {

/// One player's column.
class ResultScreenPlayerPanelViewController final : public UIToolKit::UIViewController {
public:
    ResultScreenPlayerStruct PlayerData;
    Ref<Animator> EmoteAnimator;
    /// What "[MatchLabel]" shows.
    int64_t CurrentBalance = 0;
    std::string CurrentBalance_Prefix;

    void PopOutText(const std::string& child, std::string text, float delay);
    void PunchInNode(const std::string& child, float startScale, float duration, float delay);
    void DisplayRank(int place);
    Tween ChangeBalance(const std::string& child, int64_t newAmount, float duration, bool fromZero, float delay);
    void ShowChangeBalanceIndicator(const std::string& child, const Ref<Node>& numberNode, int64_t change,
                                    float verticalOffset, float delay);
    static void SetLabelColor(const Ref<Node>& node, Color fill, Color outline);
    void PlayResultEmote(const std::string& emote);

    [[nodiscard]] Ref<Node> Child(std::string_view name) { return Item(name); }
};

/// "+1,250" for a gain, "-300" for a loss.
[[nodiscard]] std::string ChangeText(int64_t change);

}  // namespace Vantrel::Kestova::Match::UI
