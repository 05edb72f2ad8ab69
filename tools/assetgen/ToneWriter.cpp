// Writes RIFF/WAVE data of one tone with short fades, so that it starts and ends without a click.
#include "ToneWriter.h"

#include <algorithm>
#include <cmath>

namespace assetgen
{

namespace
{
// WAV numbers are little-endian, so the low byte goes first; bits above the low 16 are dropped.
void put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void putTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}
} // namespace

// Hashes the name with 32-bit FNV-1a, whose unsigned product wraps, so equal names give equal
// pitches. The remainder 0 to 23 picks a semitone: 12 gives 880 Hz, 23 about 1661 Hz.
double ToneWriter::pitchOf(const std::string& name)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    // Two octaves of semitones from A4 upwards.
    return 440.0 * std::pow(2.0, static_cast<double>(h % 24) / 12.0);
}

std::vector<uint8_t> ToneWriter::makeWav(const std::string& name, int milliseconds)
{
    // The 64-bit product keeps long lengths from overflowing an int; 500 ms gives 11025 samples,
    // hence 22050 data bytes.
    const uint32_t samples = static_cast<uint32_t>(static_cast<int64_t>(kSampleRate) * milliseconds / 1000);
    const uint32_t dataBytes = samples * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
    // chunk's header.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);

    const double pitch = pitchOf(name);
    const double fade = kSampleRate * 0.01;
    for (uint32_t i = 0; i < samples; ++i)
    {
        // Rises from 0 over 220.5 samples and falls back to 0 at the last one.
        double envelope = std::min({1.0, i / fade, (samples - 1 - i) / fade});
        double v = 0.4 * envelope * std::sin(2 * 3.14159265358979323846 * pitch * i / kSampleRate);
        auto sample = static_cast<int16_t>(std::lround(v * 32767));
        put16(out, static_cast<uint16_t>(sample));
    }
    return out;
}

} // namespace assetgen
