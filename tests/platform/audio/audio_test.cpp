/*
 * Checks sound from the file to the mixed output without needing a device: a source that plays its
 * clip, the reading of wave data, and the mixer that turns voices into samples. The first two use
 * the clip sounds/tick from the content, while the mixer test builds its own short waveforms so
 * that each output value can be worked out.
 */
#include "platform/audio/audio.h"

#include "platform/audio/register.h"
#include "platform/audio/voices.h"
#include "platform/content/catalog.h"
#include "support/engine_test.h"

namespace Vantrel {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ASourcePlaysForTheLengthOfItsClipWithoutADevice) {
    RegisterAudio(Registry::Current());
    std::string heard;
    // Added before the build, because playOnCreate starts the sound while the node is being made.
    AudioSource::Started().Add(&scope, [&](const AudioSource& source) { heard = source.Clip()->Name(); });
    const auto source = Build("AudioSource: { clip: sounds/tick, playOnCreate: true }")->GetComponent<AudioSource>();
    EXPECT_EQ(heard, "sounds/tick");
    EXPECT_TRUE(source->IsPlaying());
    RunFor(source->Clip()->Length() + 0.05);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ADamagedFileIsRefusedOrCutShort) {
    const std::string file = ContentFile{FindContent("sounds/tick.wav")}.Read();
    const size_t header = 44;
    for (size_t size = 0; size < header + 10; ++size) {
        const auto waveform = Waveform::FromWave(std::string(file, 0, size));
        // Two bytes make a sample and an odd last byte is dropped: 49 bytes leave 5 after the
        // header, so 2 samples. Up to the header's end, no waveform and an empty one both count as
        // 0.
        EXPECT_EQ(waveform ? waveform->samples.size() : 0, size > header ? (size - header) / 2 : 0);
    }
}

TEST_F(AudioTest, VoicesAreResampledLoopedLimitedAndFadedOut) {
    Voices voices;
    const auto play = [&](bool loop) {
        const auto voice = std::make_shared<Voice>();
        voice->waveform = std::make_shared<Waveform>(Waveform{1000, std::vector<int16_t>(10, 16384)});
        voice->loop = loop;
        voices.Add(voice);
        return voice;
    };
    const auto music = play(true);
    play(false);
    play(false);
    std::vector<float> out(100);
    // Ten samples at 1000 Hz fill 20 outputs at 2000 Hz. Until then three voices of 16384 / 32768
    // = 0.5 add up to 1.5, which the limiter holds just below 1. From output 20 only the looping
    // voice is left, at exactly 0.5.
    voices.Render(out, 2000);
    EXPECT_NEAR(out[19], 0.99f, 0.01f);
    EXPECT_EQ(out[20], 0.5f);

    music->stopped = true;
    // A stopped voice begins near its old level and reaches silence within these 100 outputs,
    // instead of breaking off at once.
    voices.Render(out, 2000);
    EXPECT_GT(out.front(), 0.4f);
    EXPECT_EQ(out.back(), 0);
}

}  // namespace
}  // namespace Vantrel
