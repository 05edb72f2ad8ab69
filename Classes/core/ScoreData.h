// One row of a ranking list: a player's name and the value ranked.
#pragma once

#include <string>

class ScoreData
{
public:
    ScoreData();

    std::string getName() const;
    float getValue() const;
    void setName(std::string name);
    void setValue(float value);

private:
    float value_;
    std::string name_;
};
