// Texts by key from a dictionary file of the test's own, the country from the host, the flag pictures.
#include "core/Language.h"
#include "core/MyUtility.h"
#include "engine/FileUtils.h"
#include "host/Host.h"
#include "host/JniHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// Points the resource lookup at a fresh directory holding only what a test writes, and back afterwards.
class LanguageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // The file lookup is shared by the whole test program, so its paths are kept to be put
        // back.
        savedPaths_ = files->getSearchPaths();
        std::string pattern = (std::filesystem::temp_directory_path() / "darts-res-XXXXXX").string();
        // mkdtemp replaces the X characters in place, which is why it gets the string's own
        // buffer. It returns null on failure.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // The ending slash matters, since file names are appended directly to this string.
        root_ = pattern + "/";
        std::filesystem::create_directories(root_ + "language");
        files->setResourceRoot(root_);
    }

    void TearDown() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (!savedPaths_.empty())
        {
            // The first saved path goes back as the root and the others follow in their old order,
            // because the order decides which file is found first.
            files->setResourceRoot(savedPaths_[0]);
            for (size_t i = 1; i < savedPaths_.size(); ++i)
                files->addSearchPath(savedPaths_[i]);
        }
        std::error_code ec;
        // With an error code a failed removal is ignored instead of throwing out of the teardown.
        std::filesystem::remove_all(root_, ec);
    }

    // Replaces the whole file. The stream closes on return, so the next lookup sees the complete
    // text.
    void writeDictionary(const std::string& body)
    {
        std::ofstream out(root_ + "language/zhs.plist", std::ios::binary | std::ios::trunc);
        out << body;
    }

    static std::string plist(const std::string& entries)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
               "<plist version=\"1.0\">\n<dict>\n" +
               entries + "</dict>\n</plist>\n";
    }

    std::string root_;
    std::vector<std::string> savedPaths_;
};
} // namespace

TEST_F(LanguageTest, TextsByKey)
{
    writeDictionary(plist("  <key>SETTING</key>\n  <string>设置</string>\n"
                          "  <!-- a comment between entries -->\n"
                          "  <key>Rethrow_msg</key><string>Throw again &amp; lose &lt;this&gt; turn?</string>\n"
                          "  <key>empty</key><string/>\n"
                          "  <key>number</key><integer>3</integer>\n"
                          "  <key>error_board</key><string>Board error</string>\n"));
    EXPECT_EQ(Language::getStringByKey("SETTING"), "设置");
    EXPECT_EQ(Language::getStringByKey("Rethrow_msg"), "Throw again & lose <this> turn?");
    EXPECT_EQ(Language::getStringByKey("empty"), "");
    // Only string values count as texts; the integer 3 reads as if the key were missing.
    EXPECT_EQ(Language::getStringByKey("number"), "");
    EXPECT_EQ(Language::getStringByKey("setting"), "") << "keys are case-sensitive";
    EXPECT_EQ(Language::getStringByKey("missing"), "");
    EXPECT_EQ(Language::getStringByKey(""), "");
    // A null key is allowed and gives the empty text.
    EXPECT_EQ(Language::getStringByKey(nullptr), "");

    // The board error text serves both of the board's error codes.
    EXPECT_EQ(MyUtility::getErrorMsg(72), "Board error");
    EXPECT_EQ(MyUtility::getErrorMsg(1000), "Board error");
    EXPECT_EQ(MyUtility::getErrorMsg(0), "");
}

TEST_F(LanguageTest, TheFileIsReadOnEveryCall)
{
    writeDictionary(plist("<key>yes</key><string>OK</string>\n"));
    EXPECT_EQ(Language::getStringByKey("yes"), "OK");
    // Same path, new content: an answer kept from the first read would still be "OK" below.
    writeDictionary(plist("<key>yes</key><string>Yes</string>\n"));
    EXPECT_EQ(Language::getStringByKey("yes"), "Yes");
}

TEST_F(LanguageTest, MissingOrBrokenDictionaryGivesEmptyTexts)
{
    // Nothing has been written yet, so the language directory is empty.
    EXPECT_EQ(Language::getStringByKey("yes"), "");
    writeDictionary("<plist><dict><key>yes</key><string>unterminated");
    // The key and the start of its text are there, but a file that breaks off gives nothing at
    // all.
    EXPECT_EQ(Language::getStringByKey("yes"), "");
    writeDictionary("not xml at all");
    EXPECT_EQ(Language::getStringByKey("yes"), "");
    writeDictionary(plist("<key>yes</key>"));
    EXPECT_EQ(Language::getStringByKey("yes"), "") << "a key without a value";
}

TEST(LanguageCountry, FromTheHost)
{
    host::Host& h = host::Host::instance();
    // These tests have no fixture, so the shared host is reset by hand at both ends.
    h.reset();
    h.setCountry("DE");
    EXPECT_EQ(Language::getCountry(), "DE");
    EXPECT_EQ(h.liveLocalRefs(), 0u) << "the lookup and the answer are released";

    h.setCountry("");
    // An empty country falls back to JP.
    EXPECT_EQ(Language::getCountry(), "JP");

    h.removeMethod(host::kActivityClass, "getCountry");
    // The country is set again so that the JP below comes from the missing method and not from the
    // empty country above.
    h.setCountry("DE");
    EXPECT_EQ(Language::getCountry(), "JP");
    h.reset();
}

TEST(LanguageCountry, FlagPictures)
{
    const char* known[] = {"JP", "CN", "TW", "HK", "AU", "US", "KP", "KR", "BR", "DE", "CA", "MO", "TR",
                           "SA", "FR", "IT", "IN", "MY", "ES", "SG", "CH", "GB", "RU", "PH", "TH"};
    for (const char* code : known)
    {
        std::string lower = code;
        // Plain arithmetic is enough because the codes above are all capitals: 'J' - 'A' + 'a' is
        // 'j'.
        for (char& c : lower)
            c = static_cast<char>(c - 'A' + 'a');
        EXPECT_EQ(Language::getCountryIcon(code), "Res/online/country/" + lower + ".png");
    }
    // Only the exact capital codes match. Other text, "../JP" included, gets the fixed picture and
    // does not become part of the path.
    for (const char* other : {"jp", "Jp", "XX", "", "JPN", "../JP"})
        EXPECT_EQ(Language::getCountryIcon(other), "Res/online/country/nocountry.png") << other;
}
