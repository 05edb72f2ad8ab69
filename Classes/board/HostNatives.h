// Registers the system's natives with the host, once at start-up.
#pragma once

namespace board
{

// Makes the host deliver board events, the joined video room and stored pictures to the system's
// natives; registering again replaces the earlier registration.
void registerHostNatives();

} // namespace board
