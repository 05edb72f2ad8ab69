// What the RPG rules object asks of the RPG screen; every operation does nothing unless the screen
// overrides it.
#pragma once

#include <string>

class RPGGameSceneDelegate
{
public:
    RPGGameSceneDelegate() = default;
    RPGGameSceneDelegate(const RPGGameSceneDelegate&) = default;
    RPGGameSceneDelegate& operator=(const RPGGameSceneDelegate&) = default;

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
    virtual void updateRoundScreen() {}
    // "Round %d" with the new round.
    virtual void runChangeRoundAnimation(std::string title) {}
    virtual void runChangePlayerAnimation(int hero) {}
    virtual void changePlayer(int hero) {}
    virtual void resetScreen() {}
    virtual void endGame() {}
    virtual void showErrorMsg(std::string text) {}

protected:
    // Never deleted through this interface: the screen belongs to the engine's scene graph.
    virtual ~RPGGameSceneDelegate() = default;
};
