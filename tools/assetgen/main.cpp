// assetgen: makes the placeholder pictures, sprite sheets, sounds, videos and fonts named by the asset lists.
#include "AssetList.h"
#include "Generator.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Returns 2 for a bad command line, while main returns 1 when the work itself fails.
int usage()
{
    std::fprintf(stderr, "usage: assetgen --out DIR --font FILE.ttf LIST.txt...\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::string out, font;
    std::vector<std::string> lists;
    for (int i = 1; i < argc; ++i)
    {
        // An option given last, without its value, fails this test and falls through to the '-'
        // branch, which prints the usage. A repeated option keeps its last value.
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            out = argv[++i];
        else if (std::strcmp(argv[i], "--font") == 0 && i + 1 < argc)
            font = argv[++i];
        else if (argv[i][0] == '-')
            return usage();
        else
            lists.emplace_back(argv[i]);
    }
    if (out.empty() || font.empty() || lists.empty())
        return usage();

    assetgen::AssetList list;
    std::string error;
    // Every list is read into the same AssetList, so the check below sees them together; the first
    // file that fails ends the run.
    for (const std::string& path : lists)
        if (!list.readFile(path, error))
        {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
    if (!list.validate(error))
    {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }

    if (TTF_Init() != 0)
    {
        std::fprintf(stderr, "assetgen: cannot start SDL_ttf: %s\n", TTF_GetError());
        return 1;
    }
    // IMG_Init returns the formats it has ready, so both bits must be set; one alone is a failure.
    if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) != (IMG_INIT_PNG | IMG_INIT_JPG))
    {
        std::fprintf(stderr, "assetgen: cannot start SDL_image with PNG and JPEG: %s\n", IMG_GetError());
        TTF_Quit();
        return 1;
    }
    int rc = 0;
    {
        // The inner block destroys the generator before IMG_Quit and TTF_Quit below, so its
        // destructor runs while both libraries are still up.
        assetgen::Generator generator(out, font);
        // hardware_concurrency may return 0 when the count is unknown, which becomes 1 thread; 16
        // becomes 8.
        unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
        if (!generator.run(list, threads, error))
        {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            rc = 1;
        }
        else
        {
            size_t frames = 0;
            for (const auto& s : list.sheets())
                frames += s.frames.size();
            std::printf("assetgen: %zu pictures, %zu sheets (%zu frames), %zu sounds, %zu videos, %zu fonts: %d files "
                        "in %s\n",
                        list.pictures().size(), list.sheets().size(), frames, list.sounds().size(),
                        list.videos().size(), list.fonts().size(), generator.filesWritten(), out.c_str());
        }
    }
    // Reached after success and failure alike, so a failed run also shuts the libraries down
    // before returning 1.
    IMG_Quit();
    TTF_Quit();
    return rc;
}
