// The stand-in picture server's protocol without sockets: query decoding, uploads, control lines and the
// forced answers.
#include "PictureServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace
{

using standin::PictureAnswer;
using standin::PictureServer;

// Calls the picture server's two entry points directly: `handle` takes a request's method, target,
// content type and body and returns the answer, and `control` takes one text line and returns "ok"
// or "error" with details. Both work on the same server object, so pictures, the upload counter
// and forced answers carry over from one call to the next, and the order of the calls within a
// test matters. The boundary here has to match the one `form` writes.
const std::string kType = "multipart/form-data; boundary=XyZ";

std::string form(const std::string& field, const std::string& bytes)
{
    return "\r\n--XyZ\r\nContent-Disposition: form-data; name=\"" + field +
           "\"; filename=\"test.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n" + bytes + "\r\n--XyZ--\r\n";
}

TEST(PictureServerTest, PathsQueriesAndUploads)
{
    PictureServer server;
    EXPECT_EQ(server.handle("GET", "/icon?id=none.jpg", "", "").body, "false");
    // "%zz" is no valid escape, so the request is bad (400), whereas a well-formed but unknown id
    // above gets the body "false".
    EXPECT_EQ(server.handle("GET", "/icon?id=%zz", "", "").status, 400);
    EXPECT_EQ(server.handle("GET", "/nothing", "", "").status, 404);
    EXPECT_EQ(server.handle("POST", "/icon?id=x", "", "").status, 404);

    // The stored part comes back under the name the answer gives, with a query of encoded values.
    PictureAnswer up = server.handle("POST", "/upload?account=a%26b%40c&password=p%26w%3D", kType,
                                     form("logo", std::string("pic\0ture", 8)));
    EXPECT_EQ(up.body, "{\"code\":0,\"result\":{\"filename\":\"upload_1.jpg\"}}");
    // The length 8 is given because the picture holds a zero byte; without it the string would end
    // after "pic".
    EXPECT_EQ(server.handle("GET", "/icon?id=upload_1.jpg", "", "").body, std::string("pic\0ture", 8));
    // The bytes before the first boundary are skipped. The name ends in .png although the part
    // says test.jpg and image/jpeg, so the ending follows the bytes sent.
    EXPECT_EQ(server.handle("POST", "/upload?account=a&password=b", kType, "\x89PNG" + form("logo", "\x89PNG")).body,
              "{\"code\":0,\"result\":{\"filename\":\"upload_2.png\"}}");

    const std::pair<std::string, std::string> noPart[] = {
        {kType, form("other", "x")}, {kType, ""}, {"text/plain", form("logo", "x")}, {kType, "--XyZ\r\nbroken"}};
    for (const auto& [type, body] : noPart)
        EXPECT_EQ(server.handle("POST", "/upload?account=a&password=b", type, body).body, "{\"code\":1,\"result\":{}}")
            << body;
    // Refused uploads are kept as well: this is the type and, in hex, the body of the last
    // `noPart` case, so that case has to stay last.
    EXPECT_EQ(server.control("last-upload"), "ok " + kType + "\n" + "2d2d58795a0d0a62726f6b656e");
}

TEST(PictureServerTest, ControlLines)
{
    PictureServer server;
    std::string file = testing::TempDir() + "picture-server-test.bin";
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the control line reads it.
    std::ofstream(file, std::ios::binary) << "bytes";
    EXPECT_EQ(server.control("last-upload"), "error no upload yet");
    EXPECT_EQ(server.control("picture a%2Fb " + file), "ok 5");
    EXPECT_EQ(server.handle("GET", "/icon?id=a%2Fb", "", "").body, "bytes");
    // `rfind` with position 0 can match only at the start, so 0 means that the answer begins with
    // "error".
    EXPECT_EQ(server.control("picture x /no/such/file").rfind("error", 0), 0u);

    // Forced answers queue up, and an icon request uses up one in the order given: 503, delay,
    // raw, never.
    ASSERT_EQ(server.control("next icon status 503"), "ok");
    ASSERT_EQ(server.control("next icon delay 0.5"), "ok");
    // The control line carries the escapes as text, and the server turns them into a carriage
    // return, a line feed and one backslash.
    ASSERT_EQ(server.control("next icon raw a\\r\\nb\\\\"), "ok");
    ASSERT_EQ(server.control("next icon never"), "ok");
    EXPECT_EQ(server.handle("GET", "/icon?id=a%2Fb", "", "").status, 503);
    PictureAnswer late = server.handle("GET", "/icon?id=a%2Fb", "", "");
    EXPECT_EQ(late.delay, 0.5);
    EXPECT_EQ(late.body, "bytes");
    PictureAnswer raw = server.handle("GET", "/icon?id=a%2Fb", "", "");
    EXPECT_TRUE(raw.raw);
    EXPECT_EQ(raw.body, "a\r\nb\\");
    EXPECT_TRUE(server.handle("GET", "/icon?id=a%2Fb", "", "").never);
    EXPECT_EQ(server.handle("GET", "/icon?id=a%2Fb", "", "").body, "bytes") << "the hooks are used up";

    const char* bad[] = {"",
                         "next",
                         "next icon",
                         "next avatar never",
                         "next icon status 42",
                         "next icon delay -1",
                         "next icon never now",
                         "picture onlyname",
                         "reset now",
                         "last-upload x",
                         "fly"};
    for (const char* line : bad)
        EXPECT_EQ(server.control(line).rfind("error", 0), 0u) << line;

    ASSERT_EQ(server.control("next upload never"), "ok");
    EXPECT_EQ(server.control("reset"), "ok");
    // Reset drops the stored pictures too, so the id that gave "bytes" is unknown again.
    EXPECT_EQ(server.handle("GET", "/icon?id=a%2Fb", "", "").body, "false");
    EXPECT_FALSE(server.handle("POST", "/upload", kType, form("logo", "x")).never) << "reset forgets the hooks";
    std::remove(file.c_str());
}

} // namespace
