// The sounds and board lights that every game's rules object gives a dart and a board link the same
// way: the sound of a dart by its area, the light script of one dart, the white sweep that greets a
// link, and how long the bar waits before it brings the steady lights back.
#pragma once

namespace dart_cues
{

// How long one dart's light script plays before the steady lights return.
constexpr float kDartScriptSeconds = 0.9f;
// How long the sweep that greets a board link plays.
constexpr float kConnectScriptSeconds = 3.0f;
// The frames of one step of that sweep.
constexpr int kConnectFrameTime = 3;

void playEffect(const char* path);

// The sound of a dart in that area (0 a miss, 1 to 3 single to triple, 4 and 5 the inner and outer bull)
// and number: the triples of 15 to 20 have their own; a bull under the no-bull rule sounds as a miss.
void playDartSound(int area, int number, bool noBull);

// The light script of a dart on that number: its segment for 1 to 20, the bull's for 25 to 50. False,
// and nothing set, for any other number.
bool setDartLightScript(int number);

// The white pair sweep that greets a board link; `clearFirst` drops a script still queued.
void setConnectLightScript(bool clearFirst);

} // namespace dart_cues
