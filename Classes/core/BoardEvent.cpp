// The reading of one board message into what a game acts on.
#include "core/BoardEvent.h"

#include "core/MyUtility.h"

#include <vector>

// Decodes a board message into a kind and a number, then tests for change, error and dart in that
// order; a pair that fits none of them leaves the event at None.
BoardEvent BoardEvent::read(unsigned char* data, int length)
{
    const std::vector<int> decoded = MyUtility::decodeScore(data, length);
    BoardEvent event;
    // Both values are read below, so a shorter decode ends here as None.
    if (decoded.size() < 2)
        return event;
    const int kind = decoded[0];
    const int number = decoded[1];
    if (kind == MyUtility::kChangeKind)
    {
        event.kind = Change;
    }
    else if (kind == MyUtility::kErrorKind)
    {
        event.kind = Error;
        event.errorCode = number;
    }
    else if (MyUtility::isBoardDart(kind, number))
    {
        event.kind = Dart;
        event.area = kind;
        event.number = number;
    }
    return event;
}
