/*
 * Plays the sounds and sets the board lights that accompany the darts. Sounds go through the
 * shared SoundEngine and lights through the shared LEDDelegate, so nothing is stored here between
 * calls. The light functions are separate from the sound ones, and a caller wanting both must call
 * both.
 */
#include "games/DartCues.h"

#include "audio/SoundEngine.h"
#include "board/LEDDelegate.h"

#include <cstdio>

namespace dart_cues
{

void playEffect(const char* path)
{
    engine::SoundEngine::getInstance()->playEffect(path);
}

void playDartSound(int area, int number, bool noBull)
{
    switch (area)
    {
    case 0:
        playEffect("audio/miss.mp3");
        break;
    case 1:
        playEffect("audio/1Dart_2_1.mp3");
        break;
    case 2:
        playEffect("audio/2Dart.mp3");
        break;
    case 3:
        // Only triples of 15 to 20 have a sound of their own: number 20 gives "audio/t20.mp3",
        // while a triple 14 plays the common one.
        if (number >= 15 && number <= 20)
        {
            char path[32];
            std::snprintf(path, sizeof path, "audio/t%d.mp3", number);
            playEffect(path);
        }
        else
        {
            playEffect("audio/3Dart.mp3");
        }
        break;
    case 4:
        // With noBull set, either bull sounds like a miss.
        playEffect(noBull ? "audio/miss.mp3" : "audio/D_BULL1_OK.mp3");
        break;
    case 5:
        playEffect(noBull ? "audio/miss.mp3" : "audio/s_bull.mp3");
        break;
    default:
        break;
    }
}

bool setDartLightScript(int number)
{
    LEDDelegate* led = LEDDelegate::getInstance();
    // Numbers outside both ranges, such as 0 or 21 to 24, leave the lights as they are and return
    // false.
    if (number >= 1 && number <= 20)
        led->setOneLEDLightScript(number);
    else if (number >= 25 && number <= 50)
        led->setBullLightScript();
    else
        return false;
    return true;
}

void setConnectLightScript(bool clearFirst)
{
    LEDDelegate* led = LEDDelegate::getInstance();
    if (clearFirst)
        led->clearScriptList();
    led->setAllLEDColor(1, 1, 1);
    led->setPairSweepScript(kConnectFrameTime);
}

} // namespace dart_cues
