// The first-start dialog: the device owner gives a name and may pick a photo from the album or the camera.
#pragma once

#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/EditBox.h"
#include "ui/Widget.h"

#include <functional>
#include <memory>
#include <string>

class DailogSetNameLayer : public engine::Layer
{
public:
    // A new dialog, not yet attached; null when it cannot be built.
    static DailogSetNameLayer* creatDailog();
    static DailogSetNameLayer* create();

    DailogSetNameLayer() = default;
    ~DailogSetNameLayer() override;

    bool init() override;
    void onEnter() override;
    // However the dialog goes (its OK or together with its screen), it stops hearing "GET_IMAGE".
    void onExit() override;

    // Binds the OK, album and camera buttons to BtnCallback.
    void regViewItem();
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Shows the picture at iconPath after the picture delay; a second request while one waits is the same.
    void getImage();
    void setImage(float dt);

    // Run once after a successful OK, just before the dialog closes; the opener may set it.
    std::function<void()> callback;

    static constexpr float kPictureDelay = 0.5f;

private:
    // The photo at iconPath into imageDef, at the place and size the layout gives it; a picture that
    // cannot be loaded leaves the one shown.
    void showPicture();
    // The picker's answer: a picture that PlayerPicture refuses is reported in a message box and leaves the
    // photo and iconPath as they were.
    void onPictureSaved(const char* source, const std::string& path);
    void unregisterImageListener();
    engine::ui::EditBox* nameBox() const;

    const char* logTag = "DailogSetNameLayer";
    std::string iconPath;
    engine::Sprite* imageDef = nullptr;
    engine::EventListenerCustom* imageListener = nullptr;
    // The picker keeps the last function it was given beyond this dialog's life: the function checks
    // this token before it touches the dialog.
    std::shared_ptr<bool> pickerToken = std::make_shared<bool>(true);
    engine::Size imageDefSize;
};
