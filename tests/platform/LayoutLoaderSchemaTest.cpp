// Every committed layout against the format's JSON schema (a small validator of the part of JSON Schema the
// schema uses), and every committed layout through the loader without a fault.
#include "engine/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/TestEnvironment.h"
#include "ui/LayoutLoader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using rapidjson::Value;

// Validates against draft-07 keywords: type (a name or a list), enum, required, properties,
// additionalProperties (false), dependencies (lists of keys), items (one schema), minItems, maxItems,
// minimum, maximum, $ref to "#/definitions/NAME". Integers are numbers written without a fraction, as the loader reads
// them.
class SchemaValidator
{
public:
    // Keeps a reference and copies nothing, so the schema must outlive the validator.
    explicit SchemaValidator(const Value& schema) : root_(schema) {}

    // The faults found, each as "path: what".
    std::vector<std::string> validate(const Value& instance)
    {
        // Lets one validator serve several instances without carrying over earlier faults.
        faults_.clear();
        check(root_, instance, "");
        return faults_;
    }

private:
    // An unknown type name matches nothing, so a misspelt type in the schema shows up as "wrong
    // type" instead of passing.
    static bool isType(const Value& v, const std::string& type)
    {
        if (type == "object")
            return v.IsObject();
        if (type == "array")
            return v.IsArray();
        if (type == "string")
            return v.IsString();
        if (type == "boolean")
            return v.IsBool();
        if (type == "null")
            return v.IsNull();
        // RapidJSON keeps 1.5 and also 1.0 as doubles, so both fail here, while 1 passes. The
        // unsigned test adds the values above the signed 64-bit range.
        if (type == "integer")
            return v.IsInt64() || v.IsUint64();
        if (type == "number")
            return v.IsNumber();
        return false;
    }

    // Returns the schema itself when it has no "$ref", otherwise the definition it names. Keywords
    // written beside a "$ref" are thereby ignored, as in draft-07. A reference that cannot be
    // followed is recorded as a fault and gives null.
    const Value* resolve(const Value& schema)
    {
        auto ref = schema.FindMember("$ref");
        if (ref == schema.MemberEnd())
            return &schema;
        std::string target = ref->value.GetString();
        const std::string prefix = "#/definitions/";
        // rfind with position 0 tests whether the target starts with the prefix. Both HasMember
        // tests must come before the lookup below, since operator[] needs an existing key.
        if (target.rfind(prefix, 0) != 0 || !root_.HasMember("definitions") ||
            !root_["definitions"].HasMember(target.substr(prefix.size()).c_str()))
        {
            faults_.push_back("schema: cannot follow $ref " + target);
            return nullptr;
        }
        return &root_["definitions"][target.substr(prefix.size()).c_str()];
    }

    // The root has an empty path and is shown as "/"; a deeper fault reads like "/root/children/0:
    // wrong type".
    void fault(const std::string& path, const std::string& what)
    {
        faults_.push_back((path.empty() ? "/" : path) + ": " + what);
    }

    // Walks the instance and the schema together. Each nested call goes one member or item deeper
    // into the instance, so a definition that refers to itself, such as a node with child nodes,
    // ends where the instance ends.
    void check(const Value& schemaIn, const Value& v, const std::string& path)
    {
        const Value* found = resolve(schemaIn);
        if (!found)
            return;
        const Value& schema = *found;
        if (auto t = schema.FindMember("type"); t != schema.MemberEnd())
        {
            bool ok = false;
            if (t->value.IsString())
                ok = isType(v, t->value.GetString());
            else
                for (const Value& one : t->value.GetArray())
                    ok = ok || isType(v, one.GetString());
            if (!ok)
            {
                fault(path, "wrong type");
                // Nothing further is checked on a value of the wrong type, which keeps one mistake
                // from giving a row of follow-up faults. The later keywords report and carry on.
                return;
            }
        }
        if (auto e = schema.FindMember("enum"); e != schema.MemberEnd())
        {
            bool ok = false;
            // RapidJSON's == compares type and content, so the text "1" does not equal the number
            // 1.
            for (const Value& one : e->value.GetArray())
                ok = ok || one == v;
            if (!ok)
                fault(path, "not one of the allowed values");
        }
        // Both limits are inclusive: with a maximum of 255, the value 255 passes and 256 is a
        // fault.
        if (v.IsNumber())
        {
            if (auto m = schema.FindMember("minimum"); m != schema.MemberEnd() && v.GetDouble() < m->value.GetDouble())
                fault(path, "below the minimum");
            if (auto m = schema.FindMember("maximum"); m != schema.MemberEnd() && v.GetDouble() > m->value.GetDouble())
                fault(path, "above the maximum");
        }
        if (v.IsObject())
        {
            // Stays null when the schema lists no properties; then every key of the instance
            // counts as an extra one.
            const Value* properties = nullptr;
            if (auto p = schema.FindMember("properties"); p != schema.MemberEnd())
                properties = &p->value;
            if (auto r = schema.FindMember("required"); r != schema.MemberEnd())
            {
                for (const Value& key : r->value.GetArray())
                {
                    if (!v.HasMember(key.GetString()))
                        fault(path, std::string("missing \"") + key.GetString() + "\"");
                }
            }
            if (auto d = schema.FindMember("dependencies"); d != schema.MemberEnd())
            {
                for (auto dep = d->value.MemberBegin(); dep != d->value.MemberEnd(); ++dep)
                {
                    // A dependency binds only when its key is present: "overflow" can ask for
                    // "size" without making either of them required.
                    if (!v.HasMember(dep->name.GetString()))
                        continue;
                    for (const Value& key : dep->value.GetArray())
                    {
                        if (!v.HasMember(key.GetString()))
                            fault(path,
                                  std::string("\"") + dep->name.GetString() + "\" needs \"" + key.GetString() + "\"");
                    }
                }
            }
            auto extra = schema.FindMember("additionalProperties");
            // Only a literal false closes the object. A missing keyword, true or a schema leaves
            // it open, and IsBool has to come first because GetBool needs a boolean.
            bool closed = extra != schema.MemberEnd() && extra->value.IsBool() && !extra->value.GetBool();
            for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m)
            {
                std::string key = m->name.GetString();
                if (properties && properties->HasMember(key.c_str()))
                    check((*properties)[key.c_str()], m->value, path + "/" + key);
                else if (closed)
                    fault(path, "\"" + key + "\" is not allowed");
            }
        }
        if (v.IsArray())
        {
            if (auto m = schema.FindMember("minItems"); m != schema.MemberEnd() && v.Size() < m->value.GetUint())
                fault(path, "too few items");
            if (auto m = schema.FindMember("maxItems"); m != schema.MemberEnd() && v.Size() > m->value.GetUint())
                fault(path, "too many items");
            if (auto items = schema.FindMember("items"); items != schema.MemberEnd())
            {
                // The index becomes part of the path, so the second number of a position is
                // reported under ".../position/1".
                for (rapidjson::SizeType i = 0; i < v.Size(); ++i)
                    check(items->value, v[i], path + "/" + std::to_string(i));
            }
        }
    }

    const Value& root_;
    // Shared by all levels of the recursion, so one run collects every fault it meets.
    std::vector<std::string> faults_;
};

// A file that cannot be opened gives an empty string, which then fails as JSON in the callers
// instead of throwing here.
std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::filesystem::path kLayouts = std::filesystem::path(DARTS_SOURCE_DIR) / "Resources" / "layouts";

// The committed layout files, as names the loader takes ("online/X.csb").
std::vector<std::filesystem::path> layoutFiles()
{
    std::vector<std::filesystem::path> files;
    // The directory iterator throws on a folder that does not exist, so that case is answered with
    // an empty list first.
    if (!std::filesystem::is_directory(kLayouts))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kLayouts))
    {
        // The schema lies in the same folder with the same extension and is no layout itself.
        if (entry.is_regular_file() && entry.path().extension() == ".json" &&
            entry.path().filename() != "layout.schema.json")
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the order of the reports the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

class LayoutSchema : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string text = readFile(kLayouts / "layout.schema.json");
        schema.Parse(text.c_str());
        // A fatal failure in SetUp keeps the test body from running, so no layout is judged by a
        // broken schema.
        ASSERT_FALSE(schema.HasParseError()) << rapidjson::GetParseError_En(schema.GetParseError());
    }
    // Text that does not parse is returned as one more fault, so callers need only look at whether
    // the list is empty.
    std::vector<std::string> validate(const std::string& json)
    {
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        if (doc.HasParseError())
            return {"not JSON"};
        return SchemaValidator(schema).validate(doc);
    }
    rapidjson::Document schema;
};
} // namespace

TEST_F(LayoutSchema, EveryCommittedLayoutFollowsTheSchema)
{
    for (const auto& file : layoutFiles())
    {
        SCOPED_TRACE(file.string());
        // ADD_FAILURE does not stop the test, so one run lists every fault of every file.
        for (const std::string& fault : validate(readFile(file)))
            ADD_FAILURE() << fault;
    }
}

// The validator must catch what the loader refuses, or the test above proves nothing.
TEST_F(LayoutSchema, RejectsWhatTheFormatForbids)
{
    // Each row is meant to break one rule. Only the presence of a fault is checked, not which one,
    // so a row that breaks a second rule by accident would no longer prove the first.
    const std::vector<std::pair<const char*, const char*>> bad = {
        {"no root", R"({})"},
        {"unknown top key", R"({"root": {"type": "Node"}, "extra": 1})"},
        {"no type", R"({"root": {"name": "x"}})"},
        {"unknown type", R"({"root": {"type": "Widget"}})"},
        {"unknown key", R"({"root": {"type": "Node", "colour": [1, 2, 3]}})"},
        {"tag as text", R"({"root": {"type": "Node", "tag": "1"}})"},
        {"tag with a fraction", R"({"root": {"type": "Node", "tag": 1.5}})"},
        {"short pair", R"({"root": {"type": "Node", "position": [1]}})"},
        {"opacity too high", R"({"root": {"type": "Node", "opacity": 256}})"},
        {"negative size", R"({"root": {"type": "Node", "size": [1, -1]}})"},
        {"bad child", R"({"root": {"type": "Node", "children": [{"type": "Node", "visible": "yes"}]}})"},
        {"bad background", R"({"root": {"type": "Panel", "background": {"type": "gradient"}}})"},
        {"bad hAlign", R"({"root": {"type": "Text", "hAlign": "middle"}})"},
        {"bad vAlign", R"({"root": {"type": "Text", "size": [10, 10], "vAlign": "middle"}})"},
        {"bad overflow", R"({"root": {"type": "Text", "size": [10, 10], "overflow": "clip"}})"},
        {"overflow without a box", R"({"root": {"type": "Text", "overflow": "wrap"}})"},
        {"bad track",
         R"({"root": {"type": "Node"}, "timeline": {"tracks": [{"node": "a", "property": "size", "keys": []}]}})"},
        {"event without name", R"({"root": {"type": "Node"}, "timeline": {"events": [{"frame": 1, "node": "a"}]}})"},
    };
    for (const auto& [what, json] : bad)
        EXPECT_FALSE(validate(json).empty()) << what;
    // The counterpart to the rows above: with a "size" and allowed values the same keys pass, so
    // the refusals do not come from the keys themselves.
    EXPECT_TRUE(
        validate(R"({"root": {"type": "Text", "size": [10, 10], "overflow": "shrink", "vAlign": "center"}})").empty());
    // "scale" is given once as a number and once as a pair, and both forms must pass.
    EXPECT_TRUE(validate(R"({"root": {"type": "Node", "scale": 2, "children": [{"type": "Sprite", "scale": [1, 2]}]},
                           "timeline": {"duration": 3, "tracks": [{"node": "a", "property": "visible",
                           "keys": [{"frame": 0, "value": true}]}]}})")
                    .empty());
}

namespace
{
class CommittedLayouts : public darts_test::EngineTest
{
};
} // namespace

TEST_F(CommittedLayouts, EveryOneLoadsWithoutAFault)
{
    for (const auto& file : layoutFiles())
    {
        // Turns ".../layouts/online/X.json" into "online/X.csb", the form of name that callers
        // give the loader.
        std::string name = std::filesystem::relative(file, kLayouts).replace_extension(".csb").string();
        SCOPED_TRACE(name);
        // A new capture for each file, made before the load, so that a logged line belongs to the
        // file named in the trace.
        darts_test::LogCapture logs;
        // The returned node is not looked at: a faulty file gives a placeholder instead of null,
        // so the log is what tells the two apart.
        engine::ui::LayoutLoader::load(name);
        for (const std::string& line : logs.lines())
        {
            // Only the loader's own lines count; lines from elsewhere, such as those on missing
            // pictures, are left alone.
            if (line.rfind("LayoutLoader:", 0) == 0)
                ADD_FAILURE() << line;
        }
    }
}
