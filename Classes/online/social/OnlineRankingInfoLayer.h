// The ranking tab of the online my page: the server's ranking of one statistic as a horizontal strip of
// cards, the own entry in its own panel, the filters own country, all users and friends, and the filter
// dialog that chooses the statistic.
#pragma once

#include "engine/Scene.h"
#include "online/client/ScutCallBack.h"
#include "online/social/RankingUser.h"
#include "online/social/SocialCard.h"
#include "ui/Button.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/Widget.h"
#include "wire/Vocabulary.h"

#include <memory>
#include <string>
#include <vector>

class OnlineUserProfile;

class OnlineRankingInfoLayer : public engine::Layer,
                               public ScutCallBack,
                               public engine::ui::TableViewDelegate,
                               public engine::ui::TableViewDataSource
{
public:
    static constexpr const char* kTableName = "TableView";

    enum FilterMode
    {
        kOwnCountry = 0,
        kAll = 1,
        kFriends = 2
    };

    static OnlineRankingInfoLayer* create();
    static OnlineRankingInfoLayer* createLayer() { return create(); }
    ~OnlineRankingInfoLayer() override;

    bool init() override;
    void onEnter() override;
    void scutCallback(int actionId, std::string json) override;

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ui::ScrollView*) override {}
    void scrollViewDidZoom(engine::ui::ScrollView*) override {}
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;

    void installEventListener();
    void BtnCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void ListViewCallBack() {}
    // The redraw: filter, sort, own panel and the strip.
    void initPlayerInfo();
    // The filter dialog's choice: hides the strip and the own panel and asks for that statistic.
    void onFilterChosen(const std::string& key);

    void filterUser(int mode);
    // Stable and descending by value; places set; the own entry (the last of the own id) or null.
    RankingUser* sortByValueAndGetMyInfo(std::vector<RankingUser*>& list);
    void setMyInfo(RankingUser* own);
    void setFilterText(const std::string& key);
    void showTopImage(engine::Node* layout, int place);
    // The title shown for a statistic's key; empty for a key of no statistic.
    static std::string titleOf(const std::string& key);

    // Reads a ranking answer into the full list (the tab's own parse, also for benchmarks).
    void readRanking(const std::string& json);

    const std::vector<RankingUser*>& getShownList() const { return mShown; }
    int getFilterMode() const { return mFilterMode; }
    engine::Node* getLayoutRoot() const { return mRoot; }

private:
    void requestRanking(const std::string& key);
    void fillCard(engine::Node* card, const RankingUser& user, bool reusePicture);
    // Whether the shown entry at `idx` is the logged-in user's own.
    bool isOwnIndex(ssize_t idx) const;

    const char* const mTag = "OnlineRankingInfoLayer";
    engine::Node* mRoot = nullptr;
    engine::ui::Button* mSelectType = nullptr;
    engine::ui::Button* mCountry = nullptr;
    engine::ui::Button* mGlobal = nullptr;
    engine::ui::Button* mFriend = nullptr;
    std::vector<std::unique_ptr<RankingUser>> mFull;
    std::vector<RankingUser*> mShown;
    // The user ids of the last friend-list answer and the own id.
    std::vector<int> mFriendIds;
    int mFilterMode = kOwnCountry;
    // What the tab knows of the logged-in user, taken while a profile is there.
    int mOwnId = 0;
    std::string mOwnLang;
    bool mHasOwn = false;
    social_card::Life mLife;
};
