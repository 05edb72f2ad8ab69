// The friends tab of the online my page: the friends the server lists, each row with place, picture,
// nickname, flag and class badge, the own place in its own panel, two sorts, the search by public id
// that leads to adding a friend, and a friend's detail that leads to deleting it. After every change the
// list is fetched again.
#pragma once

#include "engine/Scene.h"
#include "online/client/ScutCallBack.h"
#include "online/social/SocialCard.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Widget.h"
#include "wire/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

class OnlineUserProfile;

class OnlineFriendInfoLayer : public engine::Layer, public ScutCallBack
{
public:
    static OnlineFriendInfoLayer* create();
    static OnlineFriendInfoLayer* createLayer() { return create(); }

    bool init() override;
    void onEnter() override;
    void scutCallback(int actionId, std::string json) override;

    void installEventListener();
    void initFriendsInfo();
    void BtnCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void ListViewCallBack(engine::Ref* sender, engine::ui::ListView::EventType type);
    void showSearchResult(OnlineUserProfile* profile);
    void showTopImage(engine::Node* layout, int position);

    using List = std::vector<std::shared_ptr<OnlineUserProfile>>;
    // Stable and descending: the rating class (`getRanking`), and the nickname's length in bytes.
    static void sortByRT(List& list);
    static void sortByName(List& list);

    const List& getList() const { return mList; }
    engine::Node* getLayoutRoot() const { return mRoot; }

private:
    void requestFriends();

    const char* const mTag = "OnlineFriendInfoLayer";
    engine::Node* mRoot = nullptr;
    engine::ui::Button* mSearch = nullptr;
    engine::ui::Button* mRating = nullptr;
    engine::ui::Button* mName = nullptr;
    // The friends of the last answer with the own entry last (a copy of the own profile taken then).
    List mList;
    // Every profile a dialog may still show stays alive while the tab lives.
    List mHeld;
    int mOwnId = 0;
    social_card::Life mLife;
};
