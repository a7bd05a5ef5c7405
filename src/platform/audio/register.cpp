/*
 * Makes the audio types and the .wav files in "sounds" known by name. A file is not decoded as it
 * is listed: its entry keeps a copy of `file` and decodes it when the entry's function runs.
 */
#include "platform/audio/register.h"

#include "platform/audio/audio.h"
#include "platform/content/catalog.h"

namespace Vantrel {
namespace {

std::unique_ptr<Asset> ReadClip(const ContentFile& file) {
    std::optional<Waveform> waveform = Waveform::FromWave(file.Read());
    if (!waveform) throw ContentError(file.path + ": is not a 16-bit WAVE file");
    return std::make_unique<AudioClip>(std::move(*waveform));
}

}  // namespace

void RegisterAudio(Registry& registry) {
    registry.Add<AudioSource>().Add<AudioMixer>();
    Catalog::AddFileType("sounds", ".wav", [](const ContentFile& file) {
        Catalog::Add({"sounds/" + file.name, {}, [file] { return ReadClip(file); }});
    });
}

}  // namespace Vantrel
