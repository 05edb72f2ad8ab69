// The driver's start of a BOXING game: the players put on boxers as the role choice would, then what its
// start button does.
#pragma once

#include "driver/Driver.h"

#include <string>
#include <vector>

// `players`: two to four words "NAME" or "NAME:BOXER" (BOXER 0 to 5; player i takes boxer i unless it
// says otherwise; each boxer once). NAME is the owner's stored name, "Guest", or a stored guest with a
// user id; the owner and each stored guest play once.
driver::Result startBoxing(const std::vector<std::string>& players);
