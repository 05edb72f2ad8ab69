// A room member record.
#include "online/client/BattleUser.h"

#include "online/client/JsonReader.h"

#include <climits>
#include <cmath>

// Builds a member either from an id and a busy flag, with the rest filled in by setters, or from
// its JSON record.
BattleUser::BattleUser(int id, bool busy) : userId_(id), isBattle_(busy) {}

BattleUser::BattleUser(std::string json)
{
    JsonReader reader(json);
    if (!reader.root())
        return;
    const rapidjson::Value& root = *reader.root();
    reader.readInt(root, "UserID", userId_);
    reader.readBool(root, "isBattle", isBattle_, false);
    reader.readText(root, "nickName", nickName_);
    reader.readText(root, "Lang", lang_);
    reader.readNumber(root, "PPD", ppd_);
    reader.readNumber(root, "MPR", mpr_);
    reader.readInt(root, "Total", total_);
    reader.readText(root, "HeadIcon", headIcon_);
}

void BattleUser::setTotal(float total)
{
    // Tested first because NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(total))
        total_ = 0;
    else if (total >= 2147483648.0f)
        total_ = INT_MAX;
    else if (total <= -2147483648.0f)
        total_ = INT_MIN;
    else
        total_ = static_cast<int>(total);
}
