// The main menu's "ONLINE BATTLE" case, reached by a command and a key.
#include "shell/OnlineWayIn.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "shell/MainScene.h"

bool OnlineWayIn::enter(std::string& error)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    MainScene* menu = nullptr;
    if (scene)
        for (engine::Node* child : scene->getChildren())
            if ((menu = dynamic_cast<MainScene*>(child)))
                break;
    if (!menu)
    {
        // Names the scene's first child, since the scene itself is only a container; an empty
        // scene is named itself.
        const engine::Node* screen = scene && !scene->getChildren().empty() ? scene->getChildren().front() : scene;
        error = "the main menu is not shown (the running screen is " +
                (screen ? screen->getTypeName() : std::string("none")) + ")";
        return false;
    }
    menu->onSelectCallback("ONLINE BATTLE");
    return true;
}
