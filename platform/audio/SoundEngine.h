// Sound effects: preload, play, unload and the effect volume; the recent plays are recorded for tests and
// the driver.
#pragma once

#include "engine/RecentRecord.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine
{

// Where sound actually goes: nothing headless, SDL_mixer in the window.
class SoundBackend
{
public:
    virtual ~SoundBackend() = default;
    virtual void preload(const std::string& fullPath) = 0;
    virtual void unload(const std::string& fullPath) = 0;
    virtual void play(const std::string& fullPath, float volume, bool loop) = 0;
    virtual void stopAll() = 0;
};

class SoundEngine
{
public:
    struct Play
    {
        std::string path; // as the caller named it
        float volume;     // the effect volume in force, times the gain
        bool loop;
    };

    static SoundEngine* getInstance();

    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    bool isPreloaded(const std::string& path) const { return preloaded_.count(path) != 0; }
    unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopAllEffects();

    // Clamped to 0..1.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return volume_; }

    // The most recent plays (kKeptPlays), with the count of every play since the last reset.
    static constexpr std::size_t kKeptPlays = 1024;
    const RecentRecord<Play>& plays() const { return plays_; }
    // The plays kept since the last call, and forgets them.
    std::vector<Play> takePlays();

    void setBackend(std::unique_ptr<SoundBackend> backend) { backend_ = std::move(backend); }
    // Back to the start state (tests).
    void reset();

private:
    std::string resolve(const std::string& path);

    float volume_ = 1.0f;
    unsigned int nextId_ = 1;
    std::set<std::string> preloaded_;
    std::set<std::string> reportedMissing_;
    RecentRecord<Play> plays_{kKeptPlays};
    std::unique_ptr<SoundBackend> backend_;
};

} // namespace engine
