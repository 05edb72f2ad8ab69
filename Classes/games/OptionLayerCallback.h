// What the in-game option menu reports to the control bar that opened it.
#pragma once

class OptionLayerCallback
{
public:
    enum Type
    {
        ROUND_SETTING = 0,
        RESET_DART = 1,
        RESTART_GAME = 2,
        BACK_MAINVIEW = 3,
        CHANGE_PLAYER = 4,
        GAME_HELP = 5,
        CONNECT_BLE = 6,
    };

    OptionLayerCallback() = default;
    OptionLayerCallback(const OptionLayerCallback&) = default;
    OptionLayerCallback& operator=(const OptionLayerCallback&) = default;

    // One choice of the menu; the menu has already asked for confirmation where it does so.
    virtual void optionCallback(OptionLayerCallback::Type type) {}

    // "ROUND_SETTING", ... as the log lines name the choices; "UNKNOWN" for any other value.
    static const char* typeName(Type type)
    {
        switch (type)
        {
        case ROUND_SETTING:
            return "ROUND_SETTING";
        case RESET_DART:
            return "RESET_DART";
        case RESTART_GAME:
            return "RESTART_GAME";
        case BACK_MAINVIEW:
            return "BACK_MAINVIEW";
        case CHANGE_PLAYER:
            return "CHANGE_PLAYER";
        case GAME_HELP:
            return "GAME_HELP";
        case CONNECT_BLE:
            return "CONNECT_BLE";
        }
        return "UNKNOWN";
    }

protected:
    // Never deleted through this interface: the receiver belongs to the engine's scene graph.
    virtual ~OptionLayerCallback() = default;
};
