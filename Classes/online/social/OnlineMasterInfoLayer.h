// The statistics tab of the online my page: the logged-in user's card, own-class badge and four
// statistics, shown from the client's profile at once and again when the server's current data arrives
// (which also updates the client's profile).
#pragma once

#include "engine/Scene.h"
#include "online/client/ScutCallBack.h"
#include "ui/Widget.h"
#include "wire/Vocabulary.h"

#include <string>

class OnlineMasterInfoLayer : public engine::Layer, public ScutCallBack
{
public:
    static OnlineMasterInfoLayer* create();
    static OnlineMasterInfoLayer* createLayer() { return create(); }

    bool init() override;
    void onEnter() override;

    void initPlayerInfo();
    void scutCallback(int actionId, std::string json) override;

    void installEventListener();
    void TextViewCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Node* getLayoutRoot() const { return mRoot; }

private:
    const char* const mTag = "OnlineMasterInfoLayer";
    engine::Node* mRoot = nullptr;
};
