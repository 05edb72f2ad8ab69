// Every picture a layout names exists among the assets, so no screen shows a placeholder.
#include "engine/FileUtils.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The ending is compared exactly, so "A.PNG" is not taken for a picture. The name must also be
// longer than the ending: ".png" alone does not count.
bool isPicture(const std::string& s)
{
    auto ends = [&](const char* suffix)
    {
        std::string x(suffix);
        return s.size() > x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
    };
    return ends(".png") || ends(".jpg");
}

// Walks the whole JSON tree and gathers picture names by their ending, whatever key they stand
// under. Keys themselves are not looked at, and a name used twice is gathered twice.
void collect(const rapidjson::Value& v, std::vector<std::string>& out)
{
    if (v.IsString() && isPicture(v.GetString()))
        out.emplace_back(v.GetString());
    else if (v.IsObject())
    {
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it)
            collect(it->value, out);
    }
    else if (v.IsArray())
    {
        for (const auto& e : v.GetArray())
            collect(e, out);
    }
}
} // namespace

TEST(LayoutPictures, EveryPictureALayoutNamesExists)
{
    std::string dir = std::string(DARTS_SOURCE_DIR) + "/Resources/layouts";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    {
        // The schema describes the format and is no layout, so it is neither searched nor counted.
        if (entry.path().extension() != ".json" || entry.path().filename() == "layout.schema.json")
            continue;
        ++files;
        std::ifstream in(entry.path());
        std::stringstream ss;
        ss << in.rdbuf();
        rapidjson::Document doc;
        doc.Parse(ss.str().c_str());
        // Collecting from a document that failed to parse would prove nothing, so the test stops
        // here.
        ASSERT_FALSE(doc.HasParseError()) << entry.path();
        std::vector<std::string> pictures;
        collect(doc, pictures);
        for (const std::string& p : pictures)
        {
            // Names are looked up at the resource root and below "Res", as the program does.
            bool found = engine::FileUtils::getInstance()->isFileExist(p) ||
                         engine::FileUtils::getInstance()->isFileExist("Res/" + p);
            EXPECT_TRUE(found) << entry.path().filename() << " names the missing picture " << p;
        }
    }
    // Without a lower bound, a wrong or empty folder would run the loop zero times and pass. At
    // least 21 layouts must have been read.
    EXPECT_GT(files, 20);
}
