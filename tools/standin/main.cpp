// darts-game-server: the stand-in game server for tests and for playing two windows on one machine.
#include "Network.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    long port = 10000;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        if (a == "--port" && i + 1 < argc)
        {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535)
            {
                std::cerr << "darts-game-server: --port needs a number from 0 to 65535\n";
                return 2;
            }
        }
        else
        {
            std::cerr << "usage: darts-game-server [--port N]   (127.0.0.1 only; 0 = any free port, printed)\n";
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }
    try
    {
        standin::Network network(static_cast<unsigned short>(port));
        // The port comes first on standard output, so that whoever started the server can read it.
        std::printf("%u\n", static_cast<unsigned>(network.port()));
        std::fflush(stdout);
        std::cerr << "darts-game-server: listening on ws://127.0.0.1:" << network.port() << '\n';
        network.run();
    }
    catch (const std::exception& e)
    {
        std::cerr << "darts-game-server: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
