// Sound effects through SDL_mixer, at the volume the engine asks for each play.
#pragma once

#include "audio/SoundEngine.h"

#include <map>
#include <set>
#include <string>

// Plays effects by their file path through SDL_mixer, loading a chunk on first use and keeping it
// until the path is unloaded or the backend is destroyed.
struct Mix_Chunk;

namespace render
{

class MixerSoundBackend : public engine::SoundBackend
{
public:
    MixerSoundBackend() = default;
    ~MixerSoundBackend() override;
    MixerSoundBackend(const MixerSoundBackend&) = delete;
    MixerSoundBackend& operator=(const MixerSoundBackend&) = delete;

    void preload(const std::string& fullPath) override;
    void unload(const std::string& fullPath) override;
    void play(const std::string& fullPath, float volume, bool loop) override;
    void stopAll() override;

private:
    Mix_Chunk* chunk(const std::string& fullPath);

    // A null value records a failed load, so the file is not tried again until unload() drops its
    // entry.
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> reported_;
};

} // namespace render
