// Writes every asset of the lists below an output directory: pictures, sheets with frame lists, sounds,
// videos and fonts.
#pragma once

#include "AssetList.h"
#include "Painter.h"

#include <atomic>
#include <string>
#include <vector>

namespace assetgen
{

// Where each frame of a sheet lies on its picture.
struct FramePlace
{
    int x = 0;
    int y = 0;
};

class Generator
{
public:
    Generator(std::string outDir, std::string fontPath);

    // Pictures and sheets are drawn on `threads` threads (at least one).
    bool run(const AssetList& list, unsigned threads, std::string& error);

    // Packs the frames in rows, left to right, no row wider than `maxWidth` unless one frame is; a gap of
    // `gap` pixels keeps neighbouring frames from bleeding into each other when scaled.
    static std::vector<FramePlace> pack(const std::vector<FrameEntry>& frames, int maxWidth, int gap, int& width,
                                        int& height);
    // The frame list text in our format: "texture" and "frames" (name -> x, y, w, h from the top left).
    static std::string frameListText(const std::string& texture, const std::vector<FrameEntry>& frames,
                                     const std::vector<FramePlace>& places);

    int filesWritten() const { return files_; }

private:
    bool writePicture(Painter& painter, const PictureEntry& picture, std::string& error);
    bool writeSheet(Painter& painter, const SheetEntry& sheet, std::string& error);
    bool drawAll(const AssetList& list, unsigned threads, std::string& error);
    bool writeBytes(const std::string& name, const std::string& bytes, std::string& error);
    std::string prepare(const std::string& name, std::string& error) const;
    bool commit(const std::string& temp, const std::string& name, std::string& error);

    std::string outDir_;
    std::string fontPath_;
    std::atomic<int> files_{0};
};

} // namespace assetgen
