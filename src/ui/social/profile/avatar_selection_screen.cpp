/*
 * Runs the screen where a player picks an avatar, a frame and a sparkle and sees each pick on a
 * preview portrait. Bind reads the equipped items into the three Current strings, builds one list
 * per kind from the player's record, and opens the avatar tab. A tap updates the preview, the
 * highlight and the matching Current string. OnScreenClosing turns those strings into the values
 * the option's callback takes. The reading has to come before the lists, because each list
 * compares its entries with a Current string to place the first highlight.
 */
#include "ui/social/profile/avatar_selection_screen.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "events/leaderboard_controller.h"
#include "platform/base/log.h"
#include "ui/framework/assets/template_library.h"
#include "ui/social/avatar/avatar_library.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {

namespace {

constexpr std::string_view kDefaultFrame = "default";
// An empty name stands for wearing no sparkle, so the code can test for it with empty().
constexpr std::string_view kNoSparkle;

/// Shows the highlight of the slot whose choice was tapped, and hides the others.
void Highlight(const std::vector<Ref<Node>>& choices, const std::vector<Ref<Node>>& slots, const Ref<Node>& chosen) {
    // choices[i] and slots[i] must describe the same entry; the list builders keep this by pushing
    // to both vectors together. The shorter length ends the loop.
    for (size_t i = 0; i < choices.size() && i < slots.size(); ++i) {
        SetActive(FindChild(slots[i], "[ItemHighlight]"), choices[i] == chosen);
    }
}

}  // namespace

void AvatarSelectionScreenController::Initialize(const AvatarSelectionScreenOption& option) {
    option_ = option;
    // Before the start only the option is kept, since Bind calls ReadPlayer itself.
    if (Started()) ReadPlayer();
}

void AvatarSelectionScreenController::ReadPlayer() {
    playerAvatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player) return;
    CurrentAvatar = player->Avatar();
    CurrentFrame = player->EquippedBorder();
    CurrentSparkle = player->EquippedSparkle();
    // Level 1 goes with the default frame, both when no frame is equipped and when the equipped
    // one is not among the player's borders.
    int frameLevel = 1;
    if (CurrentFrame.empty()) {
        CurrentFrame = kDefaultFrame;
    } else if (const int64_t* owned = player->Borders().Find(CurrentFrame)) {
        frameLevel = static_cast<int>(*owned);
    } else {
        Log::Error("Invalid Frame Type {0}, setting to default frame", CurrentFrame);
        CurrentFrame = kDefaultFrame;
    }
    if (!playerAvatar) return;
    playerAvatar->SetFrameLevel(frameLevel);
    playerAvatar->SetAvatar(CurrentAvatar);
    playerAvatar->SetFrame(CurrentFrame);
    playerAvatar->SetSparkleType(CurrentSparkle);
}

void AvatarSelectionScreenController::ShowTab(std::string_view container) {
    // The container's name is the key for both loops: it picks the one panel to show and the one
    // tab to mark. A name that matches none of the three hides them all.
    for (std::string_view each : {"[AvatarsContainer]", "[FramesContainer]", "[SparkleContainer]"}) {
        SetActive(Item(each), each == container);
    }
    for (auto [tab, shown] : {std::pair{"[Avatars]", "[AvatarsContainer]"}, std::pair{"[Frames]", "[FramesContainer]"},
                              std::pair{"[Sparkles]", "[SparkleContainer]"}}) {
        // shown is a plain character pointer, but comparing it with a string_view compares the
        // text, not the addresses.
        SetActive(FindChild(Item(tab), "Selected"), shown == container);
    }
}

void AvatarSelectionScreenController::Bind() {
    BindClick("[Back Btn]", [this] { Close(); });
    BindClick("[Avatars]", [this] { ShowTab("[AvatarsContainer]"); });
    BindClick("[Frames]", [this] { ShowTab("[FramesContainer]"); });
    BindClick("[Sparkles]", [this] { ShowTab("[SparkleContainer]"); });
    // CurrentAvatar, CurrentFrame and CurrentSparkle must be filled before the lists are built, or
    // no entry would match the equipped item.
    ReadPlayer();
    DisplayAllPossibleAvatarChoices();
    DisplayAllPossibleFramesChoices();
    DisplayAllPossibleSparkleChoices();
    ShowTab("[AvatarsContainer]");
}

// Adds rows until there are enough slots. For 6 entries the first row gives 4 slots and the second
// gives 2, with its last 2 hidden. The result can be shorter than count when a row cannot be made,
// so callers loop over the slots and not over their entries.
std::vector<Ref<Node>> AvatarSelectionScreenController::MakeSlots(std::string_view rowTemplate,
                                                                  std::string_view content, size_t count) {
    std::vector<Ref<Node>> slots;
    const Ref<Node> parent = Item(content);
    while (slots.size() < count) {
        const Ref<Node> row = CreateFromTemplate(rowTemplate, parent);
        if (!row) break;
        // Taken once per row, because slots grows inside the loop below while first + i must stay
        // the entry's index.
        const size_t first = slots.size();
        const std::vector<Ref<Node>> children = row->Children();
        for (size_t i = 0; i < children.size() && i < kSlotsPerRow; ++i) {
            const Ref<Node>& slot = children[i];
            if (first + i < count) {
                slots.push_back(slot);
            } else {
                slot->SetActive(false);
            }
        }
        // A row that added no slot would be followed by others like it, so stopping here prevents
        // an endless loop.
        if (slots.size() == first) break;
    }
    return slots;
}

void AvatarSelectionScreenController::DisplayAllPossibleAvatarChoices() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player) return;
    const std::vector<std::string>& avatars = player->UnlockedAvatars();
    AvatarChoices.clear();
    avatarSlots_.clear();
    const std::vector<Ref<Node>> slots = MakeSlots("[AvatarItemList]", "[AvatarContainerContent]", avatars.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string& entry = avatars[i];
        const Ref<Node> item = FindChild(slots[i], "[Item]");
        // A slot without an item is left out of both vectors, so their indices still agree for
        // Highlight.
        if (!item) continue;
        // The name carries the choice: AvatarChoiceClicked reads it back from the node.
        item->SetName(entry);
        AvatarLibrary::SetAvatarImage(item, entry == "fb" ? player->FbProfile() + "?type=normal" : entry);
        // The entry "fb" is only a marker, while the equipped avatar holds the profile picture's
        // address, so that entry is compared through FbProfile. The size suffix belongs to the
        // list picture alone and takes no part in the comparison.
        const bool chosen = entry == "fb" ? CurrentAvatar == player->FbProfile() : CurrentAvatar == entry;
        SetActive(FindChild(slots[i], "[ItemHighlight]"), chosen);
        OnClick(item, this, [this, item] { AvatarChoiceClicked(item); });
        AvatarChoices.push_back(item);
        avatarSlots_.push_back(slots[i]);
    }
}

void AvatarSelectionScreenController::DisplayAllPossibleFramesChoices() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player) return;
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& [type, level] : player->Borders()) entries.emplace_back(type, static_cast<int>(level));
    // The default frame is offered even if the player's borders lack it; the check avoids listing
    // it twice.
    if (!player->Borders().contains(std::string(kDefaultFrame))) entries.emplace_back(kDefaultFrame, 1);
    FramesChoices.clear();
    frameSlots_.clear();
    const std::vector<Ref<Node>> slots = MakeSlots("[FramesItemList]", "[FrameContainerContent]", entries.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& [type, level] = entries[i];
        const Ref<Node> item = FindChild(slots[i], "[Item]");
        if (!item) continue;
        // Pictures are named by type and level, so the added default entry becomes "default_1".
        const std::string picture = fmt::format("{0}_{1}", type, level);
        AvatarLibrary::SetBorderImage(item, picture);
        item->SetName(picture);
        SetActive(FindChild(slots[i], "[ItemHighlight]"), type == CurrentFrame);
        // The type and level are captured by value, since entries is gone by the time of a tap.
        OnClick(item, this, [this, item, type, level] { FrameChoiceClicked(item, type, level); });
        FramesChoices.push_back(item);
        frameSlots_.push_back(slots[i]);
    }
}

void AvatarSelectionScreenController::DisplayAllPossibleSparkleChoices() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player) return;
    for (const Ref<Node>& old : SparklesChoices) {
        // A slot's parent is its row, so this removes the old rows and not just single slots.
        if (old && old->Parent()) old->Parent()->Destroy();
    }
    SparklesChoices.clear();
    std::vector<std::pair<std::string, int>> entries;
    const Ref<UIToolKit::TemplateLibrary> library = UIToolKit::TemplateLibrary::GetLibrary("Sparkles");
    for (const auto& [type, owned] : player->Sparkles()) {
        // The level shown is capped at the highest one the library has: owning level 7 with a
        // highest of 5 gives 5. Without the library the cap is 1.
        const int highest = library ? library->GetHighestLevel(type) : 1;
        entries.emplace_back(type, static_cast<int>(std::min<int64_t>(owned, highest)));
    }
    entries.emplace_back(kNoSparkle, 1);
    const std::vector<Ref<Node>> slots = MakeSlots("[SparkleItemList]", "[SparkleContainerContent]", entries.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& [type, level] = entries[i];
        const Ref<Node>& slot = slots[i];
        if (type.empty()) {
            // The entry for no sparkle is added last but moved to the front of its row. The slots
            // vector keeps its order, so the loop is not disturbed.
            slot->SetSiblingIndex(0);
            SetActive(FindChild(slot, "None"), true);
            SetActive(FindChild(slot, "[ItemHighlight]"), CurrentSparkle.empty());
        } else {
            slot->SetName(fmt::format("{0}_{1}", type, level));
            SetActive(FindChild(slot, "None"), false);
            SetActive(FindChild(slot, "[ItemHighlight]"), type == CurrentSparkle);
            // The sparkle goes into the slot's Art child, or into the slot itself if there is
            // none.
            UIToolKit::TemplateLibrary::SetTemplateFromTemplateLibrary(
                FindChild(slot, "Art") ? FindChild(slot, "Art") : slot, "Sparkles", fmt::format("{0}_{1}", type, level),
                true);
        }
        OnClick(slot, this, [this, slot, type, level] { SparkleChoiceClicked(slot, type, level); });
        SparklesChoices.push_back(slot);
    }
}

void AvatarSelectionScreenController::AvatarChoiceClicked(const Ref<Node>& choice) {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    const std::string name = choice->Name();
    // The marker "fb" is no picture, so the preview gets the profile address, while CurrentAvatar
    // below keeps the marker.
    if (playerAvatar) playerAvatar->SetAvatar(name == "fb" && player ? player->FbProfile() : name);
    Highlight(AvatarChoices, avatarSlots_, choice);
    CurrentAvatar = name;
}

void AvatarSelectionScreenController::FrameChoiceClicked(const Ref<Node>& choice, const std::string& frameType,
                                                         int level) {
    if (playerAvatar) {
        playerAvatar->SetFrameLevel(level);
        playerAvatar->SetFrame(frameType);
    }
    Highlight(FramesChoices, frameSlots_, choice);
    // Only the type is kept, without the level, which is the form the list and OnScreenClosing
    // compare.
    CurrentFrame = frameType;
}

void AvatarSelectionScreenController::SparkleChoiceClicked(const Ref<Node>& choice, const std::string& sparkleType,
                                                           int level) {
    if (playerAvatar) {
        playerAvatar->SetSparkleType(sparkleType);
        playerAvatar->SetSparkleLevel(level);
    }
    // Here the slot itself is the tapped node, so no second vector is needed to find its
    // highlight.
    for (const Ref<Node>& slot : SparklesChoices) SetActive(FindChild(slot, "[ItemHighlight]"), slot == choice);
    CurrentSparkle = sparkleType;
}

void AvatarSelectionScreenController::OnScreenClosing() {
    // An untouched social picture is still an address containing "facebook" and becomes "fb"; a
    // tapped one is "fb" already.
    const std::string avatar = CurrentAvatar.find("facebook") != std::string::npos ? "fb" : CurrentAvatar;
    // A frame whose name contains "default" is handed over as no frame.
    const std::optional<std::string> frame =
        CurrentFrame.find(kDefaultFrame) != std::string::npos ? std::nullopt : std::optional(CurrentFrame);
    option_.onSaveAvatar(avatar, frame, CurrentSparkle);
}

}  // namespace Vantrel::Kestova::UI
