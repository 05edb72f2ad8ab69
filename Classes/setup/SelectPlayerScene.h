// The player choice: up to four slots filled from the candidates (cancel, the anonymous guest, the owner,
// the stored guests), the start buttons, the side layers for the first throw and the per-player options,
// and the start of the game the mode name names.
#pragma once

#include "core/Player.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Widget.h"

#include <map>
#include <string>
#include <vector>

class SelectPlayerScene : public engine::Layer
{
public:
    // The caller pushes the scene behind a fade.
    static engine::Scene* createScene(std::string mode);
    static SelectPlayerScene* create();

    bool init() override;
    void onEnter() override;

    // Slots (tags 0 to 3), back (17), start (35) and first throw (36).
    void newBtnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);
    // The first-throw layer's start.
    void startGameBtn_Callback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void startGame();
    void setListView(float dt);
    void refreshButton();
    void initObject();
    void idle();
    void showButtonAnimation(float dt);
    void btnBackAnimationEnd();
    // Ends the program; no button is bound to it.
    void menuCloseCallback(engine::Ref* sender);
    // No listener is registered for these.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Which side layer is slid in (openLayer).
    enum OpenLayer
    {
        OPEN_NONE = 0,
        OPEN_OPTIONS = 1,
        OPEN_FIRST_THROW = 2,
    };

    const std::vector<Player>& getSelectList() const { return selectlist; }
    const std::vector<Player>& getCandidateList() const { return candidatelist; }
    int getOpenLayer() const { return openLayer; }
    const std::string& getModeName() const { return mGmemode; }

    static constexpr int kTagBack = 17;
    static constexpr int kTagSingle = 35;
    static constexpr int kTagMatch = 36;

private:
    engine::Node* playerLayer() const;
    engine::ui::Button* slotButton(int slot) const;
    void bindButton(const char* name);
    void slideIn(engine::Node* sideLayer);
    void slideOut(const char* sideLayerName);
    void chooseCandidate(size_t candidate);
    // The owner's slot, or -1: it follows the owner when a cancel moves the players up.
    void findMasterSelect();
    void startMatchGame(int count);

    std::vector<std::string> namelist;
    std::vector<Player> candidatelist;
    std::vector<Player> selectlist;
    std::map<std::string, std::string> iconPathMap;
    int openLayer = OPEN_NONE;
    std::string mGmemode;
    engine::Node* mRoot = nullptr;
    engine::Node* mPlayerLayer = nullptr;
    engine::ui::Button* mBackBtn = nullptr;
    engine::Sprite* mBtnAnimationSprite = nullptr;
    int nowSelectIndex = 0;
    int masterSelect = -1;
    engine::ui::ListView* mListView = nullptr;
    // The candidate behind each item the list shows, so that a stored guest who happens to be called
    // "cancel" or "Guest" is still the one chosen.
    std::vector<size_t> mListCandidates;
};
