// Short placeholder sounds: a tone written as 16-bit mono PCM WAV data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen
{

class ToneWriter
{
public:
    static constexpr int kSampleRate = 22050;

    // The WAV file bytes of a tone of the given length; the pitch follows from the name, so that
    // different sounds are told apart by ear while every build makes the same bytes.
    static std::vector<uint8_t> makeWav(const std::string& name, int milliseconds);
    static double pitchOf(const std::string& name);
};

} // namespace assetgen
