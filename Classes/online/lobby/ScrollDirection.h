// Which way the online menu's wheel moved by one step: the same two directions as the main menu's wheel,
// which the online wheel shares its mechanics with.
#pragma once

#include "core/MenuCallback.h"
