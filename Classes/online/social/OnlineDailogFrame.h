// The frame every online dialog of the social screens shares: its layout with the panel "dailog" that
// pops in with the click sound, buttons told apart by their layout tags and acting when a touch ends, the
// answer header read from the answer itself, and closing by removing itself.
#pragma once

#include "engine/Scene.h"
#include "online/client/ScutCallBack.h"
#include "ui/Widget.h"

#include <initializer_list>
#include <string>

class OnlineUserProfile;

class OnlineDailogFrame : public engine::Layer, public ScutCallBack
{
public:
    static constexpr const char* kRoot = "Layer";
    static constexpr const char* kPanel = "dailog";

    bool init() override;
    void onEnter() override;

    // Acts on the touched button's tag when the touch ends on it (logged with the dialog's tag).
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Whether an answer reports the request done: "ErrorCode" 0 and the request's own "ActionId".
    static bool answerDone(const std::string& json, int actionId);
    // The answer as the dialogs' log lines show it: no session id, no password.
    static std::string masked(const std::string& json);

    engine::Node* getRoot() const;
    engine::Node* getPanel() const;

    // The logged-in user's profile, or null when no client holds one (never logged in, or the connection
    // closed): the dialogs then read nothing of it and send nothing.
    static OnlineUserProfile* ownProfile();

    static constexpr const char* kCommonLook = "AlertDailogLayer.csb";
    // A message box on the running scene in place of its earlier one, in the online or the common look.
    static void showMessage(const std::string& text, const char* look);

protected:
    OnlineDailogFrame(const char* logTag, const char* file) : mTag(logTag), mFile(file) {}

    // Fills the widgets and binds the buttons, when the dialog enters.
    virtual void regViewItem() = 0;
    // A button whose touch ended on it, by its layout tag.
    virtual void onButton(int tag) = 0;

    // Binds the buttons at these paths below the root to BtnCallback.
    void listen(std::initializer_list<const char*> buttons);
    // Logs the answer ("<%s> scutCallback:%s", masked).
    void logAnswer(const std::string& json) const;
    // Removes the dialog (with clean-up); safe to call while its own callback runs.
    void close();
    bool isClosed() const { return mClosed; }

    const char* const mTag;

private:
    const char* const mFile;
    bool mClosed = false;
};
