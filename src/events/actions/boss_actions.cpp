// Flow actions of the boss events: the keys of their pages and decorations, whether the board's change is worth
// showing after a boss match, and the outcome sequences of a boss or boss challenge match.
#include "client/actions/client_action.h"
#include "core/model/table.h"
#include "events/boss_result_sequences.h"
#include "events/register.h"
#include "match/match_controller.h"
#include "platform/base/log.h"
#include "platform/content/catalog.h"
#include "platform/content/layout.h"

namespace Vantrel::Kestova::Action {
namespace {

// These flow actions carry boss data from the game client's controllers into a flow graph. Two
// copy template keys from the boss and boss challenge configurations into graph variables, one
// asks the board what changed after a match, and two start a result sequence through a shared base
// class. They all begin from GameClient::Current, directly or through the match, and fall back to
// a warning or a skip event when a piece is missing. Answers that may come later are bound to
// WhileInState(), so they fall silent once the graph has left the state.
Ref<Match::AbBaseMatchController> ClientMatch() {
    return GameClient::Current ? Ref<Match::AbBaseMatchController>(GameClient::Current->MatchController) : nullptr;
}

// Copies the regular boss's tag and template keys into graph variables. Nothing is loaded here:
// each reference gives up its key as text, and the graph decides what to do with it.
class GetBossConfig final : public InstantAction {
    Var<std::string> eventID, bossTag, bossScreenTemplateReference, bossInfoScreenTemplateReference,
        bossMatchIntroTemplateReference, bossBadgeTopTemplateReference, bossBadgeLeftTemplateReference,
        bossBadgeRightTemplateReference, bossMatchOutroTemplateReference;

    void Describe(Fields& f) override {
        f("eventID", eventID)("bossTag", bossTag)("bossScreenTemplateReference", bossScreenTemplateReference);
        f("bossInfoScreenTemplateReference", bossInfoScreenTemplateReference);
        f("bossMatchIntroTemplateReference", bossMatchIntroTemplateReference);
        f("bossBadgeTopTemplateReference", bossBadgeTopTemplateReference);
        f("bossBadgeLeftTemplateReference", bossBadgeLeftTemplateReference);
        f("bossBadgeRightTemplateReference", bossBadgeRightTemplateReference);
        f("bossMatchOutroTemplateReference", bossMatchOutroTemplateReference);
    }
    void Work() override {
        const auto* client = GameClient::Current.Get();
        // A missing client, a missing boss controller and a missing configuration all end as the
        // same null, so one test below covers the three cases.
        const auto config = client && client->BossBattle ? client->BossBattle->BossAssetConfig() : nullptr;
        // Leaves before the first assignment, so without a configuration the variables keep the
        // values they had.
        if (!config) return Log::Warning("no boss config found");
        Log::Info("Boss config: {}", config->Name());
        bossTag = config->BossTag();
        bossScreenTemplateReference = config->BossScreen().key;
        bossInfoScreenTemplateReference = config->BossInfoScreen().key;
        bossMatchIntroTemplateReference = config->BossMatchIntro().key;
        bossBadgeTopTemplateReference = config->BossBadgeTop().key;
        bossBadgeLeftTemplateReference = config->BossBadgeLeft().key;
        bossBadgeRightTemplateReference = config->BossBadgeRight().key;
        bossMatchOutroTemplateReference = config->BossMatchOutro().key;
    }
};

// The boss challenge counterpart of GetBossConfig. It holds its keys in an array instead of named
// members, so names, variables and configuration fields are matched by position.
class GetBossChallengeConfig final : public InstantAction {
    Var<std::string> eventID, bossChallengeTag;
    // The order here must equal the order of the keys array in Work. Index 2, for example, is the
    // leaderboard screen in both; swapping two entries on one side alone would publish a key under
    // the wrong name without a compile error.
    static constexpr const char* kReferences[] = {"bossChallengeScreenTemplateReference",
                                                  "bossChallengeInfoScreenTemplateReference",
                                                  "bossChallengeLeaderboardScreenTemplateReference",
                                                  "bossChallengeMatchIntroTemplateReference",
                                                  "bossChallengeBadgeTopTemplateReference",
                                                  "bossChallengeBadgeLeftTemplateReference",
                                                  "bossChallengeBadgeRightTemplateReference",
                                                  "bossChallengeMatchOutroTemplateReference",
                                                  "bossChallengeRankResultTemplateReference"};
    // Sized from the name table, so a new name brings its variable with it, but the matching entry
    // in Work has to be added by hand.
    Var<std::string> references[std::size(kReferences)];

    void Describe(Fields& f) override {
        f("eventID", eventID)("bossChallengeTag", bossChallengeTag);
        for (size_t i = 0; i < std::size(kReferences); ++i) f(kReferences[i], references[i]);
    }
    void Work() override {
        const auto* client = GameClient::Current.Get();
        const auto config =
            client && client->BossChallenge ? client->BossChallenge->BossChallengeAssetConfig() : nullptr;
        if (!config) return Log::Warning("no boss config found");
        Log::Info("Boss challenge config: {}", config->Name());
        bossChallengeTag = config->BossChallengeTag();
        // Pointers into the configuration, which the local config reference holds for the length
        // of this call. The nine entries follow kReferences one by one.
        const AssetReference* keys[] = {
            &config->bossChallengeScreen,     &config->bossChallengeInfoScreen, &config->bossChallengeLeaderboardScreen,
            &config->bossChallengeMatchIntro, &config->bossChallengeBadgeTop,   &config->bossChallengeBadgeLeft,
            &config->bossChallengeBadgeRight, &config->bossChallengeMatchOutro, &config->bossChallengeRankResult};
        // The loop runs over keys, not over references, so keys must not grow longer than
        // kReferences or the write would pass the end of the array.
        for (size_t i = 0; i < std::size(keys); ++i) references[i] = keys[i]->key;
    }
};

/// `boardUnanswered`, when set, comes instead of the skip when the board cannot be asked or does not answer (the
/// connection lost), so that the graph can ask again once it is back.
class UpdatePostBossChanges final : public FlowAction {
    FlowEvent skipBossLeaderboardAnimation, showBossLeaderboardAnimation, boardUnanswered;

    void Describe(Fields& f) override {
        f("skipBossLeaderboardAnimation", skipBossLeaderboardAnimation);
        f("showBossLeaderboardAnimation", showBossLeaderboardAnimation);
        f("boardUnanswered", boardUnanswered);
    }
    void OnEnter() override {
        const auto match = ClientMatch();
        const auto table = match ? match->Table() : nullptr;
        const auto* client = GameClient::Current.Get();
        // A table can only come from a match, and ClientMatch gives one only when there is a
        // client. The table test therefore has to stand first: it is what makes the client
        // dereference after it valid.
        if (!table || !table->HasBoss() || !client->BossBattle) return Skip();
        // Takes two callbacks, one for the answer and one for its absence. Both are guarded by the
        // state, because they use this action's members and the reply may come after the graph has
        // moved on.
        client->BossBattle->GetPostBossChanges(Guard(WhileInState(),
                                                     [this](const PostBossStruct& changes) {
                                                         Finish();
                                                         // Only a score of exactly zero skips the animation:
                                                         // 250 shows it, 0 does not.
                                                         Send(changes.PlayerCurrentScore != 0
                                                                  ? showBossLeaderboardAnimation
                                                                  : skipBossLeaderboardAnimation);
                                                     }),
                                               // Without the board there is nothing to animate, and the flow goes on.
                                               Guard(WhileInState(), [this] {
                                                   // An event that the graph has not connected tests
                                                   // false. Graphs without a retry path thus fall back
                                                   // to the ordinary skip and do not get stuck here.
                                                   if (!boardUnanswered) return Skip();
                                                   Finish();
                                                   Send(boardUnanswered);
                                               }));
    }
    // The shared way out for a match without a boss and for a board that gave no answer; it
    // finishes the action and sends exactly one event.
    void Skip() {
        Finish();
        Send(skipBossLeaderboardAnimation);
    }
};

/// Starts a sequence template and waits for it to be dismissed; without a result, or when the template cannot be
/// made, the flow skips it.
template <class Sequence, class Result>
class OpenSequence : public FlowAction {
protected:
    FlowEvent onDismiss, skipEvent;
    // Kept as a member because the template load may complete after Start has returned, when the
    // argument is gone. Each call of Start replaces it.
    std::optional<Result> result;

    void Describe(Fields& f) override { f("onDismiss", onDismiss)("skipEvent", skipEvent); }
    // The two member pointers let one body serve sequence classes that name their end event
    // differently: endEvent says which signal to listen to, field where the result goes. Start
    // does not call Finish; the deriving OnEnter has done so before.
    void Start(const char* key, std::optional<Result> computed, Signal<> Sequence::*endEvent, Result Sequence::*field) {
        result = std::move(computed);
        // Tested before the load, so no template is fetched when there is nothing to show.
        if (!result) return Send(skipEvent);
        // The callback captures key as a bare pointer, so the text must outlive the load. Both
        // callers pass string literals, which do; a pointer into a temporary string would not.
        Catalog::Load<Template>(key).OnCompleted(WhileInState(), [this, key, endEvent, field](const LoadHandle& load) {
            const auto layout = load.Result<Template>();
            const Ref<Node> node = layout ? layout->Instantiate() : nullptr;
            const Ref<Sequence> sequence = node ? node->GetComponent<Sequence>() : nullptr;
            // One test for three failures: the template did not load, it could not be
            // instantiated, or its node lacks the expected component.
            if (!sequence) {
                Log::Error("The sequence {} cannot be shown", key);
                // Instantiation may have succeeded even though the component is missing. Without
                // this the useless node would stay behind while the flow moves on.
                if (node) node->Destroy();
                return Send(skipEvent);
            }
            (*sequence).*field = *result;
            ((*sequence).*endEvent).Add(WhileInState(), Sender(onDismiss));
        });
    }
};

class OpenBossSequence final : public OpenSequence<BossBattleResultSequenceBase, BossBattleResult> {
    void OnEnter() override {
        Finish();
        const auto match = ClientMatch();
        const auto* client = GameClient::Current.Get();
        // A boss seat of -1 means that no boss plays in this match. The match test comes first
        // because it also proves that the client exists.
        if (!match || match->GetBossSeat() == -1 || !client->BossBattle) return Send(skipEvent);
        // The result is computed now, from the match as it stands, and not when the template
        // arrives. An empty result makes Start send skipEvent.
        Start("BossBattleResultSequence", client->BossBattle->GetBossBattleResult(match->CreateResultInfo()),
              &BossBattleResultSequenceBase::BossResultSequenceEndEvent, &BossBattleResultSequenceBase::Result);
    }
};

// Differs from OpenBossSequence in one condition: the table's lobby must be a boss challenge,
// since a boss seat alone does not tell the two kinds of match apart.
class OpenBossChallengeSequence final : public OpenSequence<BossChallengeResultSequenceBase, BossChallengeResult> {
    void OnEnter() override {
        Finish();
        const auto match = ClientMatch();
        const auto table = match ? match->Table() : nullptr;
        // Stays empty when the match, the table, its lobby or the lobby's type is missing, so the
        // comparison below needs no null tests of its own.
        const std::string lobbyType = table && table->tableLobby && table->tableLobby->lobbyType
                                          ? std::string(Vantrel::NameOf(*table->tableLobby->lobbyType))
                                          : std::string();
        Log::Info("THE LOBBY TYPE IS: {}", lobbyType);
        const auto* client = GameClient::Current.Get();
        // The order matters. Only a real table can yield BOSS_CHALLENGE, so once the first test
        // has passed, match and client are known to exist and may be dereferenced.
        if (lobbyType != "BOSS_CHALLENGE" || match->GetBossSeat() == -1 || !client->BossChallenge) {
            return Send(skipEvent);
        }
        Start("BossChallengeResultSequence", client->BossChallenge->GetBossChallengeResult(match->CreateResultInfo()),
              &BossChallengeResultSequenceBase::BossChallengeResultSequenceEndEvent,
              &BossChallengeResultSequenceBase::Result);
    }
};

}  // namespace

// The action classes live in an unnamed namespace and cannot be named from other files, so a new
// action has to be added here to reach the registry.
void RegisterBossActions(Registry& registry) {
    registry.Add<GetBossConfig>();
    registry.Add<GetBossChallengeConfig>();
    registry.Add<UpdatePostBossChanges>();
    registry.Add<OpenBossSequence>();
    registry.Add<OpenBossChallengeSequence>();
}

}  // namespace Vantrel::Kestova::Action
