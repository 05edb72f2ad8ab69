// The first-start dialog: the owner's name box, OK with an empty and with a given name (the owner's row
// and the stored flag), a photo from the album shown after the picture delay, and answers that come late.
#include "players/DailogSetNameLayer.h"
#include "board/HostNatives.h"
#include "board/ImagePicker.h"
#include "core/AlertDailogLayer.h"
#include "core/SqlUtil.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "host/Host.h"
#include "layouts/DailogSetNameLayerLayout.h"
#include "players/PlayerPicture.h"
#include "support/DatabaseScreenTest.h"
#include "support/PictureFiles.h"
#include "support/TestEnvironment.h"
#include "ui/EditBox.h"
#include "ui/FindNode.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
namespace L = layouts::DailogSetNameLayer;

namespace
{

using OwnerRow = std::pair<std::string, std::string>; // Name, IconPath

class NameDialog : public darts_test::DatabaseScreenTest
{
protected:
    DailogSetNameLayer* open()
    {
        DailogSetNameLayer* dialog = DailogSetNameLayer::creatDailog();
        show(dialog);
        step(0.25); // the panel grows in 0.2 s
        return dialog;
    }
    static Node* part(DailogSetNameLayer* dialog, const char* path)
    {
        Node* root = dialog->getChildByName(L::kRoot);
        return root ? ui::findNode<Node>(root, path) : nullptr;
    }
    static ui::EditBox* nameBox(DailogSetNameLayer* dialog)
    {
        return dynamic_cast<ui::EditBox*>(part(dialog, L::kEditText));
    }
    static std::string picture(DailogSetNameLayer* dialog)
    {
        return part(dialog, L::kImageDef)->getDescriptionTexture();
    }

    // The owner rows of the database file.
    std::vector<OwnerRow> owners() const
    {
        std::vector<OwnerRow> rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((dir_->path() + "save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        {
            sqlite3_close(db);
            return rows;
        }
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Name, IFNULL(IconPath, '') FROM GameData WHERE Type=0", -1, &stmt,
                               nullptr) == SQLITE_OK)
        {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                  reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows;
    }
    bool firstStartStored() const
    {
        KeyValueFile file("settings.json", false);
        return file.getBoolForKey("FirstStart", false);
    }
    // A picture file as the host would have saved it.
    std::string savedPicture(const std::string& name) const
    {
        std::string source = FileUtils::getInstance()->fullPathForFilename("cancel.png");
        std::string target = dir_->path() + name;
        std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
        return target;
    }
};

TEST_F(NameDialog, OnAFirstStartTheBoxOffersTheDefaultNameAndOkStoresIt)
{
    DailogSetNameLayer* dialog = open();
    ui::EditBox* box = nameBox(dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "Karumpel");
    EXPECT_EQ(box->getMaxLength(), 20);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/btn.mp3"});
    int done = 0;
    dialog->callback = [&] { ++done; };

    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    EXPECT_TRUE(firstStartStored());
    EXPECT_EQ(owners(), (std::vector<OwnerRow>{{"Karumpel", ""}}));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(scene()->getChildren().empty()) << "the dialog closes itself";
}

TEST_F(NameDialog, AnEmptyNameOnlyAsksForOne)
{
    DailogSetNameLayer* dialog = open();
    nameBox(dialog)->setText("");
    int done = 0;
    dialog->callback = [&] { ++done; };

    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    EXPECT_EQ(nameBox(dialog)->getPlaceHolder(), "Can not be empty!");
    EXPECT_FALSE(firstStartStored());
    EXPECT_TRUE(owners().empty());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(dialog->getParent(), scene());

    // Typing a name and OK again goes through; blanks count as a name and are kept as typed.
    nameBox(dialog)->insertText("  Ann  ");
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    EXPECT_EQ(owners(), (std::vector<OwnerRow>{{"  Ann  ", ""}}));
    EXPECT_TRUE(firstStartStored());
}

TEST_F(NameDialog, APhotoFromTheAlbumShowsAfterThePictureDelayAndIsStored)
{
    const std::string photo = savedPicture("album.png");
    host::Host::instance().setPickerAnswer(photo);
    DailogSetNameLayer* dialog = open();
    const std::string layoutPicture = picture(dialog);
    const Size before = part(dialog, L::kImageDef)->getBoundingBox().size;

    ASSERT_TRUE(tap(part(dialog, L::kButtonAlbum)));
    EXPECT_EQ(host::Host::instance().countCalls("openPhoto"), 1u);
    step(0.4);
    EXPECT_EQ(picture(dialog), layoutPicture);
    step(0.2);
    EXPECT_EQ(picture(dialog), photo);
    const Size after = part(dialog, L::kImageDef)->getBoundingBox().size;
    EXPECT_FLOAT_EQ(after.width, before.width) << "the photo keeps the layout's place and size";
    EXPECT_FLOAT_EQ(after.height, before.height);

    nameBox(dialog)->setText("Anna");
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    EXPECT_EQ(owners(), (std::vector<OwnerRow>{{"Anna", photo}}));
}

TEST_F(NameDialog, TheStoredOwnerPhotoIsShownAtOnce)
{
    const std::string photo = savedPicture("owner.png");
    ASSERT_TRUE(SqlUtil::insertMaster("Bert", photo));
    DailogSetNameLayer* dialog = open();
    EXPECT_EQ(picture(dialog), photo);
    EXPECT_EQ(nameBox(dialog)->getText(), "Bert");
}

// A picture the dialog cannot show safely (larger than the limit, or not a sound PNG or JPEG, or gone)
// is refused with the dialog's message box: the photo shown and the path stored stay the earlier ones.
TEST_F(NameDialog, APictureTooLargeOrUnreadableIsRefusedWithAMessageAndItsPathIsNotKept)
{
    const std::string photo = savedPicture("album.png");
    host::Host::instance().setPickerAnswer(photo);
    DailogSetNameLayer* dialog = open();
    ASSERT_TRUE(tap(part(dialog, L::kButtonAlbum)));
    step(0.6);
    ASSERT_EQ(picture(dialog), photo);

    const struct
    {
        const char* file;
        std::string bytes; // none: no file at all
        const char* message;
    } refused[] = {
        {"huge.png", darts_test::pngHeader(30000, 30000, 1, 0), PlayerPicture::kTooLargeText},
        {"wide.jpg", darts_test::jpegHeader(4097, 100), PlayerPicture::kTooLargeText},
        {"broken.png", "not much of a picture", PlayerPicture::kUnreadableText},
        {"gone.png", "", PlayerPicture::kUnreadableText},
    };
    for (const auto& c : refused)
    {
        const std::string path = dir_->path() + c.file;
        if (!c.bytes.empty())
            std::ofstream(path, std::ios::binary) << c.bytes;
        host::Host::instance().setPickerAnswer(path);
        darts_test::LogCapture log;
        ASSERT_TRUE(tap(part(dialog, L::kButtonAlbum)));
        step(0.6);
        EXPECT_EQ(picture(dialog), photo) << c.file;
        Node* box = dialog->getChildByName(AlertDailogLayer::kName);
        ASSERT_NE(box, nullptr) << c.file;
        Node* text = ui::findNode<Node>(box->getChildByName("Layer"), "dailog/Text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getDescriptionText(), c.message) << c.file;
        EXPECT_TRUE(log.containsSubstring("picture refused")) << c.file;
        EXPECT_FALSE(log.containsSubstring("setImage")) << c.file;
        box->removeFromParent();
    }
    nameBox(dialog)->setText("Anna");
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    EXPECT_EQ(owners(), (std::vector<OwnerRow>{{"Anna", photo}}));
}

// A path stored by an older version whose file is too large or broken is not taken on by the dialog.
TEST_F(NameDialog, AStoredPhotoThatCannotBeShownIsNotShownNorPassedOn)
{
    const std::string huge = dir_->path() + "huge.png";
    std::ofstream(huge, std::ios::binary) << darts_test::pngHeader(30000, 30000);
    ASSERT_TRUE(SqlUtil::insertMaster("Bert", huge));
    darts_test::LogCapture log;
    DailogSetNameLayer* dialog = open();
    EXPECT_NE(picture(dialog), huge);
    EXPECT_TRUE(log.containsSubstring("the stored photo cannot be shown and is dropped"));
    nameBox(dialog)->setText("Anna");
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    EXPECT_EQ(owners().back(), (OwnerRow{"Anna", ""}));
}

// The picker keeps the last function it was given: an answer that comes after the dialog has closed must
// not reach the freed dialog, and its listener must be gone from the dispatcher.
TEST_F(NameDialog, APictureThatArrivesAfterTheDialogClosedReachesNothing)
{
    host::Host::instance().setPickerAnswer(savedPicture("late.png"), 1.0);
    DailogSetNameLayer* dialog = open();
    ASSERT_TRUE(tap(part(dialog, L::kButtonShot)));
    EXPECT_EQ(host::Host::instance().countCalls("openCamera"), 1u);
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    frames(1);

    darts_test::LogCapture log;
    step(2.0);
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("GET_IMAGE");
    step(1.0);
    EXPECT_FALSE(log.containsSubstring("setImage"));
    EXPECT_FALSE(log.containsSubstring("get openCamera"));
    EXPECT_EQ(owners(), (std::vector<OwnerRow>{{"Karumpel", ""}}));
}

} // namespace
