// The shared parts of the social screens' user cards.
#include "online/social/SocialCard.h"

#include "core/Language.h"
#include "core/MyUtility.h"
#include "engine/Director.h"
#include "online/client/NetSprite.h"
#include "online/client/OnlineUserProfile.h"
#include "online/client/PictureAddress.h"
#include "online/common/MemberCard.h"
#include "online/social/OnlineDailogFrame.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

#include <cstdio>

using namespace engine;

namespace social_card
{

// Fills the name, flag, class badge, rank frame and picture of a loaded layout from a user
// profile. fillProfileCard and fillFriendRow drive the small setters below, which look their node
// up by path and do nothing when it is missing or of another type, so a layout may leave parts
// out. Places count from 0 throughout and become 1-based only in the row's text.
Node* initTab(Node* tab, const char* name, const char* file)
{
    tab->setIgnoreAnchorPointForPosition(false);
    tab->setName(name);
    tab->setAnchorPoint(Vec2(0, 0));
    tab->setPosition(Vec2(0, 0));
    Node* root = ui::LayoutLoader::load(file);
    // A missing layout leaves the tab named and placed but empty; the caller learns of it only
    // from the null result.
    if (root)
        tab->addChild(root);
    return root;
}

void addToRunningScene(Node* node)
{
    if (Scene* running = Director::getInstance()->getRunningScene())
        running->addChild(node);
}

std::string rankFrame(int place)
{
    // Place 0 gives frame37.png and place 4 gives frame41.png; place 5 and beyond, and also a
    // negative place, fall through to frame42.png.
    if (place >= 0 && place <= 4)
        return "Res/mypage/frame" + std::to_string(37 + place) + ".png";
    return "Res/mypage/frame42.png";
}

void showTopImage(Node* panelTop, int place)
{
    // The cast yields null for a null panel as well as for a node that is no Layout, so callers
    // may pass a lookup's result unchecked.
    if (auto* layout = dynamic_cast<ui::Layout*>(panelTop))
        layout->setBackGroundImage(rankFrame(place));
}

NetSprite* putUserPicture(Node* frame, const std::string& headIcon, bool reuse)
{
    if (!frame)
        return nullptr;
    // A child of that name that is no NetSprite counts as absent, so even with `reuse` the frame
    // gets a new picture then.
    auto* picture = reuse ? dynamic_cast<NetSprite*>(frame->getChildByName(kPictureName)) : nullptr;
    if (!picture)
        return MemberCard::replacePicture(frame, headIcon);
    picture->setFullImageUrl(PictureAddress::download(headIcon), headIcon);
    return picture;
}

std::string twoDecimals(float value)
{
    // The largest float has 39 digits before the point; with sign, point, two decimals and the
    // terminator that makes 44 characters, so 48 hold every value.
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

std::string twoDigits(int value)
{
    char text[24];
    // Two is the least width, not a limit: 7 becomes "07" and 123 stays "123".
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

namespace
{
void setText(Node* root, const char* path, const std::string& text)
{
    if (auto* label = ui::findNode<ui::Text>(root, path))
        label->setString(text);
}

void setFlag(Node* root, const char* path, const std::string& lang)
{
    if (auto* flag = ui::findNode<ui::ImageView>(root, path))
        flag->loadTexture(Language::getCountryIcon(lang));
}

void setClass(Node* root, const char* path, float ppd, float mpr)
{
    if (auto* badge = ui::findNode<ui::ImageView>(root, path))
        MyUtility::setRankingClassImage(badge, ppd, mpr);
}
} // namespace

void fillProfileCard(Node* dailog, const OnlineUserProfile& profile, bool withStats)
{
    if (!dailog)
        return;
    setText(dailog, "Text_name", profile.getNickName());
    if (withStats)
    {
        setText(dailog, "Text_ppr", twoDecimals(profile.getPPR()));
        setText(dailog, "Text_80mpr", twoDecimals(profile.getMPR()));
        setText(dailog, "Text_ppd", twoDecimals(profile.getPPD()));
        setText(dailog, "Text_100mpr", twoDecimals(profile.getMPD()));
    }
    setFlag(dailog, "Image_local", profile.getLang());
    setClass(dailog, "Image_class", profile.getPPD(), profile.getMPR());
    setText(dailog, "Text_total_battle", "Battle total " + twoDigits(profile.getTotal()));
    putUserPicture(ui::findNode<Node>(dailog, kPicture), profile.getHeadIcon(), false);
}

void fillFriendRow(Node* row, const OnlineUserProfile& profile, int place)
{
    if (!row)
        return;
    setText(row, kName, profile.getNickName());
    // The first row has place 0 and reads "01", while the rank frame below takes the place
    // unshifted.
    setText(row, kTop, twoDigits(place + 1));
    setFlag(row, kFlag, profile.getLang());
    setClass(row, kClass, profile.getPPD(), profile.getMPR());
    showTopImage(ui::findNode<Node>(row, kPanelTop), place);
    putUserPicture(ui::findNode<Node>(row, kPicture), profile.getHeadIcon(), false);
}

std::function<void(bool)> afterOutcome(std::weak_ptr<int> watcher, std::string failText, std::function<void()> then)
{
    // The text and `then` are moved into the returned function because it can run long after this
    // call has ended.
    return whileAlive(std::move(watcher),
                      [failText = std::move(failText), then = std::move(then)](bool done)
                      {
                          if (!done)
                              OnlineDailogFrame::showMessage(failText, OnlineDailogFrame::kCommonLook);
                          then();
                      });
}

} // namespace social_card
