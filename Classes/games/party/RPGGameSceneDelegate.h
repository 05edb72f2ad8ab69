// What the RPG rules object asks of the RPG screen beyond what every game's screen shows
// (games/GameSceneDelegate.h; a player argument there is a hero, and the round banner reads "Round %d"
// with the new round); every operation does nothing unless the screen overrides it.
#pragma once

#include "games/GameSceneDelegate.h"

class RPGGameSceneDelegate : public GameSceneDelegate
{
public:
    // A dart of that hero hurt the boss (its blood is already lowered); answer with roleAttackEnd.
    virtual void callRoleAttack(int hero) {}
    // The boss struck that hero (its blood is already lowered); answer with bossAttackEnd.
    virtual void callBossAttack(int hero) {}
    // The boss struck every hero; answer with bossAttackEnd.
    virtual void callBossAllAttack() {}
    // A dart healed the living heroes (their blood is already raised); answer with roleAttackEnd.
    virtual void callRoleAddBlood() {}
    // After a rethrow: every blood bar from the restored values.
    virtual void reInitRoleAndBoss() {}
    // The three dart texts of the turn.
    virtual void updateResultScreen() {}

protected:
    ~RPGGameSceneDelegate() override = default;
};
