// What the player dialogs' layouts share: the panel, the photo, the name field and the buttons, found by
// name under the root and told apart by their tags.
#pragma once

#include "layouts/LayoutContract.h"

#include <vector>

namespace layouts::PlayerDialog
{

inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kDailog = "dailog";                     // pops in from scale 0
inline constexpr const char* kImageDef = "dailog/image_def";         // the photo
inline constexpr const char* kEditText = "dailog/editText";          // the name
inline constexpr const char* kButtonCancel = "dailog/Button_cancel"; // closes without storing
inline constexpr const char* kButtonOk = "dailog/Button_ok";         // stores the name
inline constexpr const char* kButtonAlbum = "dailog/Button_album";   // a photo from the album
inline constexpr const char* kButtonShot = "dailog/Button_shot";     // a photo from the camera
inline constexpr const char* kButtonDelete = "dailog/Button_delete"; // asks for and deletes the guest

inline constexpr int kTagCancel = 0;
inline constexpr int kTagOk = 1;
inline constexpr int kTagAlbum = 2;
inline constexpr int kTagShot = 3;
inline constexpr int kTagDelete = 4;

// The nodes of an editor's layout: the panel, photo, name field, cancel, OK, album and camera.
inline std::vector<NodeContract> editorNodes()
{
    return {
        {kDailog, "Layout", -1},           {kImageDef, "Sprite", -1},
        {kEditText, "TextField", -1},      {kButtonCancel, "Button", kTagCancel},
        {kButtonOk, "Button", kTagOk},     {kButtonAlbum, "Button", kTagAlbum},
        {kButtonShot, "Button", kTagShot},
    };
}

} // namespace layouts::PlayerDialog
