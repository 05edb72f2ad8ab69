// The main menu: the menu wheel (settings, game-type menu, my page), the light test and the version;
// the common way home of every screen.
#pragma once

#include "core/MenuCallback.h"
#include "engine/Scene.h"
#include "ui/EditBoxDelegate.h"
#include "ui/Widget.h"

#include <string>
#include <vector>

class MainScene : public engine::Layer, public MenuCallback, public engine::ui::EditBoxDelegate
{
public:
    static engine::Scene* createScene();
    static MainScene* create();

    MainScene();
    bool init() override;
    void onEnter() override;

    void onSelectCallback(std::string key) override;
    // The light test button's touch handler.
    void newBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // No caller: ends the program.
    void menuCloseCallback(engine::Ref* sender);
    // No caller.
    void idle();

    void editBoxEditingDidBegin(engine::ui::EditBox*) override {}
    void editBoxEditingDidEnd(engine::ui::EditBox*) override {}
    void editBoxTextChanged(engine::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::ui::EditBox*) override {}

    static constexpr const char* kVersion = "1.5.0";

private:
    // Shows the first-start dialog when no owner is stored; true when it is shown.
    bool offerNameDialog();

    std::vector<std::string> mMenuList;
    engine::Node* mRoot = nullptr;
    // The wheel and the first-start dialog of the latest entry, retained: the dialog removes itself once a
    // name is saved, and a later entry (a pop back to this menu) must still be able to look at it.
    engine::RefPtr<engine::Node> mMenu;
    engine::RefPtr<engine::Node> mNameDialog;
};
