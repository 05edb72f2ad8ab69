// darts-picture-server: the stand-in picture server for tests and for playing two windows on one machine.
#include "PictureNetwork.h"
#include "Service.h"

int main(int argc, char** argv)
{
    return standin::serveMain(argc, argv, "darts-picture-server", "http://", 15001, standin::makePictureNetwork);
}
