// The score sheet of a private room: each round's winnings by seat, the totals and the places they give.
#pragma once

#include "core/model/table.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

struct PrivateRoomResultPopupScreenOption {
    /// The room's code, under which the controller keeps its table.
    std::string tableId;
    Callback<> onClose;

    void Describe(Fields& f) { f("tableId", tableId)("onClose", onClose); }
};

/// One round of the score sheet.
class PrivateroomResultEntryViewController final : public UIToolKit::ViewController {
public:
    [[nodiscard]] int Index() const { return index_; }
    void Index(int index);
    [[nodiscard]] int PlayerCount() const { return playerCount_; }
    void PlayerCount(int count);
    void PopulateColumn(int seat, const model::Table::PrivateRoomPlayerResult& result);

private:
    /// The round's number, on the background of odd or even rounds.
    void UpdateIndex();

    int index_ = 0;
    int playerCount_ = 0;
};

class PrivateRoomResultPopupScreenController final
    : public Screen<PrivateRoomResultPopupScreenController, PrivateRoomResultPopupScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Results Popup"};

    [[nodiscard]] std::string_view TemplateVersion() const override { return "v0.2"; }
    /// By seat: the place of each total, equal totals sharing the better place.
    [[nodiscard]] static std::map<int, int> Ranks(const std::map<int, int64_t>& totals);

private:
    void Bind() override;
    void Redraw() override { Populate(); }
    void OnScreenClosing() override { option_.onClose(); }
    void Populate();
};

}  // namespace Vantrel::Kestova::UI
