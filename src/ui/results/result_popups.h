// The dialogs that follow a result, each holding its sequence until closed: rank up or down, lobby up or down,
// level up.
#pragma once

#include "match/result_info.h"
#include "ui/framework/screens/base_screen.h"

namespace Vantrel {
class Animator;
}

namespace Vantrel::Kestova::Match::UI {

/// The dialogs: each holds the result sequence until the player closes it.
/// The lobby's name in the player's language, or the name itself.
[[nodiscard]] std::string LobbyLabel(const std::string& lobbyName);

class ResultPopupScreen : public BaseScreen {
public:
    Ref<Animator> Animation;

    void Describe(Fields& f) override;
    void ShowAnimation() override;
    void HideAnimation() override;

protected:
    virtual const char* ShowState() const = 0;
    virtual const char* HideState() const = 0;
    void OnCreate() override;

private:
    bool closing_ = false;
};

class RankUpScreen final : public ResultPopupScreen {
public:
    void Populate(const ResultScreenPlayerStruct& human, bool up);

private:
    const char* ShowState() const override { return "Rank Up Anim"; }
    const char* HideState() const override { return "Rank Up Anim Exit"; }
};

class LobbyUpScreen final : public ResultPopupScreen {
public:
    void Populate(const ResultScreenInfoStruct& info, bool up);

private:
    const char* ShowState() const override { return "Lobby Lobby Up Anim"; }
    const char* HideState() const override { return "Lobby Lobby Up Anim Exit"; }
    void FillCard(const std::string& card, const std::string& displayId);
};

class LevelUpScreen final : public ResultPopupScreen {
public:
    void Populate(const ResultScreenPlayerStruct& human, bool up);

private:
    /// One row of the dialog: the value before, its arrow and the value after.
    void ShowChange(const std::string& row, const char* arrow, int before, int after);
    const char* ShowState() const override { return "Level Up Anim"; }
    const char* HideState() const override { return "Level Up Anim Exit"; }
};

}  // namespace Vantrel::Kestova::Match::UI
