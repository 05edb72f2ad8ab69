// The settings store: typed round trip through the file, defaults, and survival of a corrupt file.
#include "engine/UserDefault.h"
#include "support/TestEnvironment.h"

#include <fstream>
#include <string>
#include <sys/stat.h>

using engine::KeyValueFile;
using engine::UserDefault;

// Writes settings, flushes them, reloads the store and reads them back, so that the values come
// from the file and not from memory. The stores are shared instances, so each test first creates a
// temporary directory and then works on the store's file. Damaged files are written by hand before
// a reload, and the reads must then give the caller's default, or false where none is passed.
TEST(UserDefault, RoundTripsEveryTypeThroughTheFile)
{
    darts_test::TempWritableDir dir;
    KeyValueFile* store = UserDefault::getInstance();
    store->setBoolForKey("Mute", true);
    store->setIntegerForKey("Count", -7);
    store->setFloatForKey("Volume", 40.0f);
    // The quote and the backslash need escaping in the file, and the last three bytes lie outside
    // ASCII; all must come back unchanged.
    store->setStringForKey("account", "a\"b\\c \xe5\x9b\x9e");
    ASSERT_TRUE(store->flush());

    store->reload();
    EXPECT_TRUE(store->getBoolForKey("Mute"));
    EXPECT_EQ(store->getIntegerForKey("Count"), -7);
    EXPECT_FLOAT_EQ(store->getFloatForKey("Volume", 100), 40.0f);
    EXPECT_EQ(store->getStringForKey("account"), "a\"b\\c \xe5\x9b\x9e");
    EXPECT_FLOAT_EQ(store->getFloatForKey("Missing", 100), 100.0f);
    EXPECT_FALSE(store->getBoolForKey("Missing"));
}

TEST(UserDefault, CorruptOrTruncatedFileGivesDefaultsAndIsRewrittenOnFlush)
{
    // In turn: cut off inside a value, not JSON at all, valid JSON whose top level is an array
    // instead of an object, and an empty file.
    for (const char* content : {"{\"Mute\": tr", "\x01\x02garbage", "[1,2,3]", ""})
    {
        darts_test::TempWritableDir dir;
        KeyValueFile* store = UserDefault::getInstance();
        {
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the reload reads the file.
            std::ofstream(store->filePath()) << content;
        }
        store->reload();
        EXPECT_FALSE(store->getBoolForKey("Mute")) << content;
        EXPECT_FLOAT_EQ(store->getFloatForKey("Volume", 100), 100.0f) << content;

        // A failed read must leave the store usable: the next flush replaces the bad file with one
        // that loads.
        store->setBoolForKey("AutoChange", true);
        ASSERT_TRUE(store->flush());
        store->reload();
        EXPECT_TRUE(store->getBoolForKey("AutoChange")) << content;
    }
}

// A file nested a million deep (open or closed) once took the program down at every start.
TEST(UserDefault, AFileNestedAMillionDeepReadsAsDefaultsOrItsOtherValues)
{
    darts_test::TempWritableDir dir;
    KeyValueFile* store = UserDefault::getInstance();
    const std::string deep(1000000, '[');
    const std::string closed(1000000, ']');
    for (const std::string& content :
         {"{\"Mute\": true, \"a\": " + deep, "{\"Mute\": true, \"a\": " + deep + closed + "}"})
    {
        std::ofstream(store->filePath(), std::ios::trunc) << content;
        store->reload();
        // The unclosed text fails as a whole, so Mute falls back to false. The closed one ends in
        // a brace and is valid, so Mute keeps its true.
        EXPECT_EQ(store->getBoolForKey("Mute"), content.back() == '}');
        // In both cases the result is the default 3: either the file was rejected or "a" holds an
        // array, which is no integer.
        EXPECT_EQ(store->getIntegerForKey("a", 3), 3);
    }
}

TEST(UserDefault, WrongTypedValueReadsAsDefault)
{
    darts_test::TempWritableDir dir;
    KeyValueFile* store = UserDefault::getInstance();
    {
        // The two mismatches differ: a string is not turned into a float, but the number 1 is
        // accepted as true.
        std::ofstream(store->filePath()) << R"({"Volume": "loud", "Mute": 1})";
    }
    store->reload();
    EXPECT_FLOAT_EQ(store->getFloatForKey("Volume", 100), 100.0f);
    EXPECT_TRUE(store->getBoolForKey("Mute"));
}

TEST(SecureStore, IsASeparateFileReadableOnlyByItsOwner)
{
    darts_test::TempWritableDir dir;
    engine::SecureStore::getInstance()->setStringForKey("password", "secret");
    ASSERT_TRUE(engine::SecureStore::getInstance()->flush());
    UserDefault::getInstance()->setStringForKey("account", "me@example.org");
    ASSERT_TRUE(UserDefault::getInstance()->flush());

    // The struct keyword is needed because stat also names the function; the empty braces zero the
    // fields.
    struct stat st
    {
    };
    ASSERT_EQ(::stat(engine::SecureStore::getInstance()->filePath().c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions; 0600 is read and write for the
    // owner and nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream settings(UserDefault::getInstance()->filePath());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    // Both stores have been flushed by now, so a password that had gone to the settings file would
    // be found here.
    EXPECT_EQ(text.find("secret"), std::string::npos);
}
