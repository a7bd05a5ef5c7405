// The fixture of the table's tests: the felt, the card system and the hand's screen at 1280x720, with cards or
// tiles, and a match to deal to them.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "match/match_controller.h"
#include "match/rules/card_notation.h"
#include "match/seat.h"
#include "platform/animation/register.h"
#include "platform/content/catalog.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/register.h"
#include "platform/render/renderer.h"
#include "platform/widgets/register.h"
#include "support/engine_test.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/match/table/card_row.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/meld_screen.h"
#include "ui/match/table/register.h"

namespace Vantrel::Kestova::Match::UI {

// Constructing the fixture leaves a started hand's screen behind, but no match. A test calls Deal
// before it reads cards through Hand. A derived fixture picks tiles by passing true to the
// constructor.
class Table : public EngineTest {
protected:
    // GoogleTest runs this once before the suite's first fixture is constructed, so graphics exist
    // when the constructor builds the scene.
    static void SetUpTestSuite() { Graphics::EnsureStarted(); }

    explicit Table(bool tiles = false) {
        // Registration comes first because the steps after it look up assets and build nodes by
        // name.
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterAnimation, RegisterAssets, RegisterLocalisation,
                               RegisterScreenFramework, RegisterSound, RegisterTable})
            add(Registry::Current());
        (void)Catalog::Get<Asset>("Card Sprites Classical");
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage(Localizables::kEnglish);
        Display::SetSize(1280, 720);
        UseTiles(tiles);
    }

    // Works in strict order: felt, card or tile choice, card system, screen. Deal and Hand rely on
    // the screen this opens.
    void UseTiles(bool tiles) {
        EXPECT_TRUE(Build("{ name: Table Top, use: table/felt }"));
        Step(2);
        // The selector is dereferenced here, so the felt has to be built and stepped beforehand.
        TileCardSelector::Instance->SetUseCards = !tiles;
        TileCardSelector::UseCards = !tiles;
        TileCardSelector::ZOffset = tiles ? TileCardSelector::kTileDepth : 0;
        if (tiles) {
            // The scene's grid was made while its selector still chose cards.
            CardRowsController::instance->GetNode()->Destroy();
            Step();
            Build(
                "{ name: Melds, CardRowsController: { CardRowTemplate: Card Row, HandIndicatorTemplate: Hand Indicator "
                "} }");
            Step();
        }
        bool ready = false;
        (void)CardSystem::Create("Card Sprites Classical", [&] { ready = true; });
        EXPECT_TRUE(RunUntil([&] { return ready; }));
        MeldScreenController::Open();
        EXPECT_TRUE(RunUntil([] { return MeldScreenController::Current && MeldScreenController::Current->Started(); }));
    }

    /// With `out`, the human is already out when the hand is dealt: dead, with no first meld played.
    static void Deal(std::string_view hand, const MeldList& melds = {}, bool out = false) {
        // The last two arguments are opposites: by default the human is alive with a first meld
        // played (false, true), and with `out` it is (true, false).
        const SeatPtr human = PlayerController::Create(0, ParseCards(hand), out, !out);
        SeatList seats{human};
        for (int seat = 1; seat < 4; ++seat) seats.push_back(PlayerController::Create(seat, {}, false, true));
        (void)MatchController::Create(seats, melds, human);
    }

    // Dereferences the current screen, so it is valid only while that screen is open.
    static CardRow& Hand() { return *MeldScreenController::Current->PlayerHand; }

    static void Shot(const std::string& name) {
        std::filesystem::create_directories("shots");
        EXPECT_TRUE(Renderer::Capture().SavePng("shots/" + name));
    }

    // Four suits times seven lowest ranks give 28 distinct runs of three to five cards. Runs of
    // one suit overlap: 4D is in melds 0, 4 and 8.
    static MeldList TwentyEightMelds() {
        MeldList melds;
        const char* suits = "DCHS";
        for (int i = 0; i < 28; ++i) {
            const char suit = suits[i % 4];
            // The lowest rank rises after every four melds, from 2 to 8. Meld 26 is hearts from 8
            // with 3 + 26 % 3 = 5 cards, 8H to QH, so the rank string's index peaks at 10 of 12.
            const int low = 2 + (i / 4) % 7;
            std::string words;
            for (int r = low; r < low + 3 + i % 3; ++r) {
                words += "23456789TJQKA"[r - 2];
                words += suit;
                words += ' ';
            }
            melds.push_back(MeldController::Create(i, ParseCards(words), MeldKind::RUN));
        }
        return melds;
    }
};

}  // namespace Vantrel::Kestova::Match::UI
