// The waiting room of one online game mode (0 the 01 games, 1 Cricket, 2 the count-up family): the strip of
// the room's members narrowed by a filter, invitations both ways, and the start of a match.
#pragma once

#include "engine/Scene.h"
#include "online/client/BattleUser.h"
#include "online/client/InviteListener.h"
#include "online/client/OnlineUserProfile.h"
#include "online/client/ScutCallBack.h"
#include "online/lobby/TableViewAdapterLayer.h"
#include "online/lobby/TableViewOnClickListener.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/TableView.h"
#include "ui/Widget.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class OnlineRoomScene : public engine::Layer,
                        public ScutCallBack,
                        public InviteListener,
                        public TableViewOnClickListener
{
public:
    // The member filters.
    static constexpr int kFilterLocal = 0;
    static constexpr int kFilterGlobal = 1;
    static constexpr int kFilterFriend = 2;
    static constexpr int kFilterVsHistory = 3;

    static engine::Scene* createScene(int gameMode);
    // The start of every online match from the room record of push 3001, for the room and the results
    // screen alike: the invitation listener cleared, a fresh rules object of the record's mode, its match
    // screen in a 0.4 s fade. A record without both players or with a count-up type the rules do not know
    // starts nothing and keeps the listener: false.
    static bool startRoomMatch();
    static OnlineRoomScene* create();
    ~OnlineRoomScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void newBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    void scutCallback(int actionId, std::string json) override;
    void inviteCallback(std::string json) override;
    void hasInviteListener(std::string json) override;
    void rejectInviteListener(std::string json) override;
    void hasRoomUserChangeListener() override;
    void readyGame() override;
    void battleUserChange(int action, int gameMode, std::shared_ptr<BattleUser> member) override;
    void onClickListener(int index, BattleUser* member) override;

    void addUserToRoom(std::shared_ptr<BattleUser> member);
    void deleteUserToRoom(std::shared_ptr<BattleUser> member);
    void changeUserToRoom(std::shared_ptr<BattleUser> member);
    void filterUser(int filter);
    void startGetInfomation();
    void endGetInfomation(float);

    // Kept from earlier forms of the screen; nothing calls them.
    bool hideCard(BattleUser* member);
    void idle();
    void menuCloseCallback(engine::Ref* sender);
    void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);

    int getGameMode() const { return mGameMode; }
    int getFilter() const { return mFilter; }
    bool isListReady() const { return mListReady; }
    const std::vector<std::shared_ptr<BattleUser>>& getShowList() const { return mShowList; }
    TableViewAdapterLayer* getAdapter() const { return mAdapter.get(); }
    engine::ui::TableView* getTableView() const { return mTable; }

private:
    // How many times `filter` shows `member`: a friend listed twice is shown twice.
    int timesShown(const BattleUser& member, int filter) const;
    // The logged-in user's country code; empty without a profile (the connection has closed).
    std::string userCountry() const;
    void showStrip();
    void showBox(const char* key);
    // The box whose OK is the only way home once the server has ended the session.
    void showHomeBox(const char* key);
    void stopLoading();

    int mGameMode = 0;
    engine::ui::Button* mBackButton = nullptr;
    int mFilter = kFilterLocal;
    bool mListReady = false;
    std::array<engine::ui::Button*, 4> mFilterButtons{};
    std::vector<std::shared_ptr<OnlineUserProfile>> mFriendList;
    std::vector<std::shared_ptr<BattleUser>> mShowList;
    std::unique_ptr<TableViewAdapterLayer> mAdapter;
    engine::ui::TableView* mTable = nullptr;
    bool mLoading = false;
    // The last loading gave up before its list came.
    bool mGaveUp = false;
};
