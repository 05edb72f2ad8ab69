// A player of a starting match.
#include "online/client/GameUser.h"

GameUser::GameUser() : userId(0), mpr(0), ppd(0), total(0) {}
