// What the four player dialogs share: the layout with its panel popping in, the photo from the album or
// the camera shown after a delay, the name check, the "Name Repeat" box for a refused store, and the close
// that runs the opener's callback once.
#pragma once

#include "core/SqlUtil.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/Widget.h"

#include <functional>
#include <memory>
#include <string>

class PlayerDialog : public engine::Layer
{
public:
    ~PlayerDialog() override;

    void onEnter() override;
    // However the dialog goes (its OK, cancel, a deletion or together with its screen), it stops hearing
    // "GET_IMAGE".
    void onExit() override;

    // Binds each button of the dialog to BtnCallback.
    void regViewItem();
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // Shows the picture at iconPath after the picture delay; a second request while one waits is the same.
    void getImage();
    void setImage(float dt);

    // A name the dialogs store: not empty and free of control characters (a newline, a tab), which would
    // break the player cards and the log lines. Blanks count as a name.
    static bool isUsableName(const std::string& name);

    // Run once after a successful store or a confirmed deletion, just before the dialog closes.
    std::function<void()> callback;

protected:
    PlayerDialog(const char* tag, float pictureDelay) : logTag(tag), pictureDelay_(pictureDelay) {}

    // Loads the layout at the visible size with its panel at scale 0 and finds the photo; false when the
    // layer cannot be made.
    bool initDialog(const std::string& file);
    engine::Node* root() const;
    engine::Node* part(const char* path) const;

    // The stored photo at iconPath, when its file can be shown; a path whose file cannot be decoded or is
    // too large is dropped, one whose file is missing is kept.
    void showStoredPicture();
    // Stores the player under `name` (checked already); false when the database refused.
    virtual bool storePlayer(const std::string& name) = 0;
    // A store that failed, by why: "Name Repeat" for a name that is taken, else that the player could not be
    // saved; the dialog stays open.
    virtual void storeFailed(SqlUtil::Failure failure);
    // The delete button (tag 4); only the guest editor has one.
    virtual void onDeleteButton() {}

    // Runs callback when asked to, then leaves the parent for good.
    void close(bool runCallback);

    std::string nameText() const;
    void setNameText(const std::string& text);
    void setNamePlaceHolder(const std::string& text);

    const char* logTag;
    std::string iconPath;
    engine::Sprite* imageDef = nullptr;
    engine::EventListenerCustom* imageListener = nullptr;
    // The editors log the name read on OK.
    bool logsEditedName = false;

private:
    void confirm();
    void openPicker(bool camera);
    // The picker's answer: a picture that cannot be decoded or is too large is refused in a message box and
    // leaves the photo and iconPath as they were.
    void onPictureSaved(const char* source, const std::string& path);
    bool acceptPicture(const std::string& path);
    void showPicture();
    void unregisterImageListener();

    float pictureDelay_;
    engine::Size imageDefSize_;
    // The picker keeps the last function it was given beyond this dialog's life: the function checks this
    // token before it touches the dialog.
    std::shared_ptr<bool> pickerToken_ = std::make_shared<bool>(true);
};
