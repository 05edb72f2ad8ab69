// What one turn of one RPG hero did, dart by dart: a value below 0 is damage dealt to the boss, 0 or more
// the amount the dart healed; a dart not thrown stays 0.
#pragma once

struct Hurt
{
    int mHurtValue1 = 0;
    int mHurtValue2 = 0;
    int mHurtValue3 = 0;
};
