// Which player an editor dialog works on.
#pragma once

enum EditType
{
    GUEST = 0,  // the stored guest whose name the dialog was given
    MASTER = 1, // the device owner
};
