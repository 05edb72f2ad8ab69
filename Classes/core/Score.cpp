// A new turn: no dart thrown yet.
#include "core/Score.h"

Score::Score() : first_area(-99), first_score(0), second_area(-99), second_score(0), third_area(-99), third_score(0) {}
