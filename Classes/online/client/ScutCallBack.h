// The receiver of the answer to one request.
#pragma once

#include <string>

class ScutCallBack
{
public:
    virtual void scutCallback(int actionId, std::string json) {}

protected:
    // A receiver that goes away withdraws itself from the current client, so no answer can reach it.
    virtual ~ScutCallBack();
};
