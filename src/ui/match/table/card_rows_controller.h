// The one meld grid of the table: a rectangle of the screen divided into slots of at most 6 columns by 8 rows, grown as
// melds are added, filled from the match's melds, and shown with exactly one visible empty slot.
#pragma once

#include <array>

#include "core/pool/nodes/node_pool.h"
#include "match/rules/card_collection.h"
#include "match/rules/meld.h"
#include "platform/content/layout.h"

namespace Vantrel::Kestova::Match::UI {

class CardRow;

struct TableRect {
    float x = 0, y = 0, width = 0, height = 0;

    [[nodiscard]] float Left() const { return x; }
    [[nodiscard]] float Top() const { return y + height; }
};

class CardRowsController final : public Component {
public:
    static constexpr int kMaxCols = 6;
    static constexpr int kMaxRows = 8;
    /// A display narrower than this grows its grid by rows.
    static constexpr float kNarrowAspect = 1.4f;

    static inline Ref<CardRowsController> instance;

    Ref<Template> HandIndicatorTemplate;
    NodePool HandIndicatorPool;
    Ref<Template> CardRowTemplate;
    TableRect TABLE;
    int Cols = 3;
    int Rows = 3;
    std::array<std::array<Ref<CardRow>, kMaxRows>, kMaxCols> TableMeldGrid{};
    std::vector<Ref<CardRow>> TableMeldList;

    void Describe(Fields& f) override;

    void ResizeMeldArea(float left, float right, float top, float bottom);
    void Arrange(bool animate);
    bool ApplyZoom(int meldCount, float delay, bool animate);
    void ForceArrange();
    Ref<CardRow> SpawnMeld();
    void AddMeldToCollection(const Ref<CardRow>& row) { TableMeldList.push_back(row); }
    [[nodiscard]] Ref<CardRow> GetEmptyMeld() const;
    Ref<CardRow> FindMeldByID(int id);
    void ShowOnlyOneEmptyMeld();
    void SetAllCardRowHighlight(bool on);
    void RepopulateMelds(const MeldList& melds);
    void RepopulateCardRow(CardRow& row, const CardCollection& cards, bool isPlayer,
                           const CardCollection* selected = nullptr);
    void RepopulatePlayerHand(CardRow& row, const CardCollection& cards, const CardCollection* selected = nullptr);
    static void HideCardsByGUID(CardRow& row, const std::vector<int>& ids);
    [[nodiscard]] int Slots() const { return Cols * Rows; }
    /// One more row or column, within the grid's bounds; false when it is full that way.
    bool AddRow();
    bool AddColumn();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
};

}  // namespace Vantrel::Kestova::Match::UI
