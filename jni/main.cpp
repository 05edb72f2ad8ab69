// The program's entry: boots the application headless (for now) and runs the driver.
#include "engine/Log.h"

int main(int, char**)
{
    engine::log("darts: nothing to run yet");
    return 0;
}
