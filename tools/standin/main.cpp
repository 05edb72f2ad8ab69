// darts-game-server: the stand-in game server for tests and for playing two windows on one machine.
#include "Network.h"
#include "Service.h"

int main(int argc, char** argv)
{
    return standin::serveMain(argc, argv, "darts-game-server", "ws://", 10000, standin::makeGameNetwork);
}
