// A ranking row: value and name.
#include "core/ScoreData.h"

#include <utility>

// Holds one name and one value for a list row; a new row has value 0 and no name.
ScoreData::ScoreData() : value_(0) {}

std::string ScoreData::getName() const
{
    return name_;
}

float ScoreData::getValue() const
{
    return value_;
}

void ScoreData::setName(std::string name)
{
    name_ = std::move(name);
}

void ScoreData::setValue(float value)
{
    value_ = value;
}
