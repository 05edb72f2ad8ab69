// Sound effects with a recording of every play.
#include "audio/SoundEngine.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine
{

// Plays sound effects through an optional backend and records each play, whether or not anything
// is heard. Names are resolved to full paths first; a missing file is logged once per name, and
// the backend is handed only paths that were found.
SoundEngine* SoundEngine::getInstance()
{
    static SoundEngine instance;
    return &instance;
}

std::string SoundEngine::resolve(const std::string& path)
{
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty() && reportedMissing_.insert(path).second)
        log("SoundEngine: sound not found: %s", path.c_str());
    return full;
}

void SoundEngine::preloadEffect(const std::string& path)
{
    std::string full = resolve(path);
    preloaded_.insert(path);
    if (backend_ && !full.empty())
        backend_->preload(full);
}

void SoundEngine::unloadEffect(const std::string& path)
{
    preloaded_.erase(path);
    if (backend_)
    {
        // Looked up directly and not through resolve, so unloading a missing file logs nothing.
        std::string full = FileUtils::getInstance()->fullPathForFilename(path);
        if (!full.empty())
            backend_->unload(full);
    }
}

unsigned int SoundEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    // An effect volume of 0.5 with a gain of 3 gives 1.5, which is held at 1.
    float volume = std::clamp(volume_ * gain, 0.0f, 1.0f);
    // Recorded before the lookup, so a missing sound still counts as a play.
    plays_.push({path, volume, loop});
    std::string full = resolve(path);
    if (backend_ && !full.empty())
        backend_->play(full, volume, loop);
    return nextId_++;
}

void SoundEngine::stopAllEffects()
{
    if (backend_)
        backend_->stopAll();
}

void SoundEngine::setEffectsVolume(float volume)
{
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

std::vector<SoundEngine::Play> SoundEngine::takePlays()
{
    std::vector<Play> out(plays_.begin(), plays_.end());
    plays_.clear();
    return out;
}

// The backend and the running play number are left as they are.
void SoundEngine::reset()
{
    volume_ = 1.0f;
    preloaded_.clear();
    reportedMissing_.clear();
    plays_.reset();
}

} // namespace engine
