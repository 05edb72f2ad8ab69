// The depth-capped, iterative parse of outside JSON.
#include "net/JsonText.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstdint>

namespace net
{

namespace
{
// Builds the document from the reader's events and ends the parse at the first array or object that
// would open one level too many; the reader then reports the text as not accepted.
class DepthLimit
{
public:
    DepthLimit(rapidjson::Document& doc, int maxDepth) : doc_(doc), maxDepth_(maxDepth) {}

    bool Null() { return doc_.Null(); }
    bool Bool(bool b) { return doc_.Bool(b); }
    bool Int(int i) { return doc_.Int(i); }
    bool Uint(unsigned u) { return doc_.Uint(u); }
    bool Int64(int64_t i) { return doc_.Int64(i); }
    bool Uint64(uint64_t u) { return doc_.Uint64(u); }
    bool Double(double d) { return doc_.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType length, bool copy) { return doc_.RawNumber(s, length, copy); }
    bool String(const char* s, rapidjson::SizeType length, bool copy) { return doc_.String(s, length, copy); }
    bool Key(const char* s, rapidjson::SizeType length, bool copy) { return doc_.Key(s, length, copy); }
    bool StartObject() { return ++depth_ <= maxDepth_ && doc_.StartObject(); }
    bool EndObject(rapidjson::SizeType members)
    {
        --depth_;
        return doc_.EndObject(members);
    }
    bool StartArray() { return ++depth_ <= maxDepth_ && doc_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements)
    {
        --depth_;
        return doc_.EndArray(elements);
    }

private:
    rapidjson::Document& doc_;
    int maxDepth_;
    int depth_ = 0;
};
} // namespace

bool parseJson(rapidjson::Document& doc, std::string_view text, int maxDepth)
{
    bool ok = false;
    auto generate = [&](rapidjson::Document& target)
    {
        DepthLimit handler(target, maxDepth);
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
        rapidjson::Reader reader;
        ok = !reader.Parse<rapidjson::kParseIterativeFlag>(in, handler).IsError();
        return ok;
    };
    doc.SetNull();
    doc.Populate(generate);
    if (!ok)
        doc.SetNull();
    return ok;
}

} // namespace net
