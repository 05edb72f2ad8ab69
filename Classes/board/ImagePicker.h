// The photo picker bridge: asks the host to pick a picture from the album or the camera and hands the
// stored file's path to the function the asking screen gave.
#pragma once

#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <functional>
#include <string>

class ImagePicker
{
public:
    using Callback = std::function<void(std::string)>;

    static ImagePicker* getInstance();
    static void destoryInstance();

    // Stores the callback (replacing the previous one), then asks the host.
    void openPhoto(const Callback& callback);
    void openCamera(const Callback& callback);
    void setListener(const Callback& callback) { callback_ = callback; }
    // A screen that goes away while its callback is set empties it first.
    void removeListener() { callback_ = nullptr; }
    bool hasListener() const { return static_cast<bool>(callback_); }

    // The on-screen picker panel with Photo, Camera and Cancel; no screen opens it.
    void callImagePickerWithPhotoAndCamera(const Callback& callback);

private:
    ImagePicker();
    ~ImagePicker();
    void init();
    void closePanel();
    void openWithHost(const char* method);

    static ImagePicker* s_instance;
    Callback callback_;
    engine::RefPtr<engine::EventListenerCustom> listener_;
    // Retained while open: the panel's scene may go away with it before the panel is closed.
    engine::RefPtr<engine::LayerColor> panelLayer_;
    engine::Sprite* panelBackground_ = nullptr;
    engine::Node* panelMenu_ = nullptr;
};
