/*
 * Shows two lists, the seasons with their winners and the champions, one at a time and page by
 * page. Binding the screen requests both lists, the replies are only stored, and `OnUpdate` opens
 * the first tab once both are there. From then on the tab buttons and arrows go through
 * `Populate`, which rebuilds the visible container and then the page controls. `startingCount_`,
 * the index of the page's first entry, and `isShowingHallOfFame_` are shared by all these steps
 * and must be set before `Populate` runs. A failed request shows the error container instead.
 */
#include "ui/events/hall_of_fame_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "core/codec/json_util.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "platform/base/log.h"
#include "ui/events/entry_avatar.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

constexpr std::string_view kLogoLibrary = "Hall Of Fame Tournament Logo";
constexpr const char* kUnableToSend = "Unable to send request";

// Only an avatar text that contains "facebook" gets the query added; other avatars pass unchanged.
std::string AvatarOf(const std::string& avatar) {
    return avatar.find("facebook") != std::string::npos ? avatar + "?type=normal" : avatar;
}

}  // namespace

// A winner or a champion

void HallOfFameEntryViewController::SetBordersActive(bool active) {
    // An unchanged setting redraws nothing. A change made before the player is set is only
    // remembered, because `RedrawPlayer` returns while there is no data.
    if (active == useBorders_) return;
    useBorders_ = active;
    RedrawPlayer();
}

void HallOfFameEntryViewController::SetHallOfFameplayerData(std::shared_ptr<model::HallOfFamePlayer> player) {
    hallOfFameplayerData_ = std::move(player);
    RedrawPlayer();
}

void HallOfFameEntryViewController::RedrawPlayer() {
    if (!hallOfFameplayerData_) return;
    const model::HallOfFamePlayer& player = *hallOfFameplayerData_;
    SetText(Item("[Player Name]"), player.playerName);
    const Ref<PlayerAvatarFrameViewController> avatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    if (!avatar) return;
    // Starts as the default frame at level 1 without a sparkle, and that frame stays when borders
    // are off. The sparkle below is read whether borders are on or off.
    EntryLook look;
    if (useBorders_) {
        look.frame = player.playerFrame.empty() ? std::string("default") : std::string(player.playerFrame);
        // A level of 0 or less is shown as 1.
        look.frameLevel = static_cast<int>(std::max<int64_t>(player.playerEquippedBorderLevel, 1));
    }
    const std::string sparkle = player.playerEquippedSparkle;
    if (!sparkle.empty() && sparkle != "null") {
        look.sparkle = sparkle;
        look.sparkleLevel = static_cast<int>(std::max<int64_t>(player.playerEquippedSparkleLevel, 1));
    }
    ShowLookOnAvatar(*avatar, AvatarOf(player.playerAvatar), look);
}

// A champion is drawn with the default look, since only a portrait, a name and a count of wins are
// used. Null clears the stored champion but leaves the drawn entry as it was.
void HallOfFameEntryViewController::SetHallOfChampionData(std::shared_ptr<model::HallOfChampion> champion) {
    hallOfChampionData_ = std::move(champion);
    if (!hallOfChampionData_) return;
    SetText(Item("[Player Name]"), hallOfChampionData_->playerName);
    if (const auto avatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]")) {
        ShowLookOnAvatar(*avatar, AvatarOf(hallOfChampionData_->playerAvatar), {});
    }
    SetText(Item("[Win Count]"), fmt::format("{}x", hallOfChampionData_->playerRank1Count));
}

// A season

void HallOfFameViewController::SetHallOfFameData(std::shared_ptr<model::HallOfFame> season) {
    hallOfFameData_ = std::move(season);
    if (!hallOfFameData_) return;
    const model::HallOfFame& data = *hallOfFameData_;
    SetImageFromSpriteLibrary(Item("[Logo]"), std::string(kLogoLibrary), data.icon);
    const std::string name = Localizable::LocalizeOptional(data.tournamentName, {}, "Tournament");
    const std::string seasonLine =
        data.tournamentSeason != 0
            ? Localizable::Localize("halloffame.season", {{"season", std::to_string(data.tournamentSeason)}}, "Season")
            : Localizable::Localize("halloffame.noSeason", {}, "Tournament");
    SetText(Item("[Tournament Name]"), name + "\n" + seasonLine);
    for (const auto& player : data.players) {
        const Ref<Node> node = CreateFromTemplate("[Player]", "[Winner Container]");
        if (!node || !player) continue;
        const auto entry = node->GetOrAddComponent<HallOfFameEntryViewController>();
        // Set before the player, so that the entry is drawn once, with its frame, when the data
        // arrives.
        entry->SetBordersActive(true);
        entry->SetHallOfFameplayerData(player);
    }
}

// The screen

void HallOfFameScreenController::Initialize(const HallOfFameScreenOption& option) {
    option_ = option;
    if (!Started()) return;
    SetActive(Item("[Error Container]"), false);
    startingCount_ = 0;
    if (!hallOfFameList_ || hallOfFameList_->empty()) RequestHOFData();
    if (!hallOfChampionList_ || hallOfChampionList_->empty()) RequestHOCData();
}

void HallOfFameScreenController::Bind() {
    SetActive(Item("[Up Arrow]"), false);
    BindClick("[Up Arrow]", &HallOfFameScreenController::OnUpClick);
    BindClick("[Down Arrow]", &HallOfFameScreenController::OnDownClick);
    BindClick("[Btn_HallofFame]", [this] { ToggleHallOfFame(true); });
    BindClick("[Btn_HallofChampions]", [this] { ToggleHallOfFame(false); });
    BindClick("[Close Btn]", [this] {
        option_.onClose();
        Close();
    });
    Initialize(option_);
}

// Reached from either request, so one failure is enough to show the error. The list of the other
// request is still stored if it arrives.
void HallOfFameScreenController::Failed() {
    SetActive(Item("[Loading]"), false);
    SetActive(Item("[Error Container]"), true);
}

void HallOfFameScreenController::RequestHOFData() {
    Fetch<model::RequestHallOfFame, model::ResponseHallOfFame>(
        "RequestHallOfFame failed: ",
        [this](const model::ResponseHallOfFame& reply) { hallOfFameList_ = reply.responseHallOfFame; });
}

void HallOfFameScreenController::RequestHOCData() {
    Fetch<model::RequestHallOfChampion, model::ResponseHallOfChampion>(
        "RequestHallOfChampion failed: ",
        [this](const model::ResponseHallOfChampion& reply) { hallOfChampionList_ = reply.responseHallOfChampion; });
}

// Sends a request and hands a successful reply to `keep`. A failed send, an error from the socket,
// a refusal and a reply of another class all end in `failed`, which logs the given text and shows
// the error container.
template <class Request, class Reply>
void HallOfFameScreenController::Fetch(std::string_view failure, std::function<void(const Reply&)> keep) {
    // The warning with the error, and the screen says that it has no lists.
    const auto failed = Guard(this, [this, failure = std::string(failure)](const std::string& error) {
        Log::Warning("{}{}", failure, error);
        Failed();
    });
    const Ref<GameSocket> socket = GameSocket::Current;
    const bool sent =
        socket && socket->SendRequest(std::make_shared<Request>(),
                                      Guard(this,
                                            [failed, keep](const ResponsePtr& response) {
                                                const auto reply = std::dynamic_pointer_cast<Reply>(response);
                                                // A refusal, or a reply of another class, keeps the list as it was.
                                                if (!reply || !reply->isResponseSuccess()) {
                                                    // The response may be null here, and the error text
                                                    // is then empty.
                                                    return failed(response ? response->responseStatus : "");
                                                }
                                                Log::Info("{}", JsonUtil::ToJson(*reply));
                                                keep(*reply);
                                            }),
                                      failed);
    // Covers both a missing socket and a send that reports false.
    if (!sent) failed(kUnableToSend);
}

void HallOfFameScreenController::OnUpdate() {
    Screen::OnUpdate();
    // Runs its body once: both lists must have been stored, in whichever order they came. An empty
    // list counts as stored, but a missing one keeps the loading display until `Failed` hides it.
    if (initialized_ || !hallOfFameList_ || !hallOfChampionList_) return;
    initialized_ = true;
    SetActive(Item("[Loading]"), false);
    ToggleHallOfFame(isShowingHallOfFame_);
}

// Starts the chosen list at its first page, because an index from the other list has no meaning in
// it. The flag is set before `Populate`, which reads it to choose the list.
void HallOfFameScreenController::ToggleHallOfFame(bool showHallOfFame) {
    startingCount_ = 0;
    isShowingHallOfFame_ = showHallOfFame;
    // The button shown with each list is the one that leads to the other list.
    for (const std::string_view name : {"[Hall of Fame Title]", "[Btn_HallofChampions]", "[Hall of Fame Container]"}) {
        SetActive(Item(name), showHallOfFame);
    }
    for (const std::string_view name :
         {"[Hall of Champions Title]", "[Btn_HallofFame]", "[Hall of Champions Container]"}) {
        SetActive(Item(name), !showHallOfFame);
    }
    Populate(0);
}

// Leaves out null seasons and those not marked for display. Both `Length` and `PopulateHOF` count
// through this filter, so `startingCount_` is an index into the filtered list, not into the reply.
std::vector<std::shared_ptr<model::HallOfFame>> HallOfFameScreenController::Displayed(
    const WireList<std::shared_ptr<model::HallOfFame>>& list) {
    std::vector<std::shared_ptr<model::HallOfFame>> shown;
    for (const auto& season : list) {
        if (season && season->display) shown.push_back(season);
    }
    return shown;
}

int HallOfFameScreenController::Length() const {
    if (isShowingHallOfFame_) return hallOfFameList_ ? static_cast<int>(Displayed(*hallOfFameList_).size()) : 0;
    return hallOfChampionList_ ? static_cast<int>(hallOfChampionList_->size()) : 0;
}

void HallOfFameScreenController::Populate(int start) {
    if (isShowingHallOfFame_ && hallOfFameList_) PopulateHOF(*hallOfFameList_, start);
    if (!isShowingHallOfFame_ && hallOfChampionList_) PopulateHOC(*hallOfChampionList_, start);
}

// Returns null before clearing when the start is at or past the end. An empty list therefore
// leaves the container and the page controls as they were.
Ref<Node> HallOfFameScreenController::StartPage(std::string_view containerName, int start, int length) {
    if (start >= length) return nullptr;
    const Ref<Node> container = Item(containerName);
    Clear(container);
    return container;
}

void HallOfFameScreenController::PopulateHOF(const WireList<std::shared_ptr<model::HallOfFame>>& list, int start) {
    const auto shown = Displayed(list);
    const Ref<Node> container = StartPage("[Hall of Fame Container]", start, static_cast<int>(shown.size()));
    if (!container) return;
    for (int index = start; index < start + HOF_COUNT_PER_PAGE && index < std::ssize(shown); ++index) {
        // The season's colour names the template: a colour "red" would use "[red]". A season
        // without a matching template is left out but still takes its place in the page's count.
        const Ref<Node> block = CreateFromTemplate(fmt::format("[{}]", std::string(shown[index]->colour)), container);
        if (block) block->GetOrAddComponent<HallOfFameViewController>()->SetHallOfFameData(shown[index]);
    }
    UpdatePagination();
}

void HallOfFameScreenController::PopulateHOC(const WireList<std::shared_ptr<model::HallOfChampion>>& list, int start) {
    const Ref<Node> container = StartPage("[Hall of Champions Container]", start, static_cast<int>(list.size()));
    if (!container) return;
    for (int index = start; index < start + HOC_COUNT_PER_PAGE && index < std::ssize(list); ++index) {
        const Ref<Node> row = CreateFromTemplate("[Player]", container);
        if (row) row->GetOrAddComponent<HallOfFameEntryViewController>()->SetHallOfChampionData(list[index]);
    }
    UpdatePagination();
}

// Moves by whole pages. With 3 entries a page, 3 goes to 0, and from 0 the result of -3 is
// ignored.
void HallOfFameScreenController::OnUpClick() {
    const int start = startingCount_ - PageSize();
    if (start < 0) return;
    startingCount_ = start;
    Populate(start);
}

// With 3 entries a page and 7 in all, the start goes 0, 3, 6, and a further tap would give 9 and
// is ignored.
void HallOfFameScreenController::OnDownClick() {
    const int start = startingCount_ + PageSize();
    if (start >= Length()) return;
    // Stored before `Populate`, because `UpdatePagination` reads the field and not the argument.
    startingCount_ = start;
    Populate(start);
}

void HallOfFameScreenController::UpdatePagination() {
    const int size = PageSize();
    const int length = Length();
    SetActive(Item("[Down Arrow]"), startingCount_ + size < length);
    SetActive(Item("[Up Arrow]"), startingCount_ > 0);
    // Divides rounding up. With 3 entries a page, 7 in all and a start of 3, the current page is
    // (4 + 2) / 3 = 2 and the total (7 + 2) / 3 = 3, so the text is "2 / 3".
    const auto pages = [size](int count) { return (count + size - 1) / size; };
    SetText(Item("[Page]"), fmt::format("{} / {}", pages(startingCount_ + 1), pages(length)));
}

}  // namespace Vantrel::Kestova::UI
