// The text dictionary: a plist dictionary of strings holding every key the screens look up, with the texts
// that the wheels, the option buttons and the help dialog map back to keys or files.
#include "engine/FileUtils.h"
#include "engine/Texture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

// The result of one parse, kept as data: problems are collected instead of asserted, because the
// parse runs once and several tests share it.
struct Dictionary
{
    std::map<std::string, std::string> texts;
    std::vector<std::string> problems;
};

// Read with pugixml on its own: every <key> of the top dict is followed by a <string>, each key once.
Dictionary readDictionary()
{
    Dictionary d;
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename("language/zhs.plist");
    // Returning early leaves texts empty, so the lookups in the other tests fail as well, while
    // problems holds the cause.
    if (path.empty())
    {
        d.problems.push_back("language/zhs.plist is not below the resource root");
        return d;
    }
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed)
    {
        d.problems.push_back(std::string("not XML: ") + parsed.description());
        return d;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    // No return is needed here: a null pugixml node has no children, so the loop below simply does
    // not run.
    if (!dict)
        d.problems.push_back("no <plist><dict>");
    // Walks the siblings in key and string pairs. The body moves node on to the string itself, and
    // the loop's step then goes past it.
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling())
    {
        if (node.type() != pugi::node_element)
            continue;
        if (std::string(node.name()) != "key")
        {
            d.problems.push_back(std::string("<") + node.name() + "> where a <key> belongs");
            continue;
        }
        pugi::xml_node value = node.next_sibling();
        while (value && value.type() != pugi::node_element)
            value = value.next_sibling();
        // On a missing string, node stays on the key, so the next element is judged afresh. With
        // key a, key b, string x, the fault is reported for a, and b is still stored with x.
        if (!value || std::string(value.name()) != "string")
        {
            d.problems.push_back(std::string("key ") + node.child_value() + " has no <string>");
            continue;
        }
        // emplace keeps the first text of a repeated key and returns false, which is how the
        // duplicate is noticed.
        if (!d.texts.emplace(node.child_value(), value.child_value()).second)
            d.problems.push_back(std::string("key ") + node.child_value() + " is there twice");
        // Without this jump the string just read would come up in the next pass and be reported as
        // standing where a key belongs.
        node = value;
    }
    return d;
}

// The function-local static parses the file on the first call; later callers get the same object,
// so a test must not expect a fresh read.
const Dictionary& dictionary()
{
    static const Dictionary d = readDictionary();
    return d;
}

// The lists whose texts a tap or a button title is mapped back to a key by: within one list the texts
// must differ and must not be empty, or the wrong entry would be chosen.
const std::map<std::string, std::vector<std::string>> kMappedLists = {
    {"main menu wheel", {"SETTING", "SELECT GAME", "MY PAGE"}},
    {"game menu wheel", {"PARTY GAME", "01 GAME", "CRICKET", "MATCH MODE", "PRACTICE"}},
    {"01 games wheel", {"1501", "301", "501", "701", "901", "1101"}},
    {"practice wheel", {"CRICKET COUNT UP", "COUNT UP"}},
    {"party wheel", {"RPG", "BOXING", "BEYOND TOP"}},
    {"cricket wheel", {"CUT THROAT", "STANDARD CRICKET"}},
    {"in rules", {"Open", "Double In"}},
    {"out rules", {"Open", "Double Out", "Master Out"}},
    {"bull rules", {"50/50", "25/50", "No Bull"}},
};

// The texts of these keys are file names of pictures, not words to display. Lookups match exactly,
// so the spelling here has to agree with the plist letter for letter.
const std::vector<std::string> kHelpKeys = {"gamehelp_01game",  "gamehelp_cricket",         "gamehelp_cutThroat",
                                            "gamehelp_countup", "gamehelp_cricket_countup", "gamehelp_halfit",
                                            "gamehelp_boxing",  "gamehelp_beyound_top",     "gamehelp_rgb"};

// These keys only need a text that is not empty. Two of them may share the same wording, so they
// stay out of kMappedLists.
const std::vector<std::string> kOtherKeys = {"Roundsetting",
                                             "Rethrow",
                                             "Restart",
                                             "Backmenu",
                                             "Playerchange",
                                             "Rules",
                                             "Connect",
                                             "Rethrow_msg",
                                             "Restart_msg",
                                             "Backmenu_msg",
                                             "Playerchange_msg",
                                             "yes",
                                             "no",
                                             "error_board",
                                             "first_strike",
                                             "deleteguest",
                                             "Login",
                                             "Register",
                                             "online_title1",
                                             "online_title2",
                                             "Server_connection",
                                             "Connect_fail",
                                             "Logining",
                                             "Error_login",
                                             "pls_enter_account",
                                             "pls_enter_password",
                                             "text_not_carried",
                                             "account_empty",
                                             "password_empty",
                                             "repassword_empty",
                                             "account_repeat",
                                             "vexloid_repeat",
                                             "reg_success",
                                             "online_start_error",
                                             "invite_fail",
                                             "online_logined",
                                             "wait_invite",
                                             "invite_reject",
                                             "loading"};

} // namespace

TEST(Dictionary, IsAPlistDictionaryOfStringsWithEachKeyOnce)
{
    EXPECT_TRUE(dictionary().problems.empty()) << ::testing::PrintToString(dictionary().problems);
    // A file with an empty top dict would produce no problems, so the first check alone would
    // accept it.
    EXPECT_FALSE(dictionary().texts.empty());
}

TEST(Dictionary, HoldsEveryKeyTheScreensLookUpWithAText)
{
    // Gathers the three sources into one list. A key can occur twice, as "Open" does for the in
    // and the out rules, which merely repeats the lookup.
    std::vector<std::string> keys = kOtherKeys;
    keys.insert(keys.end(), kHelpKeys.begin(), kHelpKeys.end());
    for (const auto& [list, listKeys] : kMappedLists)
        keys.insert(keys.end(), listKeys.begin(), listKeys.end());
    for (const std::string& key : keys)
    {
        auto it = dictionary().texts.find(key);
        // Has to be an ASSERT because the iterator is dereferenced on the next line. The test
        // therefore stops at the first missing key and does not list the rest.
        ASSERT_NE(it, dictionary().texts.end()) << "missing key " << key;
        EXPECT_FALSE(it->second.empty()) << "empty text for " << key;
    }
}

TEST(Dictionary, TextsWithinOneWheelOrOptionListDiffer)
{
    for (const auto& [list, keys] : kMappedLists)
    {
        // A new set for each list: the same text may appear in different lists, such as "Open" in
        // both rule lists, but not twice within one.
        std::set<std::string> texts;
        for (const std::string& key : keys)
        {
            auto it = dictionary().texts.find(key);
            ASSERT_NE(it, dictionary().texts.end()) << key;
            // insert reports false when an earlier key of this list already has the text, and a
            // tap on that text could then not be traced to one key.
            EXPECT_TRUE(texts.insert(it->second).second)
                << list << ": the text \"" << it->second << "\" of " << key << " is used twice";
        }
    }
}

TEST(Dictionary, HelpTextsNameHelpPicturesThatExist)
{
    for (const std::string& key : kHelpKeys)
    {
        auto it = dictionary().texts.find(key);
        ASSERT_NE(it, dictionary().texts.end()) << key;
        std::string full = engine::FileUtils::getInstance()->fullPathForFilename(it->second);
        // An empty path means that the file was not found. Stopping here keeps readImageSize from
        // being called without a file.
        ASSERT_FALSE(full.empty()) << key << " names " << it->second << ", which is not among the assets";
        int w = 0, h = 0;
        // Only the success of reading the size matters; w and h are needed as outputs and are not
        // checked.
        EXPECT_TRUE(engine::readImageSize(full, w, h)) << it->second << " is not a picture";
    }
}
