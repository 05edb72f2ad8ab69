// User pictures against the stand-in picture server over loopback, with the answers held until a test
// delivers them: downloads, the shared queue, the display size, uploads and hostile picture names.
#include "core/UserPictures.h"
#include "driver/Driver.h"
#include "driver/NetCommands.h"
#include "driver/ServerCommands.h"
#include "engine/FileUtils.h"
#include "engine/ImageInfo.h"
#include "engine/Texture.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/HttpClient.h"
#include "online/client/ImageDownloader.h"
#include "online/client/ImageUploader.h"
#include "online/client/ImageUtils.h"
#include "online/client/NetSprite.h"
#include "online/client/PictureAddress.h"
#include "support/EngineFixture.h"
#include "support/HeldHttp.h"
#include "support/PictureFiles.h"
#include "support/StandinPictureServer.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace
{

namespace fs = std::filesystem;
using darts_test::StandinPictureServer;
using engine::RefPtr;

// Path the tests compare against through shown(); a sprite whose texture has this path is still
// drawing its default picture.
const char* kDefault = "Res/online/uesr.jpg";

// Binary mode keeps the bytes as stored, so results can be compared byte for byte. A file that
// cannot be opened gives an empty string rather than an error.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Truncates, so writing the same path again replaces the old content; serve() relies on that. The
// folder must already exist, because an ofstream does not create one.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Two lowercase digits per byte, high half first: 0x2F gives c >> 4 = 2 and c & 15 = 15, so "2f".
// Reading the bytes as unsigned char keeps those at 0x80 and above from becoming negative indexes
// into digits.
std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes)
    {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// A PNG header of the given size followed by a few bytes that tell pictures apart.
std::string png(int width, int height, const std::string& mark)
{
    return darts_test::pngHeader(static_cast<unsigned long>(width), static_cast<unsigned long>(height)) + mark;
}

class UserPicturesTest : public darts_test::EngineTest
{
protected:
    // Created once for the suite rather than per test; SetUp checks that it really started, since
    // a constructor cannot report that through an ASSERT.
    static void SetUpTestSuite() { server_ = new StandinPictureServer(); }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override
    {
        // The base fixture comes up first and goes down last, so the engine is there while this
        // class sets up and cleans up.
        EngineTest::SetUp();
        // A failed ASSERT here skips the test body, so a server that did not start is reported
        // with its own error and not as a failed download.
        ASSERT_TRUE(server_->ok()) << server_->startError();
        ASSERT_EQ(server_->control("reset"), "ok");
        dir_ = std::make_unique<darts_test::TempWritableDir>();
        // Held before a test can send anything. Answers then wait in the queue until deliver()
        // takes them, which lets a test look at the state between request and answer and choose
        // the order of arrival.
        net::EventQueue::instance().setHeld(true);
        // PictureAddress builds its addresses on this endpoint, so it must be set before a test
        // asks for a download or upload address.
        net::Endpoints::setPictureServer(server_->url());
    }

    void TearDown() override
    {
        // Some tests end with a request still open, for example the last one for "gone.png".
        // Draining comes before the rest so that such an answer cannot turn up in the next test.
        darts_test::drainHttp();
        // The client is a singleton, and the download outcomes test shortens its time-out to 300
        // ms; without this line later tests would inherit that.
        net::HttpClient::getInstance()->setTimeout(net::HttpClient::kDefaultTimeout);
        // Emptied while the queue is still held, so leftover events are dropped before normal
        // delivery resumes.
        net::EventQueue::instance().clear();
        net::EventQueue::instance().setHeld(false);
        net::Endpoints::setPictureServer("");
        dir_.reset();
        EngineTest::TearDown();
    }

    // Stores a picture on the stand-in server under `name` (escaped for the control line).
    void serve(const std::string& name, const std::string& bytes)
    {
        // The bytes reach the server through a file named on the control line. It lies in the
        // writable folder, beside "pictures/", which is why the file-name test expects to find
        // "served.bin" there.
        std::string file = dir_->path() + "served.bin";
        writeFile(file, bytes);
        std::string escaped;
        for (unsigned char c : name)
        {
            // Room for "%", two hex digits and the closing zero.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            // Control lines separate their words by spaces, so a name has to stay one word. "a
            // b.png" becomes "a%20b.png", and the two UTF-8 bytes of "ü" become "%C3%BC".
            escaped +=
                std::isalnum(c) || c == '.' || c == '_' || c == '-' ? std::string(1, static_cast<char>(c)) : code;
        }
        // The answer repeats the number of bytes, which confirms that the server got the whole
        // file. An ASSERT in a helper leaves just the helper: the test is marked failed but
        // carries on.
        ASSERT_EQ(server_->control("picture " + escaped + " " + file), "ok " + std::to_string(bytes.size()));
    }

    // Delivers the held answer of the request tagged `tag`; false when none came.
    static bool deliver(const std::string& tag, int millis = 5000) { return darts_test::deliverHttp(tag, millis); }

    // A request counts as pending until its answer has been delivered, even if the answer has
    // already arrived and is held. Tests read this before deliver() to learn how many requests
    // were really sent.
    static size_t requests() { return net::HttpClient::getInstance()->pendingCount(); }

    // The returned RefPtr keeps the sprite alive while its answer is held. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    static RefPtr<NetSprite> sprite()
    {
        NetSprite* s = NetSprite::create(kDefault);
        EXPECT_NE(s, nullptr);
        return RefPtr<NetSprite>(s);
    }

    // Looks at the texture actually set on the sprite, independently of what isShowingDefault()
    // claims; a sprite without a texture gives an empty path.
    static std::string shown(NetSprite* s) { return s->getTexture() ? s->getTexture()->getPath() : ""; }

    // Ends in a slash, so tests append the file name directly.
    std::string pictures() const { return dir_->path() + "pictures/"; }

    // Every file of the pictures folder, hidden ones included.
    std::vector<std::string> folder() const
    {
        // The folder may not exist, for instance after a failed download. The error code turns
        // that into an empty list where the plain iterator would throw. The order of entries is
        // unspecified, so callers compare with an empty list or a single name.
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(pictures(), ec))
            names.push_back(entry.path().filename().string());
        return names;
    }

    static StandinPictureServer* server_;
    std::unique_ptr<darts_test::TempWritableDir> dir_;
};

StandinPictureServer* UserPicturesTest::server_ = nullptr;

// Runs one download per case and checks the sprite, the pending names, the folder and the log
// together, since a failure has to leave all of them as if no picture had come.
TEST_F(UserPicturesTest, OneSpritesDownloadOutcomes)
{
    const std::string picture = png(200, 50, "picture bytes \0\1\2 end");
    struct Case
    {
        const char* what;
        bool stored;         // the server holds the picture
        const char* forced;  // a `next icon ...` line, or none
        bool shown;          // the picture is written and shown
        const char* logLine; // a line the failure leaves in the log
    };
    // The forced lines carry their line ends as the written characters \r\n, which keeps a whole
    // HTTP answer on one control line. In the last case the header promises 1000 bytes and far
    // fewer follow.
    const Case cases[] = {
        {"200 with a PNG", true, nullptr, true, ""},
        {"200 false: no such picture", false, nullptr, false, ""},
        {"404", true, "next icon status 404", false, "server return 404"},
        {"a redirect is not followed", true,
         "next icon raw HTTP/1.1 302 Found\\r\\nLocation: /icon?id=x.png\\r\\nContent-Length: 0\\r\\n\\r\\n", false,
         "server return 302"},
        {"no answer until the time-out", true, "next icon never", false, "server return -1"},
        {"200 with an HTML page", true,
         "next icon raw HTTP/1.1 200 OK\\r\\nContent-Type: text/html\\r\\nContent-Length: 13\\r\\n\\r\\n<html></html>",
         false, "not a PNG or JPEG"},
        {"a body cut short", true,
         "next icon raw HTTP/1.1 200 OK\\r\\nContent-Length: 1000\\r\\n\\r\\n\\x89PNG only a little", false,
         "server return 200"},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(server_->control("reset"), "ok");
        // Makes the "never" case end after 300 ms, well inside the 5000 ms deliver() waits. The
        // time-out itself then arrives as an answer, logged with status -1.
        net::HttpClient::getInstance()->setTimeout(std::chrono::milliseconds(300));
        // A new name per case, "user1.png", "user2.png" and so on, so that no case can be met by
        // something an earlier one left under the same name.
        std::string name = "user" + std::to_string(++n) + ".png";
        if (c.stored)
            serve(name, picture);
        if (c.forced)
        {
            // Set after the picture is stored and before the sprite asks, because the forced
            // answer applies to the next icon request.
            ASSERT_EQ(server_->control(c.forced), "ok");
        }
        // A capture of its own per case, started before the request, so a log line from an earlier
        // case cannot satisfy this one.
        darts_test::LogCapture log;
        RefPtr<NetSprite> s = sprite();
        s->setFullImageUrl(PictureAddress::download(name), name);
        EXPECT_TRUE(s->isShowingDefault());
        // The name stays in the shared queue while the answer is held and leaves it on delivery,
        // after a failure as well; otherwise a later request for the same name would be taken as
        // already under way.
        EXPECT_EQ(ImageUtils::getInstance()->pendingNames(), std::vector<std::string>{name});
        ASSERT_TRUE(deliver(name));
        EXPECT_TRUE(ImageUtils::getInstance()->pendingNames().empty());
        EXPECT_EQ(!s->isShowingDefault(), c.shown);
        if (c.shown)
        {
            EXPECT_EQ(readFile(pictures() + name), picture) << "written byte for byte";
            EXPECT_EQ(shown(s.get()), pictures() + name);
            EXPECT_EQ(folder(), std::vector<std::string>{name}) << "no temporary file is left";
        }
        else
        {
            EXPECT_EQ(shown(s.get()), kDefault);
            EXPECT_TRUE(folder().empty()) << "a failed download leaves no file that would count as the picture";
            // An empty log line means that the case makes no claim about the log.
            if (*c.logLine)
            {
                EXPECT_TRUE(log.containsSubstring(c.logLine));
            }
        }
        // Clears the way for the next case, whose folder() check expects its own file or nothing.
        fs::remove_all(pictures());
    }
}

TEST_F(UserPicturesTest, BodiesOverTheLimitAreRefused)
{
    // The filler alone is one byte over kMaxBody, so the body is too long even before the PNG
    // header is counted. The picture is just 64 x 64, which leaves the length as the reason for
    // the refusal.
    std::string big = png(64, 64, std::string(net::HttpClient::kMaxBody + 1, 'x'));
    serve("big.png", big);
    RefPtr<NetSprite> s = sprite();
    s->setFullImageUrl(PictureAddress::download("big.png"), "big.png");
    // Waits longer than usual, as far more bytes have to cross the connection.
    ASSERT_TRUE(deliver("big.png", 20000));
    EXPECT_TRUE(s->isShowingDefault());
    EXPECT_TRUE(folder().empty());
}

TEST_F(UserPicturesTest, TwoSpritesOfOneNameMakeOneRequestAndBothShowIt)
{
    serve("shared.png", png(80, 80, "shared"));
    RefPtr<NetSprite> a = sprite(), b = sprite();
    a->setFullImageUrl(PictureAddress::download("shared.png"), "shared.png");
    b->setFullImageUrl(PictureAddress::download("shared.png"), "shared.png");
    // The second sprite joins the download already under way for that name instead of starting
    // another.
    EXPECT_EQ(requests(), 1u);
    ASSERT_TRUE(deliver("shared.png"));
    EXPECT_EQ(shown(a.get()), pictures() + "shared.png");
    EXPECT_EQ(shown(b.get()), pictures() + "shared.png");
    // Waits another 100 ms to show that no second answer follows; the pending count above was
    // taken before the first one arrived.
    EXPECT_FALSE(net::EventQueue::instance().waitForEvent(net::HttpClient::kChannel, std::chrono::milliseconds(100)));
}

TEST_F(UserPicturesTest, ALaterNameWinsOverOneStillComing)
{
    serve("a.png", png(10, 10, "A"));
    serve("b.png", png(20, 20, "B"));
    RefPtr<NetSprite> s = sprite();
    s->setFullImageUrl(PictureAddress::download("a.png"), "a.png");
    s->setFullImageUrl(PictureAddress::download("b.png"), "b.png");
    // Asking for B does not cancel A: both requests stay open, so A's answer still arrives and the
    // sprite itself has to turn it down.
    EXPECT_EQ(requests(), 2u);
    // Delivered in the order asked, so A comes while B is still the wanted name. The sprite must
    // keep its default picture rather than show A for a moment.
    ASSERT_TRUE(deliver("a.png"));
    EXPECT_TRUE(s->isShowingDefault()) << "A arrived after B was asked for";
    EXPECT_EQ(shown(s.get()), kDefault);
    ASSERT_TRUE(deliver("b.png"));
    EXPECT_EQ(shown(s.get()), pictures() + "b.png");

    // A picture found on disk also becomes the wanted one, so an older download cannot replace it.
    RefPtr<NetSprite> t = sprite();
    t->setFullImageUrl(PictureAddress::download("c.png"), "c.png");
    // The delivery above already wrote "b.png" to disk, so the sprite shows it at once, while the
    // request for "c.png" is still open.
    t->setFullImageUrl(PictureAddress::download("b.png"), "b.png");
    EXPECT_EQ(shown(t.get()), pictures() + "b.png");
    ASSERT_TRUE(deliver("c.png"));
    EXPECT_EQ(shown(t.get()), pictures() + "b.png");
}

TEST_F(UserPicturesTest, APictureOnDiskIsShownWithoutARequest)
{
    // No download has run in this test, so the folder must be made by hand before a file can be
    // written into it.
    fs::create_directories(pictures());
    writeFile(pictures() + "here.png", png(30, 40, "here"));
    RefPtr<NetSprite> s = sprite();
    s->setFullImageUrl(PictureAddress::download("here.png"), "here.png");
    // The picture is shown inside the call to setFullImageUrl; nothing is delivered in this test.
    EXPECT_EQ(requests(), 0u);
    EXPECT_FALSE(s->isShowingDefault());
    EXPECT_EQ(shown(s.get()), pictures() + "here.png");
}

TEST_F(UserPicturesTest, AfterAFailureTheSameSpriteAsksNothingAndANewOneAsks)
{
    RefPtr<NetSprite> s = sprite();
    s->setFullImageUrl(PictureAddress::download("gone.png"), "gone.png");
    // "gone.png" was never stored on the server, so the answer is a failure.
    ASSERT_TRUE(deliver("gone.png"));
    EXPECT_TRUE(s->isShowingDefault());
    // The sprite remembers the name it last asked for, so repeating the call after a failure does
    // not send a new request. That memory belongs to the sprite: the new one below does ask.
    s->setFullImageUrl(PictureAddress::download("gone.png"), "gone.png");
    EXPECT_EQ(requests(), 0u);
    RefPtr<NetSprite> t = sprite();
    t->setFullImageUrl(PictureAddress::download("gone.png"), "gone.png");
    EXPECT_EQ(requests(), 1u);
}

// The scale is the display size divided by the picture's pixels, worked out separately for width
// and height, so the proportions of a picture are not kept.
TEST_F(UserPicturesTest, TheDisplaySizeStretchesEveryPictureShown)
{
    fs::create_directories(pictures());
    writeFile(pictures() + "wide.png", png(200, 50, "wide"));
    RefPtr<NetSprite> free = sprite();
    free->setFullImageUrl(PictureAddress::download("wide.png"), "wide.png");
    EXPECT_FLOAT_EQ(free->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(free->getScaleY(), 1.0f);
    EXPECT_EQ(free->getContentSize(), engine::Size(200, 50)) << "no display size keeps the picture's own";

    RefPtr<NetSprite> sized = sprite();
    sized->setImageContentSize(engine::Size(100, 100));
    // The expected scale is computed from the default picture's real width, so the test does not
    // depend on the dimensions of that file.
    engine::Texture2D* def = engine::TextureCache::getInstance()->addImage(kDefault);
    EXPECT_FLOAT_EQ(sized->getScaleX(), 100.0f / static_cast<float>(def->getPixelsWide()));
    sized->setFullImageUrl(PictureAddress::download("wide.png"), "wide.png");
    // The picture is 200 x 50 and the display size 100 x 100: 100 / 200 = 0.5 across and 100 / 50
    // = 2 down.
    EXPECT_FLOAT_EQ(sized->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(sized->getScaleY(), 2.0f);
    // Going back to the default picture has to work out the scale again; keeping 0.5 from the wide
    // picture would draw the default at another width than before.
    sized->resumeDefaultImage();
    EXPECT_FLOAT_EQ(sized->getScaleX(), 100.0f / static_cast<float>(def->getPixelsWide()));
}

TEST_F(UserPicturesTest, AnUnreadableDefaultPictureGivesNoSprite)
{
    // create() gives null instead of a sprite without a picture, so its callers have to check the
    // result.
    EXPECT_EQ(NetSprite::create("Res/online/no-such-picture.jpg"), nullptr);
    EXPECT_EQ(NetSprite::create(""), nullptr);
}

// Notes each report as "ok " or "failed " plus the name it was given. On success that is the name
// the server chose, on failure the local name passed to the uploader, so the text shows which of
// the two arrived.
struct Receiver final : ImageUploaderDelegate
{
    Receiver() = default;
    ~Receiver() = default;
    void uploaderImageDone(bool ok, const char* fileName, ImageUploader*) override
    {
        reports.push_back(std::string(ok ? "ok " : "failed ") + fileName);
    }
    std::vector<std::string> reports;
};

TEST_F(UserPicturesTest, TheUploadBodyAndHeaderAreExact)
{
    // Each delimiter is "--" plus the boundary of the header, which itself starts with four
    // dashes, hence six here; the closing one adds "--" at the end. The file name in the part is
    // fixed, whatever the uploaded file is called.
    const std::string head = "\r\n------WebKitFormBoundary7MA4YWxkTrZu0gW\r\n"
                             "Content-Disposition: form-data; name=\"logo\"; filename=\"test.jpg\"\r\n"
                             "Content-Type: image/jpeg\r\n\r\n";
    const std::string tail = "\r\n------WebKitFormBoundary7MA4YWxkTrZu0gW--\r\n";
    // Pins the expected texts themselves: 137 + 45 = 182 bytes surround the picture, the figure
    // used for the total below.
    ASSERT_EQ(head.size(), 137u);
    ASSERT_EQ(tail.size(), 45u);
    // 1000 bytes run through all 256 values more than three times, including zero, CR and LF, so a
    // body cut at a zero or changed at a line end would be noticed.
    std::string thousand;
    for (int i = 0; i < 1000; ++i)
        thousand += static_cast<char>(i % 256);
    writeFile(dir_->path() + "empty.jpg", "");
    writeFile(dir_->path() + "thousand.jpg", thousand);
    // "missing.jpg" is deliberately not written. Its upload still goes out, with the same 182
    // bytes as the empty file, and is reported by the server's answer.
    const std::pair<std::string, std::string> files[] = {
        {"empty.jpg", ""}, {"thousand.jpg", thousand}, {"missing.jpg", ""}};
    for (const auto& [file, bytes] : files)
    {
        SCOPED_TRACE(file);
        Receiver r;
        ASSERT_NE(ImageUploader::createWithUrlAndName(PictureAddress::upload("ann@x", "pw").c_str(),
                                                      (dir_->path() + file).c_str(), "user.jpg", &r),
                  nullptr);
        ASSERT_TRUE(deliver(ImageUploader::kTag));
        // The server repeats the content type and then the body in hex, so arbitrary bytes can
        // travel in a text answer.
        std::string last = server_->control("last-upload");
        EXPECT_EQ(last, "ok multipart/form-data; boundary=----WebKitFormBoundary7MA4YWxkTrZu0gW\n" +
                            hex(head + bytes + tail));
        // For example, the thousand bytes make a body of 1000 + 182 = 1182.
        EXPECT_EQ((head + bytes + tail).size(), bytes.size() + 182);
        EXPECT_EQ(ImageUploader::multipartBody(bytes), head + bytes + tail);
        ASSERT_EQ(r.reports.size(), 1u);
        // rfind with position 0 tests whether the text starts with the prefix. The rest of the
        // name is the server's choice and is left open.
        EXPECT_EQ(r.reports[0].rfind("ok upload_", 0), 0u) << r.reports[0];
    }
}

TEST_F(UserPicturesTest, TheUploadAnswerRules)
{
    writeFile(dir_->path() + "me.jpg", "my picture");
    // Builds the control line for a forced answer with a matching Content-Length, so that a
    // failure comes from the content and not from a body cut short. For {"code":0,"result":{}} the
    // length is 22.
    auto raw = [](const std::string& body)
    {
        return "next upload raw HTTP/1.1 200 OK\\r\\nContent-Length: " + std::to_string(body.size()) + "\\r\\n\\r\\n" +
               body;
    };
    // The columns are the description, the control line to send first (empty for the server's own
    // answer) and the expected start of the report. Success needs HTTP 200, code 0 and a textual
    // file name together; each other row breaks one of these.
    const std::string cases[][3] = {
        {"code 0 with a name", "", "ok upload_"},
        {"another code", raw("{\"code\":3,\"result\":{\"filename\":\"x.jpg\"}}"), "failed user.jpg"},
        {"code 0 without a name", raw("{\"code\":0,\"result\":{}}"), "failed user.jpg"},
        {"a name that is no text", raw("{\"code\":0,\"result\":{\"filename\":7}}"), "failed user.jpg"},
        {"not JSON", raw("<html>busy</html>"), "failed user.jpg"},
        {"HTTP 500", "next upload status 500", "failed user.jpg"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c[0]);
        if (!c[1].empty())
        {
            ASSERT_EQ(server_->control(c[1]), "ok");
        }
        Receiver r;
        ASSERT_NE(ImageUploader::createWithUrlAndName(PictureAddress::upload("ann@x", "pw").c_str(),
                                                      (dir_->path() + "me.jpg").c_str(), "user.jpg", &r),
                  nullptr);
        ASSERT_TRUE(deliver(ImageUploader::kTag));
        // Exactly one report per upload, after a failure too, so a caller can rely on being told.
        ASSERT_EQ(r.reports.size(), 1u);
        EXPECT_EQ(r.reports[0].rfind(c[2], 0), 0u) << r.reports[0];
    }

    // The function form reports the same way; an empty address starts nothing.
    std::vector<std::string> heard;
    // The lambda holds "heard" by reference, so the list must outlive the delivery below.
    ASSERT_NE(ImageUploader::createWithUrlAndName(PictureAddress::upload("a", "b").c_str(),
                                                  (dir_->path() + "me.jpg").c_str(), "user.jpg",
                                                  [&](bool ok, const char* name, ImageUploader*)
                                                  { heard.push_back(std::string(ok ? "ok " : "failed ") + name); }),
              nullptr);
    ASSERT_TRUE(deliver(ImageUploader::kTag));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].rfind("ok upload_", 0), 0u);
    Receiver r;
    EXPECT_EQ(ImageUploader::createWithUrlAndName("", "me.jpg", "user.jpg", &r), nullptr);
}

// Guards against escaping what the server takes unchanged ("@" as "%40"), and against a value that could
// add or split a pair of the query.
TEST_F(UserPicturesTest, TheAddressesEscapeOnlyWhatAnAddressCannotHoldAndNeverLogThePassword)
{
    EXPECT_EQ(PictureAddress::download("u1_2.jpg"), server_->url() + "/icon?id=u1_2.jpg");
    // Space, "#", "%" and the bytes of "ü" are escaped, byte by byte and with uppercase digits,
    // while "+=?@" pass unchanged.
    EXPECT_EQ(PictureAddress::download("a b#%\xc3\xbc+=?@.png"), server_->url() + "/icon?id=a%20b%23%25%C3%BC+=?@.png");
    const std::string url = PictureAddress::upload("a+b@c.d", "p=1 %#");
    // The "=" inside the password stays, since the value runs up to the next "&"; space, "%" and
    // "#" become %20, %25 and %23.
    EXPECT_EQ(url, server_->url() + "/upload?account=a+b@c.d&password=p=1%20%25%23");
    writeFile(dir_->path() + "me.jpg", "x");
    // Started before the upload so that the capture covers the whole way from creation to the
    // answer.
    darts_test::LogCapture log;
    Receiver r;
    ASSERT_NE(ImageUploader::createWithUrlAndName(url.c_str(), (dir_->path() + "me.jpg").c_str(), "user.jpg", &r),
              nullptr);
    ASSERT_TRUE(deliver(ImageUploader::kTag));
    ASSERT_EQ(r.reports.size(), 1u);
    EXPECT_EQ(r.reports[0].rfind("ok upload_", 0), 0u) << "the server read the query";
    EXPECT_FALSE(log.containsSubstring("p=1")) << "the address is never logged";
    EXPECT_FALSE(log.containsSubstring("password="));

    // A value the query cannot carry gives no address at all; the log names the byte, never the value.
    log.clear();
    // An "&" in the value would start a new pair, so upload() refuses it and returns an empty
    // address instead of escaping it.
    EXPECT_EQ(PictureAddress::upload("ann@x", "p&w=1"), "");
    EXPECT_TRUE(log.containsSubstring("the password holds \"&\""));
    EXPECT_FALSE(log.containsSubstring("p&w"));
    EXPECT_EQ(PictureAddress::upload("a\nb", "pw"), "");
    EXPECT_TRUE(log.containsSubstring("the account holds the control character U+000A"));
    EXPECT_EQ(PictureAddress::download("a&b.png"), "");
    // The empty address carries the refusal on: the uploader returns null for it, and the count
    // below confirms that nothing was sent.
    EXPECT_EQ(ImageUploader::createWithUrlAndName(PictureAddress::upload("ann@x", "p&w").c_str(),
                                                  (dir_->path() + "me.jpg").c_str(), "user.jpg", &r),
              nullptr);
    EXPECT_EQ(requests(), 0u);
}

TEST_F(UserPicturesTest, AReceiverThatGoesIsNotTold)
{
    writeFile(dir_->path() + "me.jpg", "x");
    // Held by a pointer so that the receiver can be destroyed while its upload is still under way.
    auto gone = std::make_unique<Receiver>();
    ASSERT_NE(ImageUploader::createWithUrlAndName(PictureAddress::upload("a", "b").c_str(),
                                                  (dir_->path() + "me.jpg").c_str(), "user.jpg", gone.get()),
              nullptr);
    // From here the answer must not reach the receiver, whose memory is gone; the first delivery
    // below would otherwise call into it.
    gone.reset();
    Receiver asked;
    ASSERT_NE(ImageUploader::createWithUrlAndName(PictureAddress::upload("a", "b").c_str(),
                                                  (dir_->path() + "me.jpg").c_str(), "user.jpg", &asked),
              nullptr);
    // The other way out: this receiver lives on but has asked not to be told, so its empty list
    // can be checked afterwards.
    ImageUploader::removeDelegate(&asked);
    // Uploads share one tag, so it takes two calls to deliver both answers.
    ASSERT_TRUE(deliver(ImageUploader::kTag));
    ASSERT_TRUE(deliver(ImageUploader::kTag));
    EXPECT_TRUE(asked.reports.empty());
}

// Guards against a server-given name reaching outside the pictures folder or onto the downloader's own
// temporary file, and against refusing names that are one safe file name ("a b.png", "ü.png").
TEST_F(UserPicturesTest, EveryNameThatIsOneFileNameIsFetchedIntoThePicturesFolderAndNoOtherIs)
{
    struct Case
    {
        // A std::string, because one of the names holds a zero byte and would end there as a C
        // text.
        std::string name;
        bool fetched;
    };
    // The longest name accepted has 255 bytes: 251 + 4 for ".png" passes and 256 does not.
    // "%2e%2e%2fsave.db" is fetched because its percent signs are plain characters of the name;
    // the address escapes each as %25, so they do not turn into dots and a slash.
    const Case cases[] = {
        {"", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"../save.db", false},
        {"..", false},
        {".", false},
        {".x", false},
        {".download.part", false},
        {"a\\b", false},
        {"..\\save.db", false},
        {std::string("a\0b", 3), false},
        {"a\nb", false},
        {"a\tb", false},
        {"a\x7f", false},
        {"a&b.png", false}, // one file name, but an address cannot carry it
        {std::string(256, 'n'), false},
        {std::string(251, 'n') + ".png", true},
        {"a b.png", true},
        {"\xc3\xbc.png", true},
        {"a%00b", true},
        {"%2e%2e%2fsave.db", true},
        {"a#b.png", true},
        {"a?b=c.png", true},
        {"x..png", true},
        {"save.db", true},
        {"screen.png", true},
        {"UserDefault.xml", true},
    };
    // Stands for the program's own data beside the pictures folder. "../save.db" must not reach
    // it, while the plain name "save.db" is fetched and lands in "pictures/save.db".
    writeFile(dir_->path() + "save.db", "the database");
    std::vector<std::string> kept;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.fetched)
            serve(c.name, png(8, 8, c.name));
        RefPtr<NetSprite> s = sprite();
        s->setFullImageUrl(PictureAddress::download(c.name), c.name);
        if (!c.fetched)
        {
            // The queue and the downloader take C texts: a name with a zero byte reaches them cut short.
            if (c.name.find('\0') == std::string::npos)
            {
                // Asks the queue and the downloader directly as well, since the sprite's own
                // refusal would otherwise hide whether those two refuse the name.
                ImageUtils::getInstance()->donwloadImage(PictureAddress::download(c.name).c_str(), c.name.c_str());
                EXPECT_EQ(ImageDownloader::createWithUrlAndName(PictureAddress::download(c.name).c_str(),
                                                                c.name.c_str(), nullptr),
                          nullptr);
            }
            EXPECT_EQ(requests(), 0u);
            EXPECT_TRUE(s->isShowingDefault());
            EXPECT_EQ(shown(s.get()), kDefault);
            EXPECT_FALSE(ImageUtils::getInstance()->getImageFileExistWithName(c.name.c_str()));
            // A refused name has sent no request, so there is no answer to deliver.
            continue;
        }
        ASSERT_TRUE(deliver(c.name));
        EXPECT_EQ(shown(s.get()), pictures() + c.name);
        EXPECT_EQ(readFile(pictures() + c.name), png(8, 8, c.name));
        kept.push_back(c.name);
    }
    // Every file written lies directly in the pictures folder, and the program's own files are untouched.
    std::vector<std::string> written;
    // Walks the whole writable folder and not just "pictures/", so a file written one level up
    // would appear as an extra entry.
    for (const auto& entry : fs::recursive_directory_iterator(dir_->path()))
        if (entry.is_regular_file())
            written.push_back(fs::relative(entry.path(), dir_->path()).string());
    std::vector<std::string> expected = {"save.db", "served.bin"};
    for (const std::string& name : kept)
        expected.push_back("pictures/" + name);
    // Directory order is unspecified, so both lists are sorted before they are compared.
    std::sort(written.begin(), written.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
    EXPECT_EQ(readFile(dir_->path() + "save.db"), "the database");
    EXPECT_EQ(UserPictures::pathOf("save.db"), pictures() + "save.db");
}

// Guards against keeping a picture no sprite can draw: a small file whose header claims 100000 x 100000
// pixels was stored, shown as a placeholder on every card and never fetched again.
TEST_F(UserPicturesTest, APictureAboveThePictureLimitIsNotKeptAndAStoredOneCountsAsAbsent)
{
    // The body is a PNG header and 100 bytes, far from the size of the picture it claims; the
    // refusal therefore rests on the dimensions in the header and not on the length of the
    // download.
    const std::string huge = png(100000, 100000, std::string(100, 'x'));
    serve("huge.png", huge);
    darts_test::LogCapture log;
    RefPtr<NetSprite> s = sprite();
    s->setFullImageUrl(PictureAddress::download("huge.png"), "huge.png");
    ASSERT_TRUE(deliver("huge.png"));
    EXPECT_TRUE(s->isShowingDefault());
    EXPECT_EQ(shown(s.get()), kDefault);
    EXPECT_TRUE(folder().empty());
    EXPECT_TRUE(log.containsSubstring("too large to show (100000 x 100000)"));
    // Exactly the limit on both sides, which shows that the comparison lets the limit itself
    // through.
    serve("edge.png", png(engine::kMaxPictureSide, engine::kMaxPictureSide, "edge"));
    RefPtr<NetSprite> edge = sprite();
    edge->setFullImageUrl(PictureAddress::download("edge.png"), "edge.png");
    ASSERT_TRUE(deliver("edge.png"));
    EXPECT_EQ(shown(edge.get()), pictures() + "edge.png") << "the limit itself is kept";

    // One kept by an earlier run is not shown: it is fetched again and replaced.
    fs::create_directories(pictures());
    // Written straight to disk, past the checks a download goes through, to stand for a file that
    // is already there.
    writeFile(pictures() + "old.png", huge);
    // The existence check reads the picture's dimensions too, so a file above the limit counts as
    // absent. That is what makes the sprite below send a request instead of showing it.
    EXPECT_FALSE(ImageUtils::getInstance()->getImageFileExistWithName("old.png"));
    serve("old.png", png(16, 16, "new"));
    RefPtr<NetSprite> old = sprite();
    old->setFullImageUrl(PictureAddress::download("old.png"), "old.png");
    EXPECT_TRUE(old->isShowingDefault());
    EXPECT_EQ(requests(), 1u);
    ASSERT_TRUE(deliver("old.png"));
    EXPECT_EQ(shown(old.get()), pictures() + "old.png");
    // The new bytes replace the old file under the same name; a download that stopped at an
    // existing file would leave the huge one in place.
    EXPECT_EQ(readFile(pictures() + "old.png"), png(16, 16, "new"));
}

TEST_F(UserPicturesTest, TheDriverDeliversOneHeldPictureAnswerByName)
{
    driver::Driver d;
    driver::registerNetCommands(d);
    driver::registerServerCommands(d);
    std::ostringstream out;
    EXPECT_EQ(d.runLine("picture-server reset", out).status, driver::Result::Status::Ok);
    // Checked right after the first command, because the later ones write to the same stream.
    EXPECT_EQ(out.str(), "ok\n");
    EXPECT_EQ(d.runLine("picture-server frobnicate", out).status, driver::Result::Status::Failed);

    serve("a.png", png(10, 10, "A"));
    serve("b.png", png(10, 10, "B"));
    RefPtr<NetSprite> first = sprite(), second = sprite();
    first->setFullImageUrl(PictureAddress::download("a.png"), "a.png");
    second->setFullImageUrl(PictureAddress::download("b.png"), "b.png");
    // Picks the second request although "a.png" was asked for first: answers are chosen by name,
    // not by order.
    ASSERT_EQ(d.runLine("await picture b.png", out).status, driver::Result::Status::Ok);
    EXPECT_EQ(shown(second.get()), pictures() + "b.png");
    EXPECT_TRUE(first->isShowingDefault()) << "the other answer stays held";
    EXPECT_EQ(requests(), 1u);
    // No upload was started, so the short wait runs out and gives Failed. The next line lacks the
    // picture's name and gives Error, the status for a command that cannot be run as written.
    EXPECT_EQ(d.runLine("await upload 0.2", out).status, driver::Result::Status::Failed);
    EXPECT_EQ(d.runLine("await picture", out).status, driver::Result::Status::Error);
    ASSERT_EQ(d.runLine("await picture a.png", out).status, driver::Result::Status::Ok);
    EXPECT_EQ(shown(first.get()), pictures() + "a.png");
}

} // namespace
