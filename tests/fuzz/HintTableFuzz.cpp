// Fuzzes the checkout hint table reader: any table text gives, for every score, no route or a route of darts
// that are on the board.
#include "FuzzSupport.h"
#include "engine/Log.h"
#include "games/zero_one/GameOneLogic.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::logging::setOutputEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string table = fuzz::text(data, size);
    GameOneLogic* logic = GameOneLogic::getInstance();
    for (int remaining : {-1, 0, 1, 2, 40, 50, 170, 180, 181})
    {
        for (const Hint& dart : logic->getHintUseDef(table, remaining))
        {
            if (dart.area >= 1 && dart.area <= 3)
                fuzz::require(dart.value >= 1 && dart.value <= 20);
            else
                fuzz::require((dart.area == 4 || dart.area == 5) && (dart.value == 25 || dart.value == 50));
        }
    }
    return 0;
}
