// The rules object of an online match, made from the online client's room record.
#pragma once

class OnlineGameOneLogic
{
public:
    // Exists once, from the first getInstance to removeAllData.
    static OnlineGameOneLogic* getInstance();
    static void removeAllData();

    void init(int playerCount);
};
