// Player pictures of the setup and results screens.
#include "core/PlayerIcon.h"

#include "core/MyUtility.h"
#include "engine/FileUtils.h"

using namespace engine;

namespace
{
// Chooses the pictures that stand for a player and puts them into an icon. The path is tested
// first, and the result decides between the fallback texture and a round picture added as a child
// of the icon.
constexpr const char* kSlotPictures[] = {
    "Res/selectplayer/VarorOzer_red_men.png",
    "Res/selectplayer/VarorOzer_blue_men.png",
    "Res/selectplayer/VarorOzer_yellow_men.png",
    "Res/selectplayer/VarorOzer_green_men.png",
};
} // namespace

const char* PlayerIcon::slotPicture(int slot)
{
    // The limit 3 is the last index of the four-entry table, so both must change together.
    if (slot < 0 || slot > 3)
        return kSlotPictures[0];
    return kSlotPictures[slot];
}

Node* PlayerIcon::roundPicture(const std::string& path)
{
    return MyUtility::getIconNode(path);
}

bool PlayerIcon::hasPicture(const std::string& path)
{
    return !path.empty() && FileUtils::getInstance()->isFileExist(path);
}

void PlayerIcon::show(ui::ImageView* icon, const std::string& path, const std::string& under,
                      const std::string& fallback)
{
    if (!icon)
        return;
    // The round picture is added as a child, so without this a second call would stack pictures.
    icon->removeAllChildrenWithCleanup(true);
    if (!hasPicture(path))
    {
        icon->loadTexture(fallback);
        return;
    }
    if (!under.empty())
        icon->loadTexture(under);
    Node* picture = roundPicture(path);
    // Here the icon shows `under` or its own picture, not the fallback.
    if (!picture)
        return;
    const Size& size = icon->getContentSize();
    picture->setPosition(size.width / 2, size.height / 2);
    icon->addChild(picture);
}

bool PlayerIcon::isAnonymous(const Player& player)
{
    return player.isAnonymous && !player.isMaster;
}
