// Writes the generated assets; each file goes to a temporary name first, so a broken run leaves no half file.
#include "Generator.h"

#include "ToneWriter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

namespace assetgen
{

namespace fs = std::filesystem;

namespace
{
// These limits bound only sheets; single pictures keep the size their entry gives. The gap is used
// twice, in the area estimate and in packing, and both must use the same value.
constexpr int kMaxSheetWidth = 4096;
constexpr int kMaxSheetHeight = 8192;
constexpr int kFrameGap = 2;

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Goes character by character, so the ampersand of an entity just added is not escaped again. The
// apostrophe stays as it is, which is enough for element text.
std::string xmlEscape(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A name without a slash comes back whole; "ui/coins.png" gives "coins.png".
std::string baseName(const std::string& name)
{
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}
} // namespace

Generator::Generator(std::string outDir, std::string fontPath)
    : outDir_(std::move(outDir)), fontPath_(std::move(fontPath))
{
    // An empty directory stays empty, because a slash added to it would turn relative names into
    // paths from the root.
    if (!outDir_.empty() && outDir_.back() != '/')
        outDir_ += '/';
}

// Creates the missing directories of the target and returns the temporary path beside it, so that
// the later rename stays within one directory. An empty result means failure, with the reason in
// `error`.
std::string Generator::prepare(const std::string& name, std::string& error) const
{
    fs::path target = fs::path(outDir_) / name;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec)
    {
        error = target.parent_path().string() + ": " + ec.message();
        return "";
    }
    // The extension stays last: the picture writers need no hint, but a stray temporary stays recognisable.
    return (target.parent_path() / (".tmp-" + target.filename().string())).string();
}

// Moves a finished temporary file onto its final name, replacing an older file there. The
// temporary must be closed by then.
bool Generator::commit(const std::string& temp, const std::string& name, std::string& error)
{
    std::error_code ec;
    fs::rename(temp, fs::path(outDir_) / name, ec);
    if (ec)
    {
        fs::remove(temp, ec);
        error = outDir_ + name + ": " + ec.message();
        return false;
    }
    // Counted only after the rename, so files that failed are left out. The counter is atomic
    // because drawing threads commit at the same time.
    ++files_;
    return true;
}

bool Generator::writeBytes(const std::string& name, const std::string& bytes, std::string& error)
{
    std::string temp = prepare(name, error);
    if (temp.empty())
        return false;
    {
        // Binary mode keeps sound and font bytes free of newline translation. The inner scope
        // closes the stream before commit renames the file, as an open file cannot be renamed on
        // every platform.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
        {
            error = temp + ": cannot be written";
            return false;
        }
    }
    return commit(temp, name, error);
}

bool Generator::writePicture(Painter& painter, const PictureEntry& picture, std::string& error)
{
    // JPEG has no alpha channel, so the same flag picks the writer and asks the painter for an
    // opaque background.
    bool jpeg = endsWith(picture.name, ".jpg");
    SDL_Surface* surface = painter.drawPicture(picture, jpeg);
    if (!surface)
    {
        error = picture.origin + ": cannot make a surface for " + picture.name + ": " + SDL_GetError();
        return false;
    }
    std::string temp = prepare(picture.name, error);
    // The chain stops at the first step that fails, and that step has set `error`. The surface is
    // freed afterwards on either outcome.
    bool ok = !temp.empty() &&
              (jpeg ? Painter::saveJpeg(surface, temp, error) : Painter::savePng(surface, temp, error)) &&
              commit(temp, picture.name, error);
    Painter::freeSurface(surface);
    return ok;
}

std::vector<FramePlace> Generator::pack(const std::vector<FrameEntry>& frames, int maxWidth, int gap, int& width,
                                        int& height)
{
    std::vector<FramePlace> places;
    int x = 0, y = 0, rowHeight = 0;
    width = 0;
    for (const FrameEntry& f : frames)
    {
        // The test for x above 0 lets a frame wider than the limit stand alone in its row instead
        // of leaving an empty row before it. With a limit of 100 and a gap of 2, frames of 40x30,
        // 40x50 and 40x20 land at (0,0), (42,0) and (0,52), giving 82x72.
        if (x > 0 && x + f.width > maxWidth)
        {
            x = 0;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        // Measured before the gap is added, so the sheet has no empty strip at its right edge.
        width = std::max(width, x + f.width);
        rowHeight = std::max(rowHeight, f.height);
        x += f.width + gap;
    }
    height = y + rowHeight;
    return places;
}

// Frame and place are matched by index, so `places` must come from packing these same frames in
// this order.
std::string Generator::frameListText(const std::string& texture, const std::vector<FrameEntry>& frames,
                                     const std::vector<FramePlace>& places)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<plist version=\"1.0\"><dict>\n"
        << "  <key>texture</key><string>" << xmlEscape(texture) << "</string>\n"
        << "  <key>frames</key><dict>\n";
    for (size_t i = 0; i < frames.size(); ++i)
    {
        const FrameEntry& f = frames[i];
        out << "    <key>" << xmlEscape(f.name) << "</key><dict>"
            << "<key>x</key><integer>" << places[i].x << "</integer>"
            << "<key>y</key><integer>" << places[i].y << "</integer>"
            << "<key>w</key><integer>" << f.width << "</integer>"
            << "<key>h</key><integer>" << f.height << "</integer></dict>\n";
    }
    out << "  </dict>\n</dict></plist>\n";
    return out.str();
}

bool Generator::writeSheet(Painter& painter, const SheetEntry& sheet, std::string& error)
{
    // Near-square sheets: about as many columns as rows, within the widest texture we allow.
    double area = 0;
    int widest = 0;
    for (const FrameEntry& f : sheet.frames)
    {
        area += static_cast<double>(f.width + kFrameGap) * (f.height + kFrameGap);
        widest = std::max(widest, f.width);
    }
    // Sixteen 64x64 frames count as 66x66 each, an area of 69696 and a target of 264, which fits
    // four columns. The lower bound matters for long, flat frames: one of 100x10 gives only 35 and
    // is raised to 100.
    int target = std::clamp(static_cast<int>(std::ceil(std::sqrt(area))), widest, kMaxSheetWidth);
    int width = 0, height = 0;
    std::vector<FramePlace> places = pack(sheet.frames, target, kFrameGap, width, height);
    // Packing limits the row width but not the number of rows, so the height can be checked only
    // now.
    if (height > kMaxSheetHeight)
    {
        error = sheet.origin + ": the frames of " + sheet.plist + " need a picture taller than " +
                std::to_string(kMaxSheetHeight) + " pixels";
        return false;
    }
    SDL_Surface* surface = Painter::makeSurface(width, height);
    if (!surface)
    {
        error = sheet.origin + ": cannot make a surface for " + sheet.texture + ": " + SDL_GetError();
        return false;
    }
    for (size_t i = 0; i < sheet.frames.size(); ++i)
        painter.drawFrame(surface, places[i].x, places[i].y, sheet.frames[i], sheet.colour, sheet.look);
    std::string temp = prepare(sheet.texture, error);
    bool ok = !temp.empty() && Painter::savePng(surface, temp, error) && commit(temp, sheet.texture, error);
    Painter::freeSurface(surface);
    // The frame list is written only once its texture is in place, and names it without its
    // directory.
    return ok && writeBytes(sheet.plist, frameListText(baseName(sheet.texture), sheet.frames, places), error);
}

bool Generator::drawAll(const AssetList& list, unsigned threads, std::string& error)
{
    // Every picture and sheet is its own file, so they are drawn side by side; the first failure stops the rest.
    const size_t pictures = list.pictures().size(), total = pictures + list.sheets().size();
    // Jobs share one numbering: with 5 pictures and 2 sheets, 0 to 4 are pictures and 5 and 6 are
    // sheets. The atomic increment hands each number to one thread.
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    auto work = [&]()
    {
        // Each thread has its own painter, so font caches are not shared.
        Painter painter(fontPath_);
        for (size_t job = next++; job < total && !failed; job = next++)
        {
            std::string why;
            bool ok = job < pictures ? writePicture(painter, list.pictures()[job], why)
                                     : writeSheet(painter, list.sheets()[job - pictures], why);
            // The exchange returns false only to the first failing job, so later failures cannot
            // replace its message. Jobs already running still finish.
            if (!ok && !failed.exchange(true))
            {
                std::lock_guard<std::mutex> lock(errorMutex);
                error = why;
            }
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread works too: 4 threads means 3 workers, and 0 or 1
    // means none.
    for (unsigned i = 1; i < std::max(1u, threads); ++i)
        workers.emplace_back(work);
    work();
    // The workers hold references to this function's locals, so they must all end before it
    // returns.
    for (std::thread& t : workers)
        t.join();
    return !failed;
}

// Stops at the first failure; files committed before it stay in place.
bool Generator::run(const AssetList& list, unsigned threads, std::string& error)
{
    if (!drawAll(list, threads, error))
        return false;
    for (const SoundEntry& s : list.sounds())
    {
        std::vector<uint8_t> wav = ToneWriter::makeWav(s.name, s.milliseconds);
        if (!writeBytes(s.name, std::string(wav.begin(), wav.end()), error))
            return false;
    }
    // Nothing decodes the videos: the player's stand-in shows the title line as the video's title card.
    for (const PlainEntry& v : list.videos())
        if (!writeBytes(v.name,
                        "placeholder video " + v.name + "\n" + (v.title.empty() ? "" : "title: " + v.title + "\n"),
                        error))
            return false;
    if (!list.fonts().empty())
    {
        std::ifstream in(fontPath_, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // A file that cannot be opened shows in the stream state, an empty one only in the missing
        // bytes.
        if (!in || bytes.str().empty())
        {
            error = fontPath_ + ": cannot be read";
            return false;
        }
        // Every listed font name receives the same bytes, those of the font used for drawing.
        for (const PlainEntry& f : list.fonts())
            if (!writeBytes(f.name, bytes.str(), error))
                return false;
    }
    return true;
}

} // namespace assetgen
