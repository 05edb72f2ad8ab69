// Fuzzes the settings file reader: any file a person left in the writable directory reads as some values or
// as empty, every getter answers, and what a flush writes reads back the same.
#include "FuzzSupport.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::logging::setOutputEnabled(false);
    engine::FileUtils::getInstance()->setWritablePath(fuzz::folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = fuzz::text(data, size);
    engine::KeyValueFile store("settings.json", false);
    fuzz::writeFile(store.filePath(), input);
    store.reload();
    // A few keys the program reads, and the key the input itself might use most: its first word.
    const std::string own = input.substr(0, std::min<size_t>(input.find('"', 2), 16));
    const std::string keys[] = {"FirstStart", "volume", "a", own};
    bool flags[4];
    int numbers[4];
    double reals[4];
    std::string texts[4];
    for (int i = 0; i < 4; ++i)
    {
        flags[i] = store.getBoolForKey(keys[i], true);
        numbers[i] = store.getIntegerForKey(keys[i], 7);
        reals[i] = store.getDoubleForKey(keys[i], 0.5);
        (void)store.getFloatForKey(keys[i], 0.5f);
        texts[i] = store.getStringForKey(keys[i], "none");
    }
    // A flush rewrites the file from what was read; reading it again gives the same values.
    store.setStringForKey("fuzz", input);
    fuzz::require(store.flush());
    engine::KeyValueFile again("settings.json", false);
    fuzz::require(again.getStringForKey("fuzz") == input);
    for (int i = 0; i < 4; ++i)
    {
        if (keys[i] == "fuzz")
            continue;
        fuzz::require(again.getBoolForKey(keys[i], true) == flags[i]);
        fuzz::require(again.getIntegerForKey(keys[i], 7) == numbers[i]);
        const double real = again.getDoubleForKey(keys[i], 0.5);
        fuzz::require(real == reals[i] || (real != real && reals[i] != reals[i]));
        fuzz::require(again.getStringForKey(keys[i], "none") == texts[i]);
    }
    return 0;
}
