// The user picture sprite.
#include "online/client/NetSprite.h"

#include "core/UserPictures.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "online/client/ImageUtils.h"

#include <new>

// Shows a default picture and swaps it for a user's picture once that is on disk.
// setFullImageUrl() either takes the file at once or registers this sprite with ImageUtils and
// asks for a download. imageDownloadDone() then compares the reported name with wantedFileName_,
// so a late answer for an earlier name is ignored. Each later swap passes through
// setTextureWithFilePath(), which fits the new picture to displaySize_ again.
NetSprite* NetSprite::create(std::string path)
{
    NetSprite* sprite = new (std::nothrow) NetSprite();
    if (sprite && sprite->initWithFile(path))
    {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

NetSprite::~NetSprite()
{
    // ImageUtils was given a plain pointer to this sprite, so it has to be taken back before the
    // memory goes.
    ImageUtils::getInstance()->removeImageDelegate(this);
}

bool NetSprite::init()
{
    Sprite::init();
    showingDefault_ = true;
    defaultPath_.clear();
    displaySize_ = engine::Size();
    return true;
}

bool NetSprite::initWithFile(const std::string& path)
{
    Sprite::init();
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    // A placeholder counts as unreadable too, which makes create() return null.
    if (!texture || texture->isPlaceholder())
        return false;
    setTexture(path);
    showingDefault_ = true;
    defaultPath_ = path;
    return true;
}

void NetSprite::setImageContentSize(const engine::Size& size)
{
    // Kept even when there is no measurable texture yet, so the next one is stretched to it. A
    // picture 200 pixels wide with a width of 100 gets a scale of 0.5.
    displaySize_ = size;
    engine::Texture2D* texture = getTexture();
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0)
        return;
    setScaleX(size.width / static_cast<float>(texture->getPixelsWide()));
    setScaleY(size.height / static_cast<float>(texture->getPixelsHigh()));
}

void NetSprite::setFullImageUrl(const std::string& url, const std::string& fileName)
{
    if (url.empty() || !UserPictures::isPlainFileName(fileName))
    {
        resumeDefaultImage();
        return;
    }
    engine::log("<%s> filePath:%s", logTag_.c_str(), url.c_str());
    ImageUtils* images = ImageUtils::getInstance();
    if (images->getImageFileExistWithName(fileName.c_str()))
    {
        // The picture on disk is now the one wanted, so a download asked for before cannot replace it.
        wantedFileName_ = fileName;
        showingDefault_ = false;
        setTextureWithFilePath(getFullImagePath(fileName), false);
        return;
    }
    // This name has been asked for already, so repeated calls start no second download.
    if (fileName == wantedFileName_)
        return;
    // Set before the download is asked for, because imageDownloadDone() drops any other name.
    wantedFileName_ = fileName;
    images->addImageDelegate(this);
    images->donwloadImage(url.c_str(), fileName.c_str());
    if (!showingDefault_)
        resumeDefaultImage();
}

void NetSprite::imageDownloadDone(const char* fileName, bool ok)
{
    if (!fileName || wantedFileName_ != fileName)
        return;
    if (ok)
    {
        showingDefault_ = false;
        setTextureWithFilePath(getFullImagePath(fileName), false);
    }
    else
        resumeDefaultImage();
}

void NetSprite::resumeDefaultImage()
{
    showingDefault_ = true;
    setTextureWithFilePath(defaultPath_, false);
}

void NetSprite::setTextureWithFilePath(const std::string& path, bool)
{
    if (!path.empty())
        setTexture(path);
    if (!(displaySize_ == engine::Size()))
        setImageContentSize(displaySize_);
}

std::string NetSprite::getFullImagePath(const std::string& fileName)
{
    return UserPictures::pathOf(fileName);
}
