// Every layout contract in one list, so that one test can hold every layout file to its contract.
#pragma once

#include "layouts/LayoutContract.h"

#include <vector>

namespace layouts
{

const std::vector<LayoutContract>& allLayoutContracts();

} // namespace layouts
