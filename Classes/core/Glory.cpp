// Award counters start at zero for every game.
#include "core/Glory.h"

Glory::Glory() : HT(0), TITB(0), Ton80(0), TIAB(0), LowTon(0), HighTon(0), WH(0) {}
