// The guest-store dialog: the card and the one database write.
#include "online/social/DailogLocalAddGuestLayer.h"

#include "core/GuestRecord.h"
#include "core/Language.h"
#include "core/SqlUtil.h"
#include "layouts/DailogOnlineAddFriendLayerLayout.h"
#include "online/client/OnlineUserProfile.h"
#include "online/common/OnlineMessageBox.h"
#include "ui/Button.h"
#include "ui/FindNode.h"

#include <algorithm>
#include <memory>

using namespace engine;
namespace L = layouts::DailogOnlineAddFriendLayer;

DailogLocalAddGuestLayer* DailogLocalAddGuestLayer::create()
{
    return createRef<DailogLocalAddGuestLayer>();
}

DailogLocalAddGuestLayer* DailogLocalAddGuestLayer::creatDailog(OnlineUserProfile* profile)
{
    return createFor<DailogLocalAddGuestLayer>(profile);
}

bool DailogLocalAddGuestLayer::storeGuest(const OnlineUserProfile& p)
{
    // Two rows of one name would stop that player's statistics from being saved: a user already stored
    // is rewritten in place.
    const std::vector<GuestRecord> stored = SqlUtil::getAllGuestRecords();
    // Whether to rewrite or insert is decided on a read that succeeded only.
    if (SqlUtil::lastFailure() != SqlUtil::Failure::None)
        return false;
    const bool known =
        std::any_of(stored.begin(), stored.end(), [&](const GuestRecord& g) { return g.userId == p.getUserID(); });
    if (known)
        return SqlUtil::updateGuest(p.getUserID(), p.getNickName(), p.getHeadIcon(), p.getLang(), p.getPPR(),
                                    p.getPPD(), p.getMPR(), p.getMPD());
    return SqlUtil::insertGuest(p.getUserID(), p.getNickName(), p.getHeadIcon(), p.getLang(), p.getPPR(), p.getPPD(),
                                p.getMPR(), p.getMPD());
}

void DailogLocalAddGuestLayer::bindButtons()
{
    if (auto* add = ui::findNode<ui::Button>(getRoot(), L::kButtonAdd))
        add->setTitleText("Add Guest");
    listen({L::kButtonCancel, L::kButtonAdd});
}

void DailogLocalAddGuestLayer::onButton(int tag)
{
    if (tag == L::kTagCancel)
        close();
    else if (tag == L::kTagAdd)
    {
        const bool stored = profile && storeGuest(*profile);
        // The user learns why nothing was stored: a nickname another stored player bears, or a database that
        // failed.
        if (profile && !stored)
            OnlineDailogFrame::showMessage(SqlUtil::lastFailure() == SqlUtil::Failure::NameTaken
                                               ? "Name Repeat"
                                               : Language::getStringByKey("player_not_saved"),
                                           OnlineMessageBox::kOnlineLook);
        report(stored);
    }
}
