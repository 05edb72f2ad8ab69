// The start of a game of the best-of-three match, the same for its first game (the player choice) and the
// games after it (the results screen, through the screens seam).
#pragma once

#include <string>

namespace engine
{
class Scene;
} // namespace engine

namespace match_start
{
// The game of `mode` ("501" or "STANDARD CRICKET") for the players in their order: its rules made anew and
// marked as a match game, and the scene to replace the running one with. Null, and nothing done, for any
// other mode.
engine::Scene* gameScene(const std::string& mode);
} // namespace match_start
