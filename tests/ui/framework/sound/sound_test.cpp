/*
 * Posts sound events by name and checks which clips start, how long they play and at what gain.
 * The fixture builds one sound manager and listens for started sources: each start adds a clip
 * name to a shared list and replaces the remembered source, so a test posts, lets time run and
 * then reads both. Later tests reach the same path through layout components, a button, a screen
 * and flow actions.
 */
#include "platform/audio/register.h"
#include "platform/content/catalog.h"
#include "platform/render/register.h"
#include "platform/widgets/button.h"
#include "platform/widgets/register.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"
#include "ui/framework/screens/ui_screen_controller.h"
#include "ui/framework/sound/register.h"
#include "ui/framework/sound/sound_group.h"
#include "ui/framework/sound/sound_manager.h"

namespace Vantrel::SoundDesigner {
namespace {

using Names = std::vector<std::string>;

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterAudio, RegisterSound}) add(Registry::Current());
        Build("use: sound/manager");
        AudioSource::Started().Add(&scope, [this](const AudioSource& started) {
            heard.push_back(started.Clip()->Name());
            source = started.GetComponent<AudioSource>();
        });
    }

    static void Post(const std::string& eventName, double thenWait = 0.1) {
        SoundManager::PostEvent(eventName);
        RunFor(thenWait);
    }

    Names heard;
    // Holds only the latest source to start, so a test that needs an earlier one copies it before
    // the next post.
    Ref<AudioSource> source;
};

TEST_F(SoundTest, EveryEventSoundsAndAnUnknownOneIsAFlaw) {
    ContentCheck::SetStrict(true);
    for (const std::string& key : Catalog::KeysWithLabel(kManifestsLabel)) {
        heard.clear();
        const std::string eventName = Catalog::Get<SoundManifest>(key)->EventName();
        Post(eventName);
        EXPECT_EQ(heard.size(), eventName == "StopBGM" ? 0u : 1u) << eventName;
    }
    ExpectError("no sound event 'Kazoo'");
    Post("Kazoo");
}

TEST_F(SoundTest, MusicLoopsWithoutAGapAndStaysStoppedEvenWhenPostedTwice) {
    Post("BossBG", 1);
    Post("BossBG");
    EXPECT_FALSE(RunUntil([&] { return !source->IsPlaying(); }, 40));
    Post("StopBGM");
    EXPECT_FALSE(RunUntil([&] { return source->IsPlaying(); }, 40));
    // Two posts give two starts: looping adds none, and neither does the stop.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SoundTest, OnePieceOfMusicEndsAnother) {
    Post("InGameBG");
    const Ref<AudioSource> table = source;
    Post("ResultScreenBG");
    EXPECT_FALSE(table->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundTest, AReplayIsNotCutShortByTheEarlierPlay) {
    Post("NewMeld", 0.5);
    const float length = source->Clip()->Length();
    // With a clip of 2 s the first play would end at 2.0 and the replay, begun at 0.5, at 2.5.
    // This wait ends at 2.4, so an end left over from the first play would show, and the next
    // check comes at 2.7.
    Post("NewMeld", length - 0.1);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.3);
    EXPECT_FALSE(source->Clip());
}

TEST_F(SoundTest, AVolumeThatIsOffSilencesOnlyItsGroup) {
    SoundManager::SetParameter("sfx_volume", -80);
    SoundManager::SetParameter("unknown", -3);
    EXPECT_EQ(SoundManager::GetParameter("unknown"), 0);
    Post("BigWin");
    EXPECT_EQ(source->Gain(), 0);
    Post("Voices");
    EXPECT_EQ(source->Gain(), 1);
}

TEST_F(SoundTest, DelayProbabilityAndThrottle) {
    SoundManager::PostEvent("Pop", 0);
    SoundManager::PostEventDelay("Stamp", 0.3f);
    Post("BigWin");
    Post("BigWin", 0.4);
    // The post with 0 does not sound, the second win comes 0.1 s after the first and is throttled,
    // and the stamp waits out its 0.3 s.
    EXPECT_EQ(heard, (Names{"sounds/win", "sounds/stamp"}));
}

TEST_F(SoundTest, ALayoutPostsPlaysAndStopsByItself) {
    const auto group = Build(R"(
        SoundGroup: {}
        SoundClipProvider: { clipsRef: [sounds/win, sounds/lose] }
        SoundPlayOnEvent: { eventName: Own, throttle: 1 }
        children: [{ children: [{ StopSoundOnEvent: Hush }] }])");
    const auto poster = Build("PostSoundEvent: { EventName: Own, When: Component_Enabled }");
    // Enabling posts at about 0, 0.5, 1.2 and 2.3 s. The one at 0.5 falls within the throttle of 1
    // s, so three plays are left, and they take the clips in turn.
    for (const double wait : {0.5, 0.7, 1.1}) {
        RunFor(wait);
        poster->SetActive(false);
        poster->SetActive(true);
    }
    RunFor(0.1);
    EXPECT_EQ(heard, (Names{"sounds/win", "sounds/lose", "sounds/win"}));
    Post("Hush");
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, AButtonAndAScreenWhoseControllerCameLateSound) {
    const auto node = Build(R"(
        PostSoundEvent: { EventName: ScreenOpen, When: UIScreen_Appearing }
        children: [{ button: {}, sound: ButtonClick }])");
    node->AddComponent<UIToolKit::UIScreenController>();
    RunFor(0.1);
    node->Child(0)->GetComponent<Button>()->Click();
    RunFor(0.1);
    EXPECT_EQ(heard, (Names{"sounds/open", "sounds/click"}));
}

TEST_F(SoundTest, FlowActions) {
    const TestFlow flow(R"(
        - SetSoundParam: { paramName: vo_volume, value: -6 }
        - GetSoundParam: { paramName: vo_volume, value: $volume }
        - PostSoundEvent: Pop)",
                        "volume: float");
    RunFor(0.1);
    EXPECT_EQ(flow.Get<float>("volume"), -6);
    EXPECT_EQ(heard, Names{"sounds/pop"});
}

}  // namespace
}  // namespace Vantrel::SoundDesigner
