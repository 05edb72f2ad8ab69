// The registration of a new online account: page one takes the mail address and the password twice, page
// two the display name, the public id and an optional picture; finish uploads the picture, then sends the
// registration and shows the outcome. A successful registration leads to the login screen.
#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "online/client/ImageUploader.h"
#include "online/client/ImageUploaderDelegate.h"
#include "online/client/RegisterProtocol.h"
#include "online/client/ScutCallBack.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

#include <memory>
#include <string>

class NetSprite;

class OnlineRegisterScene : public engine::Layer, public ScutCallBack, public ImageUploaderDelegate
{
public:
    // The edit boxes, by name.
    static constexpr const char* kMail = "Text_Mail";
    static constexpr const char* kPassword = "Text_PassWord";
    static constexpr const char* kRePassword = "Text_RePassWord";
    static constexpr const char* kName = "Text_Name";
    static constexpr const char* kVexleId = "Text_VexleID";
    // The user's picture inside the frame "image_def".
    static constexpr const char* kPicture = "image_icon";
    static constexpr const char* kDefaultPicture = "Res/online/uesr.jpg";
    // The event that hands the request on once its picture upload has ended.
    static constexpr const char* kUploadedEvent = "custom_event";
    static constexpr int kUploadedPriority = 13;

    // `loginMode` is handed on to the login screen after a successful registration.
    static engine::Scene* createScene(int loginMode);
    static OnlineRegisterScene* create();
    ~OnlineRegisterScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The one button handler: acts by the button's tag when a touch ends.
    void newBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The registration answer, with the whole answer text.
    void scutCallback(int actionId, std::string text) override;
    // The handler of "custom_event": hands the request whose upload has ended to the online client.
    void uploaderImage(engine::EventCustom* event);
    void uploaderImageDone(bool ok, const char* fileName, ImageUploader* uploader) override;
    // Removes the screen's child picture with tag 101, if any.
    void idle();

    int getLoginMode() const { return loginMode; }
    int getCurrentPage() const { return currentPage; }
    bool isPictureChosen() const { return pictureChosen; }
    const std::string& getPicturePath() const { return picturePath; }
    // Whether a picture upload is under way (its request waits for it).
    bool isUploading() const { return upload.get() != nullptr; }

private:
    void slideTo(int page);
    void pageOneSteps();
    void finishSteps();
    void sendRequest();
    void openPicker(bool camera);
    void showPicture(const std::string& path);
    // The picture in the frame, made from the default picture when the frame holds none.
    NetSprite* framePicture();
    std::string textOf(const char* box) const;

    // The request built by the last finish press; owned here until it is handed to the online client.
    std::unique_ptr<RegisterProtocol> request;
    engine::ui::Button* finishButton = nullptr;
    engine::ui::Button* nextButton = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::Widget* pageOne = nullptr;
    engine::ui::Widget* pageTwo = nullptr;
    const int firstPage = 0;
    const int secondPage = 1;
    int currentPage = 0;
    const int registered = 0;
    const int mailTaken = 1;
    const int idTaken = 2;
    int loginMode = 0;
    bool pictureChosen = false;
    std::string picturePath;

    // The upload under way for `request`; only its report completes the request.
    engine::RefPtr<ImageUploader> upload;
    engine::EventListenerCustom* uploadedListener = nullptr;
    // The picker holds this screen's picture function.
    bool pickerHeld = false;
};
