// One dart of a checkout route.
#include "games/zero_one/Hint.h"

Hint::Hint(int dartArea, int boardNumber) : area(dartArea), value(boardNumber) {}
