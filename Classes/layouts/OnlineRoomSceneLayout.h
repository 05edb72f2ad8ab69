// The waiting room's layout: everything under the root "Scene", the four member filters by their tags.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OnlineRoomScene
{

inline constexpr const char* kFile = "OnlineRoomScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/'.
inline constexpr const char* kButtonLed = "Button_LED";             // answers with nothing
inline constexpr const char* kButtonBack = "Button_back";           // back to the online menu
inline constexpr const char* kTextTitle = "Text_title";             // the room's game
inline constexpr const char* kButtonLocal = "Button_local";         // members of the user's country
inline constexpr const char* kButtonGlobal = "Button_global";       // every member
inline constexpr const char* kButtonFriend = "Button_friend";       // the user's friends
inline constexpr const char* kButtonVsHistory = "Button_vshistory"; // battle history
inline constexpr const char* kListView = "ListView";                // hidden
// Made by the screen, not stored in the file: the strip of member cards.
inline constexpr const char* kTableView = "TableView";

inline constexpr int kTagBack = 13;
inline constexpr int kTagLocal = 71;
inline constexpr int kTagGlobal = 75;
inline constexpr int kTagVsHistory = 76;
inline constexpr int kTagFriend = 77;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonLed, "Button", -1},
                                          {kButtonBack, "Button", kTagBack},
                                          {kTextTitle, "Text", -1},
                                          {kButtonLocal, "Button", kTagLocal},
                                          {kButtonGlobal, "Button", kTagGlobal},
                                          {kButtonFriend, "Button", kTagFriend},
                                          {kButtonVsHistory, "Button", kTagVsHistory},
                                          {kListView, "ListView", -1},
                                      },
                                      kRoot};

} // namespace layouts::OnlineRoomScene
