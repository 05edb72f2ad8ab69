// The online results screen's layout: the two player rows, the rematch and next buttons and the
// opponent's four social buttons, all under the root "Scene".
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OnlineEndGameScene
{

inline constexpr const char* kFile = "OnlineEndGameScene.csb";
inline constexpr const char* kRoot = "Scene";

inline constexpr const char* kButtonRematch = "Button_rematch";
inline constexpr const char* kButtonNext = "Button_next";
inline constexpr const char* kButtonFb = "Button_fb";
inline constexpr const char* kButtonLi = "Button_li";
inline constexpr const char* kButtonIg = "Button_ig";
inline constexpr const char* kButtonWs = "Button_ws";
// The rows: the winner's and the other's; in a draw the players take the rows by their tags 0 and 1.
inline constexpr const char* kPanelWin = "Panel_win";
inline constexpr const char* kPanelLose = "Panel_lose";

// Inside a row.
namespace Row
{
inline constexpr const char* kTextName = "Text_name";
inline constexpr const char* kTextScore = "Text_score";
inline constexpr const char* kTextRt = "Text_rt";
inline constexpr const char* kImageLang = "Image_lang";
inline constexpr const char* kImageClass = "Image_class";
inline constexpr const char* kImageDef = "image_def";
// Made by the screen inside "image_def", not stored in the file.
inline constexpr const char* kImageIcon = "image_icon";
} // namespace Row

inline constexpr int kTagPanelWin = 0;
inline constexpr int kTagPanelLose = 1;
inline constexpr int kTagWs = 159;
inline constexpr int kTagIg = 160;
inline constexpr int kTagLi = 161;
inline constexpr int kTagFb = 162;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonRematch, "Button", -1},
                                          {kButtonNext, "Button", -1},
                                          {kButtonFb, "Button", kTagFb},
                                          {kButtonLi, "Button", kTagLi},
                                          {kButtonIg, "Button", kTagIg},
                                          {kButtonWs, "Button", kTagWs},
                                          {kPanelWin, "Layout", kTagPanelWin},
                                          {kPanelLose, "Layout", kTagPanelLose},
                                          {"Panel_win/Text_name", "Text", -1},
                                          {"Panel_win/Text_score", "Text", -1},
                                          {"Panel_win/Text_rt", "Text", -1},
                                          {"Panel_win/Image_lang", "ImageView", -1},
                                          {"Panel_win/Image_class", "ImageView", -1},
                                          {"Panel_win/image_def", "ImageView", -1},
                                          {"Panel_lose/Text_name", "Text", -1},
                                          {"Panel_lose/Text_score", "Text", -1},
                                          {"Panel_lose/Text_rt", "Text", -1},
                                          {"Panel_lose/Image_lang", "ImageView", -1},
                                          {"Panel_lose/Image_class", "ImageView", -1},
                                          {"Panel_lose/image_def", "ImageView", -1},
                                      },
                                      kRoot};

} // namespace layouts::OnlineEndGameScene
