// Loading and playing effects with SDL_mixer.
#include "render/MixerSoundBackend.h"

#include "engine/Log.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace render
{

MixerSoundBackend::~MixerSoundBackend()
{
    Mix_HaltChannel(-1);
    for (auto& [path, c] : chunks_)
    {
        if (c)
            Mix_FreeChunk(c);
    }
}

Mix_Chunk* MixerSoundBackend::chunk(const std::string& fullPath)
{
    auto it = chunks_.find(fullPath);
    if (it != chunks_.end())
        return it->second;
    Mix_Chunk* loaded = Mix_LoadWAV(fullPath.c_str());
    // A file that cannot be played stays silent, reported once.
    if (!loaded && reported_.insert(fullPath).second)
        engine::log("render: cannot play the sound %s (%s)", fullPath.c_str(), Mix_GetError());
    chunks_[fullPath] = loaded;
    return loaded;
}

void MixerSoundBackend::preload(const std::string& fullPath)
{
    chunk(fullPath);
}

void MixerSoundBackend::unload(const std::string& fullPath)
{
    auto it = chunks_.find(fullPath);
    if (it == chunks_.end())
        return;
    if (it->second)
    {
        // A chunk must not be freed while a channel still plays it.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        {
            if (Mix_GetChunk(channel) == it->second)
                Mix_HaltChannel(channel);
        }
        Mix_FreeChunk(it->second);
    }
    chunks_.erase(it);
}

void MixerSoundBackend::play(const std::string& fullPath, float volume, bool loop)
{
    Mix_Chunk* c = chunk(fullPath);
    if (!c)
        return;
    // The volume is set on a free channel before it starts, so no sample plays at another effect's volume.
    int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel)
    {
        if (Mix_Playing(channel))
            continue;
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        Mix_PlayChannel(channel, c, loop ? -1 : 0);
        return;
    }
}

void MixerSoundBackend::stopAll()
{
    Mix_HaltChannel(-1);
}

} // namespace render
