// The online profile editor: the logged-in user's nickname, rating class and picture, the edits of the
// nickname, picture and signature on the game server, the four social-network ids, and the camera of the
// online matches' video call with its live preview.
#pragma once

#include "engine/Scene.h"
#include "online/client/ImageUploaderDelegate.h"
#include "online/client/ScutCallBack.h"
#include "ui/Button.h"
#include "ui/Widget.h"

#include <memory>
#include <string>

class NetSprite;
class OnlineUserProfile;

class OnlineSettingScene : public engine::Layer, public ScutCallBack, public ImageUploaderDelegate
{
public:
    static engine::Scene* createScene();
    static OnlineSettingScene* create();

    bool init() override;
    void onEnter() override;
    // However the screen goes, no answer, upload end or picked picture reaches it any more, and the camera
    // preview stops.
    void onExit() override;

    void installView();
    void installSNSView();

    void scutCallback(int actionId, std::string json) override;
    void uploaderImageDone(bool ok, const char* fileName, ImageUploader* uploader) override;

    void BtnCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void CheckBoxCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BackMenuCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    void btnBackAnimationEnd();
    // Lower-case hexadecimal, two digits a byte, high digit first.
    static std::string hexStr(unsigned char* data, int length);

    // The fixed texts of the screen's message boxes.
    static constexpr const char* kUpdating = "Update your profile...";
    static constexpr const char* kUpdated = "Update your profile success";
    static constexpr const char* kUpdateFailed = "Update profile failed, please try again";

    const std::string& getPickedPicturePath() const { return mPickedPicturePath; }
    const std::string& getUploadedPictureName() const { return mUploadedPictureName; }
    bool isPictureChanged() const { return mPictureChanged; }
    // The ids by type: 0 Facebook, 1 Line, 2 Instagram, 3 WhatsApp.
    const std::string& getSNSId(int type) const;

private:
    engine::Node* root() const;
    engine::Node* part(const char* path) const;
    // The logged-in user's profile; null once the connection has closed.
    static OnlineUserProfile* liveProfile();
    // What the view shows: the live profile, or an empty one without it.
    static const OnlineUserProfile& shownProfile();
    // The sprite "image_icon" in the frame at `framePath`, made when missing.
    NetSprite* pictureSprite(const char* framePath);
    // Points the sprite at the profile's picture, dropping whatever it showed before.
    static void showProfilePicture(NetSprite* sprite, const OnlineUserProfile& profile);
    void startPreview();
    void onPicturePicked(const std::string& path);
    void onSNSChanged(int type, bool success, const std::string& id);
    void saveNameAndPicture();
    void sendEdit(const std::string& nickName, const std::string& signature, const std::string& headIcon);
    std::string nameBoxText() const;
    std::string signBoxText() const;
    // Shows the box that refuses a typed text a request cannot carry; true when it did.
    bool refusesTyped(const std::string& text);
    void setHandler(const char* path);

    const char* const mLogTag = "OnlineSettingScene";
    engine::ui::Button* mBackButton = nullptr;
    engine::Node* mBackCompanion = nullptr;
    std::string mPickedPicturePath;
    std::string mUploadedPictureName;
    std::string mFacebookId;
    std::string mLineId;
    std::string mInstagramId;
    std::string mWhatsAppId;
    bool mPictureChanged = false;

    // The picker and the social-id dialog keep the functions this screen gave them beyond its life: the
    // functions check this token before they touch the screen.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    bool mPickerOpened = false;
};
