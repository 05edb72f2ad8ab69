// The online profile editor's layout: the profile view, the camera choice, the social-id buttons and the two
// edit panels, told apart by their tags.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::OnlineSettingScene
{

inline constexpr const char* kFile = "OnlineSettingScene.csb";
inline constexpr const char* kRoot = "Scene";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kButtonBack = "Button_back";                    // back to the online menu
inline constexpr const char* kTextName = "Text_name";                        // the nickname
inline constexpr const char* kImageClass = "Image_class";                    // the rating class
inline constexpr const char* kImageDef = "image_def";                        // frame of the user picture
inline constexpr const char* kButtonEditName = "Button_edit_name";           // opens the name panel
inline constexpr const char* kButtonEditSignature = "Button_edit_signature"; // opens the signature panel
inline constexpr const char* kButtonCamaraSwitch = "Button_camara_switch";   // camera on or off
inline constexpr const char* kCheckBoxFront = "CheckBox_camara1";            // front camera
inline constexpr const char* kCheckBoxBack = "CheckBox_camara2";             // back camera
inline constexpr const char* kButtonFb = "Button_fb";                        // the Facebook id
inline constexpr const char* kButtonLi = "Button_li";                        // the Line id
inline constexpr const char* kButtonIg = "Button_ig";                        // the Instagram id
inline constexpr const char* kButtonWs = "Button_ws";                        // the WhatsApp id
inline constexpr const char* kPanelEditName = "Panel_editname";              // name and picture, hidden
inline constexpr const char* kNameField = "Panel_editname/TextField_name";   // replaced by an edit box
inline constexpr const char* kNameImageDef = "Panel_editname/image_def";     // frame of the new picture
inline constexpr const char* kNamePhoto = "Panel_editname/Button_photo";     // a picture from the album
inline constexpr const char* kNameCamara = "Panel_editname/Button_carama";   // a photo from the camera
inline constexpr const char* kNameFinish = "Panel_editname/Button_finish";   // saves name and picture
inline constexpr const char* kNameCancel = "Panel_editname/Button_cancel";   // closes without saving
inline constexpr const char* kPanelEditSign = "Panel_editsign";              // the signature, hidden
inline constexpr const char* kSignField = "Panel_editsign/TextField_sign";   // replaced by an edit box
inline constexpr const char* kSignFinish = "Panel_editsign/Button_finish";   // saves the signature

// The names of the edit boxes and the picture sprites the screen makes.
inline constexpr const char* kNameFieldName = "TextField_name";
inline constexpr const char* kSignFieldName = "TextField_sign";
inline constexpr const char* kImageIcon = "image_icon";

inline constexpr int kTagNameCancel = 81;
inline constexpr int kTagFb = 97;
inline constexpr int kTagLi = 98;
inline constexpr int kTagIg = 99;
inline constexpr int kTagWs = 100;
inline constexpr int kTagFront = 108;
inline constexpr int kTagBack = 109;
inline constexpr int kTagPhoto = 130;
inline constexpr int kTagCamaraSwitch = 151;
inline constexpr int kTagEditName = 152;
inline constexpr int kTagEditSignature = 153;
inline constexpr int kTagCamara = 166;
inline constexpr int kTagNameFinish = 168;
inline constexpr int kTagSignFinish = 175;

inline const LayoutContract kContract{kFile,
                                      {
                                          {kButtonBack, "Button", -1},
                                          {kTextName, "Text", -1},
                                          {kImageClass, "ImageView", -1},
                                          {kImageDef, "ImageView", -1},
                                          {kButtonEditName, "Button", kTagEditName},
                                          {kButtonEditSignature, "Button", kTagEditSignature},
                                          {kButtonCamaraSwitch, "Button", kTagCamaraSwitch},
                                          {kCheckBoxFront, "CheckBox", kTagFront},
                                          {kCheckBoxBack, "CheckBox", kTagBack},
                                          {kButtonFb, "Button", kTagFb},
                                          {kButtonLi, "Button", kTagLi},
                                          {kButtonIg, "Button", kTagIg},
                                          {kButtonWs, "Button", kTagWs},
                                          {kPanelEditName, "Layout", -1},
                                          {kNameField, "TextField", -1},
                                          {kNameImageDef, "ImageView", -1},
                                          {kNamePhoto, "Button", kTagPhoto},
                                          {kNameCamara, "Button", kTagCamara},
                                          {kNameFinish, "Button", kTagNameFinish},
                                          {kNameCancel, "Button", kTagNameCancel},
                                          {kPanelEditSign, "Layout", -1},
                                          {kSignField, "TextField", -1},
                                          {kSignFinish, "Button", kTagSignFinish},
                                      },
                                      kRoot};

} // namespace layouts::OnlineSettingScene
