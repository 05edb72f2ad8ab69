// The table of every layout contract, in the order the screens are reached.
#include "layouts/AllLayouts.h"

#include "layouts/01GameControlLayerLayout.h"
#include "layouts/01GameSceneLayout.h"
#include "layouts/AlertDailogLayerLayout.h"
#include "layouts/BeyondTopGameSceneLayout.h"
#include "layouts/BleStateLayerLayout.h"
#include "layouts/BoxingAttackAnimationLayout.h"
#include "layouts/BoxingGameSceneLayout.h"
#include "layouts/CountUpGameSceneLayout.h"
#include "layouts/CricketGameSceneLayout.h"
#include "layouts/CricketScore1LayerLayout.h"
#include "layouts/CricketScore2LayerLayout.h"
#include "layouts/CricketScore3LayerLayout.h"
#include "layouts/CricketScore4LayerLayout.h"
#include "layouts/DailogAddGuestLayerLayout.h"
#include "layouts/DailogEditGuestNameLayerLayout.h"
#include "layouts/DailogEditPlayerNameLayerLayout.h"
#include "layouts/DailogEditSNSLayerLayout.h"
#include "layouts/DailogGameHelpLayerLayout.h"
#include "layouts/DailogLayerLayout.h"
#include "layouts/DailogLevelLayerLayout.h"
#include "layouts/DailogOnlineAddFriendLayerLayout.h"
#include "layouts/DailogOnlineFriendInfoLayerLayout.h"
#include "layouts/DailogOnlineSearchVexloIDLayerLayout.h"
#include "layouts/DailogRoundSettingLayerLayout.h"
#include "layouts/DailogSelectFilterLayerLayout.h"
#include "layouts/DailogSetNameLayerLayout.h"
#include "layouts/EndBoxingGameSceneLayout.h"
#include "layouts/EndGameSceneLayout.h"
#include "layouts/EndRPGGameSceneLayout.h"
#include "layouts/InviteBattleLayout.h"
#include "layouts/LayerHint1Layout.h"
#include "layouts/LayerHint2Layout.h"
#include "layouts/LayerHint3Layout.h"
#include "layouts/LayerPlayer1Layout.h"
#include "layouts/LayerPlayer2Layout.h"
#include "layouts/LayerPlayer3Layout.h"
#include "layouts/LayerPlayer4Layout.h"
#include "layouts/ListView_friends_itemLayout.h"
#include "layouts/ListView_rankings_itemLayout.h"
#include "layouts/LoginRegisterSceneLayout.h"
#include "layouts/LoginSceneLayout.h"
#include "layouts/MainSceneLayout.h"
#include "layouts/MaserInfoLayerLayout.h"
#include "layouts/MatchModeLayerLayout.h"
#include "layouts/MatchModeLayout.h"
#include "layouts/MenuLayerLayout.h"
#include "layouts/MyPageSceneLayout.h"
#include "layouts/NewMyPageSceneLayout.h"
#include "layouts/Online01GameSceneLayout.h"
#include "layouts/OnlineAddGuestSceneLayout.h"
#include "layouts/OnlineAlertDailogLayerLayout.h"
#include "layouts/OnlineCountUpGameSceneLayout.h"
#include "layouts/OnlineCricketGameSceneLayout.h"
#include "layouts/OnlineCricketScoreLayerLayout.h"
#include "layouts/OnlineEndGameSceneLayout.h"
#include "layouts/OnlineMenuLayerLayout.h"
#include "layouts/OnlineMenuSceneLayout.h"
#include "layouts/OnlineMyPageFriendLayerLayout.h"
#include "layouts/OnlineMyPageRankingLayerLayout.h"
#include "layouts/OnlineMyPageStatsLayerLayout.h"
#include "layouts/OnlineRoomSceneLayout.h"
#include "layouts/OnlineSettingSceneLayout.h"
#include "layouts/OtherInfoLayerLayout.h"
#include "layouts/PopupLayerLayout.h"
#include "layouts/RPGGameSceneLayout.h"
#include "layouts/RegisterSceneLayout.h"
#include "layouts/SelectBoxingPlayerSceneLayout.h"
#include "layouts/SelectGameSceneLayout.h"
#include "layouts/SelectPlayerLayerLayout.h"
#include "layouts/SelectPlayerSceneLayout.h"
#include "layouts/SelectRGBPlayerSceneLayout.h"
#include "layouts/SettingSceneLayout.h"
#include "layouts/SingleModeLayerLayout.h"
#include "layouts/cricket3comboLayerLayout.h"
#include "layouts/online_room_userinfo_LayerLayout.h"
#include "layouts/option_LayerLayout.h"

namespace layouts
{

// Gathers the contracts that the layout headers define into one list, so that a caller can walk
// them without naming a single header. The list is built inside the function on the first call,
// and later calls hand out the same object by const reference, so callers share it and cannot
// change it through that reference. Nothing registers itself: a new layout is reached through this
// list only after its header is included above and its contract is named among the entries.
// Leaving out the second step still compiles, and the layout is then simply absent from whatever
// walks the list.
const std::vector<LayoutContract>& allLayoutContracts()
{
    // The braces copy each contract into the vector, so an entry equals its header's constant but
    // has another address; compare contents, not pointers. The headers reuse the name kContract,
    // which is why each entry is qualified by its namespace. InviteBattle is the exception: it has
    // four differently named contracts and so takes four entries, which means the number of
    // entries is not the number of headers. The vector does not look for duplicates, so a contract
    // named twice would be visited twice. As a local static it is built once, even when several
    // threads make the first call together.
    static const std::vector<LayoutContract> contracts{
        MainScene::kContract,
        SettingScene::kContract,
        AlertDailogLayer::kContract,
        OnlineAlertDailogLayer::kContract,
        DailogLayer::kContract,
        MenuLayer::kContract,
        BleStateLayer::kContract,
        ZeroOneGameScene::kContract,
        LayerPlayer1::kContract,
        LayerPlayer2::kContract,
        LayerPlayer3::kContract,
        LayerPlayer4::kContract,
        LayerHint1::kContract,
        LayerHint2::kContract,
        LayerHint3::kContract,
        ZeroOneGameControlLayer::kContract,
        option_Layer::kContract,
        DailogRoundSettingLayer::kContract,
        DailogGameHelpLayer::kContract,
        SelectGameScene::kContract,
        SelectPlayerScene::kContract,
        SelectPlayerLayer::kContract,
        SingleModeLayer::kContract,
        MatchMode::kContract,
        MatchModeLayer::kContract,
        EndGameScene::kContract,
        RPGGameScene::kContract,
        EndRPGGameScene::kContract,
        DailogSetNameLayer::kContract,
        MyPageScene::kContract,
        MaserInfoLayer::kContract,
        OtherInfoLayer::kContract,
        DailogEditPlayerNameLayer::kContract,
        DailogEditGuestNameLayer::kContract,
        OnlineMenuScene::kContract,
        PopupLayer::kContract,
        LoginRegisterScene::kContract,
        LoginScene::kContract,
        CountUpGameScene::kContract,
        CricketGameScene::kContract,
        CricketScore1Layer::kContract,
        CricketScore2Layer::kContract,
        CricketScore3Layer::kContract,
        CricketScore4Layer::kContract,
        cricket3comboLayer::kContract,
        SelectBoxingPlayerScene::kContract,
        BoxingGameScene::kContract,
        BoxingAttackAnimation::kContract,
        EndBoxingGameScene::kContract,
        BeyondTopGameScene::kContract,
        SelectRGBPlayerScene::kContract,
        DailogLevelLayer::kContract,
        NewMyPageScene::kContract,
        OnlineMyPageStatsLayer::kContract,
        OnlineMyPageFriendLayer::kContract,
        ListView_friends_item::kContract,
        OnlineMyPageRankingLayer::kContract,
        ListView_rankings_item::kContract,
        DailogOnlineAddFriendLayer::kContract,
        DailogOnlineFriendInfoLayer::kContract,
        DailogOnlineSearchVexloIDLayer::kContract,
        DailogAddGuestLayer::kContract,
        DailogSelectFilterLayer::kContract,
        OnlineAddGuestScene::kContract,
        online_room_userinfo_Layer::kContract,
        OnlineMenuLayer::kContract,
        RegisterScene::kContract,
        OnlineSettingScene::kContract,
        DailogEditSNSLayer::kContract,
        OnlineRoomScene::kContract,
        InviteBattle::kContract01,
        InviteBattle::kContractCricket,
        InviteBattle::kContractPractice,
        InviteBattle::kContractResult,
        Online01GameScene::kContract,
        OnlineCountUpGameScene::kContract,
        OnlineCricketGameScene::kContract,
        OnlineCricketScoreLayer::kContract,
        OnlineEndGameScene::kContract,
    };
    // The vector has static storage, so the returned reference outlives the call and stays good
    // until the program's statics are destroyed. Nothing here alters the vector once it is built,
    // so references and iterators to its entries stay valid and several threads may read it
    // without a lock. Bind the result to a const reference: a plain "auto" variable would copy the
    // whole list with its entries. Avoid calling this from the initialiser of a global in another
    // source file, because the contracts are namespace-scope objects themselves and may not have
    // been set up by then when the copies are made.
    return contracts;
}

} // namespace layouts
