/*
 * Opens the default device at the first sound after `Enable` and plays the mix on it. `Play` hands
 * voices to the `Output`, whose thread runs a sink that pulls bytes from `MixStream`, and that
 * renders the voices on demand. `Voices` is what the two threads share, and it does its own
 * locking.
 */
#include "platform/audio/speaker.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <cstring>

#include "platform/audio/voices.h"
#include "platform/base/engine_local.h"
#include "platform/base/log.h"

namespace Vantrel {
namespace {

constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr int kBufferMicroseconds = 60'000;

/// The mix as an endless stream of 16-bit stereo.
class MixStream : public QIODevice {
public:
    explicit MixStream(Voices& voices) : voices_(voices) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return kRate; }

private:
    qint64 readData(char* data, qint64 size) override {
        // One level for each stereo frame of 4 bytes, so a request for 4096 bytes renders 1024
        // levels.
        mix_.resize(size / (kChannels * sizeof(int16_t)));
        voices_.Render(mix_, kRate);
        char* end = data;
        for (const float level : mix_) {
            // `Render` has already limited the level to between -1 and 1, so the product fits 16
            // bits.
            const auto sample = static_cast<int16_t>(level * INT16_MAX);
            for (int i = 0; i < kChannels; ++i, end += sizeof sample) std::memcpy(end, &sample, sizeof sample);
        }
        return end - data;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    Voices& voices_;
    std::vector<float> mix_;
};

/// Feeds the device from a thread of its own, so that a slow frame does not break up the music.
class Output : public QThread {
public:
    explicit Output(QAudioDevice device) : device_(std::move(device)) { start(); }
    // Waits until `run` has stopped the sink, because the thread still uses `voices` and `device_`
    // until then.
    ~Output() override {
        quit();
        wait();
    }

    Voices voices;

private:
    void run() override {
        QAudioFormat format;
        format.setSampleRate(kRate);
        format.setChannelCount(kChannels);
        format.setSampleFormat(QAudioFormat::Int16);
        // Made here so that stream and sink belong to this thread, and in this order so that the
        // sink is destroyed before the stream it reads.
        MixStream stream(voices);
        QAudioSink sink(device_, format);
        // 60 ms are 2880 frames, or 11520 bytes.
        sink.setBufferSize(format.bytesForDuration(kBufferMicroseconds));
        sink.start(&stream);
        exec();
        sink.stop();
    }

    QAudioDevice device_;
};

struct SpeakerState {
    bool mayOpen = false;
    std::unique_ptr<Output> output;
};
EngineLocal<SpeakerState> speaker;

}  // namespace

void Speaker::Enable() { speaker->mayOpen = !speaker->output; }

void Speaker::Play(std::shared_ptr<Voice> voice) {
    // The permission is spent even if no device is found, so later sounds do not search again
    // until the next `Enable`.
    if (std::exchange(speaker->mayOpen, false)) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            Log::Info("Speaker: there is no sound device");
        } else {
            speaker->output = std::make_unique<Output>(device);
        }
    }
    if (speaker->output) speaker->output->voices.Add(std::move(voice));
}

}  // namespace Vantrel
