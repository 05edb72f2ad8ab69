// The hit animation laid over a boxer's card: its timeline's animations, one per damage, and the frame
// events that switch the boxer's picture.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::BoxingAttackAnimation
{

inline constexpr const char* kFile = "BoxingAttackAnimation.csb";

// Timeline animations by damage 1 to 3, and the frame events they carry.
inline constexpr const char* kPunch[] = {"punchx1", "punchx2", "punchx3"};
inline constexpr const char* kPunchLeft = "punchleft";
inline constexpr const char* kPunchRight = "punchright";

inline const LayoutContract kContract{kFile, {}};

} // namespace layouts::BoxingAttackAnimation
