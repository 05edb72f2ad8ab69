// What the rules object of every online match adds to its offline game's rules the same way: the start of
// the match on this device, whose turn it is, ending the own turn with a change relayed to the opponent,
// the opponent's relayed actions and the own board's messages. `Online` is the match's rules class,
// `Offline` the offline rules it plays. `Online` supplies, for this base only:
//   int turnPlayer() const                  the index of the player now throwing
//   bool matchOver() const                  the game is over
//   bool changeClosed() const               no change of turn may be made any more
//   bool boardErrorShown() const            a board error is shown
//   const char* logTag() const              the tag of its log lines
//   void throwOwnDart(int, int, const char*) the own board's dart: relayed and scored when it counts
//   void scoreRelayedDart(int, int)         the opponent's relayed dart, scored
// and may hide noteRelayedAction(int), which is told of each relayed action first.
#pragma once

#include "core/BoardEvent.h"
#include "engine/Log.h"
#include "online/client/GameData.h"
#include "online/matches/OnlineMatchRelay.h"
#include "wire/Vocabulary.h"

template <class Online, class Offline>
class OnlineMatchRules : public Offline
{
public:
    // This device's start check has passed: from now on its own darts, change key and test darts count.
    void startMatch() { matchStarted = true; }
    bool isMatchStarted() const { return matchStarted; }
    // Whether the player now throwing is this device's user (false once the connection and its profile
    // are gone), or the opponent while the match runs.
    bool isOwnTurn() const { return OnlineMatchRelay::isOwnPlayer(self().turnPlayer()); }
    bool isOpponentTurn() const
    {
        return !self().matchOver() && OnlineMatchRelay::isOpponentPlayer(self().turnPlayer());
    }

    // Ends the own turn from this device (the change button, the test change, the turn timer, the
    // board's change key): the change is sent to the opponent, then made here. Only in the own turn of a
    // started match that has not ended; false when nothing was done.
    bool sendChangePlayer()
    {
        if (self().changeClosed() || !matchStarted || !isOwnTurn())
        {
            engine::log("<%s> no change of turn from this device now", self().logTag());
            return false;
        }
        OnlineMatchRelay::sendGameAction(wire::GameAction::ChangeTurn, 0, 0);
        this->changePlayer();
        return true;
    }

    // One relayed action of the opponent, already checked by the relay: 2 a dart, 3 a change of turn.
    void getOnlineData(GameData* data)
    {
        if (data == nullptr)
            return;
        self().noteRelayedAction(data->getGameAction());
        switch (data->getGameAction())
        {
        case wire::GameAction::ChangeTurn:
            // Even while this device shows a board error: dropping it would leave both devices waiting for
            // the other's turn to end.
            if (!self().matchOver())
                this->changePlayer();
            break;
        case wire::GameAction::Dart:
            self().scoreRelayedDart(data->getArea(), data->getValue());
            break;
        default:
            break;
        }
    }

    // The own board: its change key ends the own turn (not while a board error is shown), its dart is
    // thrown as the own user's; the rest goes to the offline rules. During the opponent's turn the local
    // board is not part of the match at all.
    void onDataResult(unsigned char* data, int length) override
    {
        if (!isOwnTurn())
            return;
        const BoardEvent event = BoardEvent::read(data, length);
        if (event.kind == BoardEvent::Change)
        {
            if (!self().boardErrorShown())
                sendChangePlayer();
            return;
        }
        if (event.kind == BoardEvent::Dart)
        {
            self().throwOwnDart(event.area, event.number, "onDataResult");
            return;
        }
        Offline::onDataResult(data, length);
    }

protected:
    OnlineMatchRules() = default;
    ~OnlineMatchRules() override = default;

    void noteRelayedAction(int /*action*/) {}

    bool matchStarted = false;

private:
    const Online& self() const { return static_cast<const Online&>(*this); }
    Online& self() { return static_cast<Online&>(*this); }
};
