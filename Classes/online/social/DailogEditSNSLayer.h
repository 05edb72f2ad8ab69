// The dialog that edits one of the user's four social-network ids on the game server and reports the
// outcome to its opener.
#pragma once

#include "engine/Scene.h"
#include "online/client/ScutCallBack.h"
#include "ui/Widget.h"

#include <functional>
#include <string>

class DailogEditSNSLayer : public engine::Layer, public ScutCallBack
{
public:
    // The id types: 0 Facebook, 1 Line, 2 Instagram, 3 WhatsApp.
    static constexpr int kFacebook = 0;
    static constexpr int kLine = 1;
    static constexpr int kInstagram = 2;
    static constexpr int kWhatsApp = 3;

    // The dialog for the id of `type`, its box filled with `value`; not yet attached, null when it cannot
    // be built.
    static DailogEditSNSLayer* creatDailog(int type, std::string value);
    static DailogEditSNSLayer* create();

    bool init() override;
    void onEnter() override;
    // A dialog that leaves the screen hears no answer any more.
    void onExit() override;

    void initView(int type, std::string value);
    void regViewItem();
    void BtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void scutCallback(int actionId, std::string json) override;

    // The title a type shows ("Facebook" for any type not listed).
    static const char* titleOf(int type);

    // Told of the server's answer (the type, whether it took the id, the text sent), just before the dialog
    // closes; may stay empty.
    std::function<void(int type, bool success, std::string id)> callback;

    int getType() const { return mType; }

private:
    engine::Node* root() const;
    void close();

    const char* const mTag = "DailogEditSNSLayer";
    int mType = 0;
    std::string mText;
};
