// The statistics tab: the panel from the profile, the user-data request and its answer.
#include "online/social/OnlineMasterInfoLayer.h"

#include "core/MyUtility.h"
#include "engine/Log.h"
#include "layouts/OnlineMyPageStatsLayerLayout.h"
#include "online/client/GetUserDataProtocol.h"
#include "online/client/JsonReader.h"
#include "online/client/OnlineCenter.h"
#include "online/client/OnlineUserProfile.h"
#include "online/social/OnlineDailogFrame.h"
#include "online/social/SocialCard.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

using namespace engine;
namespace L = layouts::OnlineMyPageStatsLayer;

OnlineMasterInfoLayer* OnlineMasterInfoLayer::create()
{
    return createRef<OnlineMasterInfoLayer>();
}

bool OnlineMasterInfoLayer::init()
{
    if (!Layer::init())
        return false;
    mRoot = social_card::initTab(this, "OnlineMasterInfoLayer", L::kFile);
    return true;
}

// The profile already held is painted first, so the panel has content while the request runs. The
// answer arrives in scutCallback, which updates that same profile and paints again through
// initPlayerInfo.
void OnlineMasterInfoLayer::onEnter()
{
    Layer::onEnter();
    OnlineUserProfile* own = OnlineDailogFrame::ownProfile();
    // After the connection closed there is no profile to show nor anybody to ask for.
    if (!own)
    {
        log("< %s > no logged-in user", mTag);
        return;
    }
    log("< %s > %s", mTag, own->getNickName().c_str());
    initPlayerInfo();
    auto request = std::make_unique<GetUserDataProtocol>();
    request->userIds.push_back(own->getUserID());
    OnlineCenter::getInstance()->send(std::move(request), this);
}

// Takes everything from the own profile at the time of the call, so the same method serves before
// and after the server's answer. Without a profile or a loaded layout it leaves the panel as it
// is.
void OnlineMasterInfoLayer::initPlayerInfo()
{
    const OnlineUserProfile* own = OnlineDailogFrame::ownProfile();
    if (!own || !mRoot)
        return;
    // A label the layout lacks is skipped, so one missing path does not stop the others from being
    // filled.
    auto setText = [this](const char* path, const std::string& text)
    {
        if (auto* label = ui::findNode<ui::Text>(mRoot, path))
            label->setString(text);
    };
    setText(L::kPlayerName, own->getNickName());
    setText(L::kPlayerVexloId, own->getVexloId());
    setText(L::kTextPpd, social_card::twoDecimals(own->getPPD()));
    // The label named 100mpr takes getMPD and the one named 80mpr takes getMPR. The pairing cannot
    // be read off the names, so keep it when moving these lines.
    setText(L::kText100mpr, social_card::twoDecimals(own->getMPD()));
    setText(L::kTextPpr, social_card::twoDecimals(own->getPPR()));
    setText(L::kText80mpr, social_card::twoDecimals(own->getMPR()));
    // The badge is worked out from PPD and MPD together, so it has to be set again whenever either
    // of them changes.
    if (auto* badge = ui::findNode<ui::ImageView>(mRoot, L::kImageClass))
        MyUtility::setMyClassImage(badge, own->getPPD(), own->getMPD());
    log("<%s> getHeadIcon:%s", mTag, own->getHeadIcon().c_str());
    social_card::putUserPicture(ui::findNode<Node>(mRoot, L::kPlayerPicture), own->getHeadIcon(), true);
}

void OnlineMasterInfoLayer::scutCallback(int actionId, std::string json)
{
    if (actionId != wire::ActionId::GetUserData)
        return;
    // Looked up again instead of being remembered from onEnter, because the connection can close
    // between the request and its answer.
    OnlineUserProfile* own = OnlineDailogFrame::ownProfile();
    if (!own)
        return;
    JsonReader reader(json, true);
    if (!reader.root())
        return;
    const rapidjson::Value* result = JsonReader::array(*reader.root(), "result");
    if (!result || !result->IsArray())
        return;
    for (const rapidjson::Value& entry : result->GetArray())
    {
        int id = 0;
        // The order matters: `id` is compared only after readInt succeeded, so an entry without a
        // readable UserId is skipped, like one that belongs to another user.
        if (!entry.IsObject() || !reader.readInt(entry, "UserId", id) || id != own->getUserID())
            continue;
        // A member that is missing or of another type keeps the value held: counted as 0 it would show,
        // and keep, statistics the user never had.
        std::string text;
        if (reader.readText(entry, "NickName", text))
            own->setNickName(text);
        // A JSON null clears the picture name, while an absent member keeps the old one.
        if (JsonReader::isNull(entry, "HeadIcon"))
            own->setHeadIcon("");
        else if (reader.readText(entry, "HeadIcon", text))
            own->setHeadIcon(text);
        int total = 0;
        if (reader.readInt(entry, "Total", total))
            own->setTotal(total);
        // One variable serves four reads. Each setter runs only if its own read succeeded, so a
        // failed PPR read cannot store the PPD value left in `value`.
        float value = 0;
        if (reader.readNumber(entry, "PPD", value))
            own->setPPD(value);
        if (reader.readNumber(entry, "PPR", value))
            own->setPPR(value);
        if (reader.readNumber(entry, "MPD", value))
            own->setMPD(value);
        if (reader.readNumber(entry, "MPR", value))
            own->setMPR(value);
        initPlayerInfo();
    }
}

void OnlineMasterInfoLayer::installEventListener()
{
    if (auto* name = ui::findNode<ui::Widget>(mRoot, L::kPlayerName))
        name->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                    { TextViewCallBack(sender, type); });
}

void OnlineMasterInfoLayer::TextViewCallBack(Ref*, ui::Widget::TouchEventType)
{
    log("< %s >TextViewCallBack", mTag);
}
