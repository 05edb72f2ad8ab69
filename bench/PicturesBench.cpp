// User pictures: showing a picture already on disk, building an upload body, and a 50 KB picture from the
// request to the sprite showing it through the stand-in picture server over loopback.
#include "RoundTrips.h"
#include "core/UserPictures.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/HttpClient.h"
#include "online/client/ImageUploader.h"
#include "online/client/NetSprite.h"
#include "online/client/PictureAddress.h"
#include "support/PictureFiles.h"
#include "support/StandinPictureServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// A writable directory of the benchmark's own, removed afterwards.
class BenchDirectory
{
public:
    // The current writable path is read before it is replaced, since the destructor puts it back.
    // The trailing slash in path_ lets callers append a file name directly.
    BenchDirectory()
    {
        engine::logging::setOutputEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "darts-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the XXXXXX in place, so the pattern has to be a
        // modifiable string.
        path_ = std::string(::mkdtemp(pattern.data())) + "/";
        previous_ = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setResourceRoot(DARTS_RESOURCES);
        engine::FileUtils::getInstance()->setWritablePath(path_);
        std::filesystem::create_directories(UserPictures::directory());
    }
    ~BenchDirectory()
    {
        engine::FileUtils::getInstance()->setWritablePath(previous_);
        std::error_code ec;
        // The error_code overload reports a failed removal in ec instead of throwing, which a
        // destructor must not do.
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_, previous_;
};

// The temporary stream is closed at the end of the statement, so the file is complete when this
// returns. An existing file is overwritten.
void write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

void BM_SetFullImageUrlOnDisk(benchmark::State& state)
{
    // Declared first and so destroyed last: the sprite is released before the directory is
    // removed.
    BenchDirectory dir;
    write(UserPictures::pathOf("here.png"), darts_test::pngHeader(120, 120) + "picture");
    engine::RefPtr<NetSprite> sprite(NetSprite::create("Res/online/uesr.jpg"));
    const std::string url = PictureAddress::download("here.png");
    sprite->setFullImageUrl(url, "here.png"); // the texture is cached from here on
    for (auto _ : state)
        sprite->setFullImageUrl(url, "here.png");
    // 1 when the sprite has left its default picture, a sign that the loop timed the stored
    // picture and not the fallback.
    state.counters["shown"] = sprite->isShowingDefault() ? 0 : 1;
}
BENCHMARK(BM_SetFullImageUrlOnDisk)->Unit(benchmark::kMicrosecond);

void BM_MultipartBody100KB(benchmark::State& state)
{
    const std::string file(100 * 1024, 'j');
    for (auto _ : state)
    {
        // The body is built and freed within each pass, so its allocation counts in the time.
        std::string body = ImageUploader::multipartBody(file);
        benchmark::DoNotOptimize(body.data());
    }
}
BENCHMARK(BM_MultipartBody100KB)->Unit(benchmark::kMicrosecond);

void BM_Picture50KBRequestToShown(benchmark::State& state)
{
    BenchDirectory dir;
    darts_test::StandinPictureServer server;
    std::string picture = darts_test::pngHeader(200, 200) + std::string(50 * 1024, 'p');
    write(dir.path() + "served.png", picture);
    // The control command is sent only if the server started. The reply must begin with "ok":
    // rfind with position 0 returns 0 for "ok 1" and npos for any other start. Returning here
    // leaves the queue and the endpoint untouched, so there is nothing to undo.
    if (!server.ok() || server.control("picture p50.png " + dir.path() + "served.png").rfind("ok", 0) != 0)
    {
        state.SkipWithError("the stand-in picture server did not start");
        return;
    }
    net::EventQueue::instance().setHeld(true);
    net::Endpoints::setPictureServer(server.url());
    const std::string url = PictureAddress::download("p50.png");
    std::vector<double> micros;
    for (auto _ : state)
    {
        // Without the removal, later passes would find the picture of the pass before on disk.
        // Removing a file that is absent, as in the first pass, is no error. This and the new
        // sprite come before `start`, so they stay out of the reported round trips, though the
        // benchmark's own time includes them.
        std::filesystem::remove(UserPictures::pathOf("p50.png"));
        engine::RefPtr<NetSprite> sprite(NetSprite::create("Res/online/uesr.jpg"));
        auto start = std::chrono::steady_clock::now();
        sprite->setFullImageUrl(url, "p50.png");
        // The predicate accepts whatever event comes first on the HTTP channel, so a pass relies
        // on no other request being under way.
        bool delivered = net::EventQueue::instance().deliverFirst(
            net::HttpClient::kChannel, [](const net::Event&) { return true; }, std::chrono::seconds(5));
        if (!delivered || sprite->isShowingDefault())
        {
            // Leaving by break, not return, lets the queue and endpoint be restored below. The
            // failed pass adds no figure.
            state.SkipWithError("the picture did not arrive");
            break;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    // With all 500 passes the sorted figures at index 250 and 495 are reported; with none, no
    // counter is set.
    reportRoundTrips(state, micros);
    // Emptied while still held, so that no event of this run is left over once the hold ends.
    net::EventQueue::instance().clear();
    net::EventQueue::instance().setHeld(false);
    net::Endpoints::setPictureServer("");
}
BENCHMARK(BM_Picture50KBRequestToShown)->Iterations(500)->Unit(benchmark::kMicrosecond);

} // namespace
