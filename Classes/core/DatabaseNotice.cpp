// The database's messages of a start, each shown once.
#include "core/DatabaseNotice.h"

#include "core/AlertDailogLayer.h"
#include "core/Language.h"
#include "core/SqlUtil.h"
#include "engine/Log.h"

namespace
{
// Above the first-start dialog, which the main menu adds at 1.
constexpr int kBoxOrder = 5;

std::string withPath(std::string text, const std::string& path)
{
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, path);
    return text;
}
} // namespace

DatabaseNotice::State& DatabaseNotice::state()
{
    static State s;
    if (s.start != SqlUtil::startCount())
        s = State{SqlUtil::startCount()};
    return s;
}

void DatabaseNotice::show(engine::Node* parent, const std::string& text, std::function<void()> afterOk)
{
    if (!parent)
        return;
    AlertDailogLayer* box = AlertDailogLayer::creatDailog(text);
    if (!box)
        return;
    box->callback = std::move(afterOk);
    parent->addChild(box, kBoxOrder);
}

void DatabaseNotice::showAtStart(engine::Node* parent, bool nameDialogShown)
{
    State& s = state();
    const bool tellCannot = !nameDialogShown && !SqlUtil::isWritable() && !s.cannotSaveTold;
    const std::string aside = SqlUtil::damagedFileKeptAs();
    if (!aside.empty() && !s.damagedTold)
    {
        s.damagedTold = true;
        engine::log("DatabaseNotice: the damaged database was kept as %s", aside.c_str());
        // One box at a time: the second follows the first one's OK. The box is the parent's child, so the
        // parent is there when its OK runs.
        show(parent, withPath(Language::getStringByKey("db_damaged"), aside),
             tellCannot ? std::function<void()>([parent] { tellCannotSave(parent); }) : nullptr);
        return;
    }
    if (tellCannot)
        tellCannotSave(parent);
}

void DatabaseNotice::tellCannotSave(engine::Node* parent)
{
    State& s = state();
    if (s.cannotSaveTold)
        return;
    s.cannotSaveTold = true;
    engine::log("DatabaseNotice: players and statistics cannot be saved");
    show(parent, Language::getStringByKey("db_cannot_save"), nullptr);
}

void DatabaseNotice::giveUpOwner()
{
    state().ownerGivenUp = true;
}

bool DatabaseNotice::ownerGivenUp()
{
    return state().ownerGivenUp;
}
