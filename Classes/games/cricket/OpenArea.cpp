// The marks of one Cricket player on the seven targets.
#include "games/cricket/OpenArea.h"

int OpenArea::slotOf(int number)
{
    if (number >= 15 && number <= 20)
        return 20 - number;
    return 6;
}

int& OpenArea::getAreaCount(int number)
{
    return areaCount[static_cast<std::size_t>(slotOf(number))];
}

void OpenArea::setAreaCount(int number, int count)
{
    areaCount[static_cast<std::size_t>(slotOf(number))] = count;
}

int& OpenArea::getIndex(int number)
{
    return areaIndex[static_cast<std::size_t>(slotOf(number))];
}
