// The online guest list: the online users stored on this device as local guest players, refreshed from
// the server on entry, with adding another one (account, then store), a stored guest's detail and delete,
// and the way back to the player choice of its game mode.
#pragma once

#include "engine/Scene.h"
#include "online/client/ScutCallBack.h"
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

class OnlineAddGuestScene : public engine::Layer,
                            public engine::ui::TableViewDelegate,
                            public engine::ui::TableViewDataSource,
                            public ScutCallBack
{
public:
    static constexpr const char* kTableName = "TableView";

    static engine::Scene* createScene(std::string mode);
    static OnlineAddGuestScene* create(std::string mode);
    ~OnlineAddGuestScene() override;

    bool init() override;
    void onEnter() override;

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ui::ScrollView*) override {}
    void scrollViewDidZoom(engine::ui::ScrollView*) override {}
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    void scutCallback(int actionId, std::string json) override;

    void initPlayerInfo();
    void newBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void idle(float dt);
    void menuCloseCallback(engine::Ref* sender);

    const std::string& getMode() const { return mMode; }
    const std::vector<std::unique_ptr<OnlineUserProfile>>& getGuests() const { return mGuests; }
    engine::Node* getLayoutRoot() const;

private:
    // Loads the guest list from the database again; the earlier profiles stay alive with the scene.
    void reloadGuests();
    void reloadAndShow();
    void openAccountDialog();

    std::string mMode;
    std::vector<std::unique_ptr<OnlineUserProfile>> mGuests;
    // Every profile a dialog may still show (earlier lists, the answers of the account dialog).
    std::vector<std::unique_ptr<OnlineUserProfile>> mKept;
    engine::ui::Button* mBack = nullptr;
    engine::ui::Widget* mAdd = nullptr;
    social_card::Life mLife;
};
