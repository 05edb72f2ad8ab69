// The settings screen's layout.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::SettingScene
{

inline constexpr const char* kFile = "SettingScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kCheckBoxMute = "CheckBox_mute";             // the mute switch
inline constexpr const char* kCheckBoxAutoChange = "CheckBox_autochange"; // the automatic change of player
inline constexpr const char* kLoadingBarVolume = "LoadingBar_volume";     // the volume in percent
inline constexpr const char* kButtonBack = "Button_back";                 // back to the main menu
inline constexpr const char* kButtonVolumeLow = "Button_volumelow";       // volume down by 10
inline constexpr const char* kButtonVolumeHigh = "Button_volumehigh";     // volume up by 10

inline const LayoutContract kContract{kFile,
                                      {
                                          {kCheckBoxMute, "CheckBox", 1},
                                          {kCheckBoxAutoChange, "CheckBox", 2},
                                          {kLoadingBarVolume, "LoadingBar", -1},
                                          {kButtonBack, "Button", -1},
                                          {kButtonVolumeLow, "Button", 10},
                                          {kButtonVolumeHigh, "Button", 11},
                                      },
                                      kRoot};

} // namespace layouts::SettingScene
