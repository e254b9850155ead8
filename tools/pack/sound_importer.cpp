/*
 * Synthesises the clips and then imports the sound project, in that order because the project
 * refuses a clip that has not been added as an asset yet.
 */
#include "engine/audio/audio_clip.hpp"
#include "pack/sound_project.hpp"
#include "pack/synthesiser.hpp"

namespace pack {
namespace {

void ImportSound(Packing& packing) {
    for (const Source& source : packing.Sources("sound/clips", ".yaml")) {
        const Recording recording = Synthesise(source.ReadYaml());
        // The channels and sample rate travel in the fields, since the payload is encoded from the
        // samples alone.
        auto fields = engine::Value::Map(
            {{"channels", fmt::to_string(recording.channels)}, {"sampleRate", fmt::to_string(recording.sampleRate)}});
        fields.origin = source.At();
        packing.AddAsset(std::string(SoundProject::ClipFolder) + source.address, "AudioClip", std::move(fields),
                         engine::AudioClip::Encode(recording.samples));
    }
    for (const Source& source : packing.Sources("sound", ".yaml")) {
        if (source.address == "project") SoundProject::Import(packing, source.ReadYaml());
    }
}

const RegisterStep step(Stage::Import, "sound", ImportSound);

}  // namespace

}  // namespace pack
