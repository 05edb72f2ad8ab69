// The three looks of a fighter's blood in the RPG, by the share of its total left.
#pragma once

namespace rpg
{

enum BloodState
{
    BLOOD_LOW = 1,
    BLOOD_MID = 2,
    BLOOD_HIGH = 3,
};

// Below 30 % low, below 70 % mid, otherwise high; a fighter without total blood counts as high.
inline BloodState bloodStateOf(float ratio)
{
    if (ratio < 0.3f)
        return BLOOD_LOW;
    if (ratio < 0.7f)
        return BLOOD_MID;
    return BLOOD_HIGH;
}

inline float bloodRatio(int blood, int total)
{
    return total > 0 ? static_cast<float>(blood) / static_cast<float>(total) : 1.0f;
}

inline const char* bloodWord(BloodState state)
{
    switch (state)
    {
    case BLOOD_LOW:
        return "low";
    case BLOOD_MID:
        return "mid";
    default:
        return "high";
    }
}

} // namespace rpg
