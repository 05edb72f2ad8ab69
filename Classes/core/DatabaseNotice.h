// What the user is told about the local database once per start: a damaged file that was kept aside, and a
// database in which players and statistics cannot be saved.
#pragma once

#include "engine/Node.h"

#include <functional>
#include <string>

class DatabaseNotice
{
public:
    // On the main menu's entry: the damaged file, and (unless the first-start dialog is about to ask for a
    // name, whose store tells it) a database that cannot be written; each box at most once per start.
    static void showAtStart(engine::Node* parent, bool nameDialogShown);
    // That players and statistics cannot be saved, unless told already at this start.
    static void tellCannotSave(engine::Node* parent);
    // The first-start dialog closed without storing the owner because the database cannot take it: it does not
    // come back before the next start.
    static void giveUpOwner();
    static bool ownerGivenUp();

private:
    struct State
    {
        int start = -1;
        bool damagedTold = false;
        bool cannotSaveTold = false;
        bool ownerGivenUp = false;
    };
    // The state of this start (a new start of the database forgets the last one's).
    static State& state();
    static void show(engine::Node* parent, const std::string& text, std::function<void()> afterOk);
};
