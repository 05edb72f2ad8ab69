// The search of a user by public id.
#pragma once

#include "online/client/BaseProtocol.h"

#include <string>

class SearchVexloIdProtocol : public BaseProtocol
{
public:
    SearchVexloIdProtocol();

    void setVexloId(std::string id) { vexloId_ = std::move(id); }
    std::string toParamString() override;

private:
    std::string actionId_;
    std::string vexloId_;
};
