// The owner editor, the guest creator and the guest editor against the real database file: OK, cancel and
// each refusal as one table; the guest's deletion; the photo flow; a first start where the settings lost
// their flag; and names that could break the statements.
#include "core/AlertDailogLayer.h"
#include "core/SqlUtil.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "host/Host.h"
#include "layouts/PlayerDialogLayout.h"
#include "players/DailogCreatGuestPlayerLayer.h"
#include "players/DailogEditGusetNameLayer.h"
#include "players/DailogEditPlayerNameLayer.h"
#include "players/DailogSetNameLayer.h"
#include "players/PlayerPicture.h"
#include "support/DatabaseScreenTest.h"
#include "support/PictureFiles.h"
#include "ui/EditBox.h"
#include "ui/FindNode.h"
#include "ui/TextField.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
namespace L = layouts::PlayerDialog;

namespace
{

class PlayerDialogs : public darts_test::DatabaseScreenTest
{
protected:
    void TearDown() override
    {
        opened_.clear();
        DatabaseScreenTest::TearDown();
    }
    // The owner "Olga" and the guests "Anna" and "Ben".
    void storePlayers()
    {
        ASSERT_TRUE(SqlUtil::insertMaster("Olga", "/pics/olga.png"));
        ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/pics/anna.png"));
        ASSERT_TRUE(SqlUtil::insertGuest("Ben", "/pics/ben.png"));
    }

    // Adds the dialog to the running scene, lets its panel grow, and counts its callback runs. The test
    // keeps the dialog, so as to look at it after it has closed.
    template <class Dialog>
    Dialog* open(Dialog* dialog)
    {
        opened_.emplace_back(dialog);
        show(dialog);
        step(0.25);
        if (auto* player = dynamic_cast<PlayerDialog*>(static_cast<Node*>(dialog)))
            player->callback = [this] { ++callbacks_; };
        return dialog;
    }
    static Node* part(Node* dialog, const char* path)
    {
        Node* root = dialog->getChildByName(L::kRoot);
        return root ? ui::findNode<Node>(root, path) : nullptr;
    }
    static ui::TextField* field(Node* dialog) { return dynamic_cast<ui::TextField*>(part(dialog, L::kEditText)); }
    static std::string picture(Node* dialog) { return part(dialog, L::kImageDef)->getDescriptionTexture(); }
    static int boxes(Node* dialog, const std::string& text)
    {
        int n = 0;
        for (Node* child : dialog->getChildren())
        {
            if (child->getName() != AlertDailogLayer::kName)
                continue;
            Node* shown = ui::findNode<Node>(child->getChildByName("Layer"), "dailog/Text");
            n += shown && shown->getDescriptionText() == text;
        }
        return n;
    }
    // Closes the message box over the dialog with its OK.
    void dismissBox(Node* dialog)
    {
        step(0.25);
        Node* box = dialog->getChildByName(AlertDailogLayer::kName);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(tap(ui::findNode<Node>(box->getChildByName("Layer"), "dailog/Button_ok")));
    }
    bool onScreen(Node* dialog) const { return dialog->getParent() == scene(); }

    void wipe() const
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "DELETE FROM GameData; DELETE FROM PPR; DELETE FROM MPR; DELETE FROM PPD;", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    std::vector<std::string> players() const
    {
        return rows("SELECT Type, Name, IFNULL(IconPath, '') FROM GameData ORDER BY ID");
    }
    // A picture file as the host would have saved it.
    std::string savedPicture(const std::string& name) const
    {
        std::string target = dir_->path() + name;
        std::filesystem::copy_file(FileUtils::getInstance()->fullPathForFilename("cancel.png"), target,
                                   std::filesystem::copy_options::overwrite_existing);
        return target;
    }

    int callbacks_ = 0;
    std::vector<RefPtr<Node>> opened_;
};

enum class Kind
{
    OwnerEditor,
    GuestCreator,
    GuestEditor
};

PlayerDialog* make(Kind kind)
{
    switch (kind)
    {
    case Kind::OwnerEditor:
        return DailogEditPlayerNameLayer::creatDailog(EditType::MASTER, "Olga");
    case Kind::GuestCreator:
        return DailogCreatGuestPlayerLayer::creatDailog();
    case Kind::GuestEditor:
        break;
    }
    return DailogEditGusetNameLayer::creatDailog(EditType::GUEST, "Anna");
}

// What each dialog does with what is typed: stored (the player rows after it, one callback run, closed),
// refused by the database ("Name Repeat", nothing changed, open) or refused as no name (the placeholder).
TEST_F(PlayerDialogs, OkCancelAndRefusalsOfEachDialog)
{
    const std::vector<std::string> before = {"0|Olga|/pics/olga.png", "1|Anna|/pics/anna.png", "1|Ben|/pics/ben.png"};
    const struct
    {
        const char* what;
        Kind kind;
        const char* typed; // null: cancel instead of OK
        std::vector<std::string> after;
        bool nameRepeat;
    } cases[] = {
        {"owner renamed",
         Kind::OwnerEditor,
         "Olivia",
         {"0|Olivia|/pics/olga.png", "1|Anna|/pics/anna.png", "1|Ben|/pics/ben.png"},
         false},
        {"owner keeps the name", Kind::OwnerEditor, "Olga", before, false},
        {"owner to a guest's name", Kind::OwnerEditor, "Anna", before, true},
        {"owner to an anonymous guest's name", Kind::OwnerEditor, "Guest2", before, true},
        {"owner cancelled", Kind::OwnerEditor, nullptr, before, false},
        {"new guest",
         Kind::GuestCreator,
         "Carl",
         {"0|Olga|/pics/olga.png", "1|Anna|/pics/anna.png", "1|Ben|/pics/ben.png", "1|Carl|"},
         false},
        {"new guest of blanks",
         Kind::GuestCreator,
         "   ",
         {"0|Olga|/pics/olga.png", "1|Anna|/pics/anna.png", "1|Ben|/pics/ben.png", "1|   |"},
         false},
        {"new guest under a guest's name", Kind::GuestCreator, "Ben", before, true},
        {"new guest under the owner's name", Kind::GuestCreator, "Olga", before, true},
        {"new guest as Guest", Kind::GuestCreator, "Guest", before, true},
        {"new guest cancelled", Kind::GuestCreator, nullptr, before, false},
        {"guest renamed",
         Kind::GuestEditor,
         "Anne",
         {"0|Olga|/pics/olga.png", "1|Anne|/pics/anna.png", "1|Ben|/pics/ben.png"},
         false},
        {"guest keeps the name", Kind::GuestEditor, "Anna", before, false},
        {"guest to another guest's name", Kind::GuestEditor, "Ben", before, true},
        {"guest to the owner's name", Kind::GuestEditor, "Olga", before, true},
        {"guest to an anonymous guest's name", Kind::GuestEditor, "Guest17", before, true},
        {"guest cancelled", Kind::GuestEditor, nullptr, before, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        wipe();
        storePlayers();
        callbacks_ = 0;
        Node* dialog = open(make(c.kind));
        ASSERT_NE(field(dialog), nullptr);
        const bool stores = c.typed && !c.nameRepeat;
        if (c.typed)
        {
            field(dialog)->setString(c.typed);
            ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
        }
        else
        {
            ASSERT_TRUE(tap(part(dialog, L::kButtonCancel)));
        }
        EXPECT_EQ(players(), c.after);
        EXPECT_EQ(callbacks_, stores ? 1 : 0);
        EXPECT_EQ(onScreen(dialog), c.nameRepeat);
        if (!c.nameRepeat)
        {
            EXPECT_EQ(boxes(dialog, "Name Repeat"), 0);
        }
        else
        {
            EXPECT_EQ(boxes(dialog, "Name Repeat"), 1);
            EXPECT_EQ(field(dialog)->getString(), c.typed) << "the typed name stays";
            dialog->removeFromParent();
        }
        frames(1);
    }
}

// An empty name, or one holding a control character, only asks for a name, in every dialog.
TEST_F(PlayerDialogs, NoNameOrAControlCharacterAsksForAName)
{
    storePlayers();
    const std::vector<std::string> before = players();
    for (Kind kind : {Kind::OwnerEditor, Kind::GuestCreator, Kind::GuestEditor})
    {
        for (const char* typed : {"", "Anna\nB", "Tab\tbed", "Car\rl", "\x7f"})
        {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " " << testing::PrintToString(typed));
            callbacks_ = 0;
            Node* dialog = open(make(kind));
            field(dialog)->setString(typed);
            ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
            EXPECT_EQ(field(dialog)->getPlaceHolder(), "Can not be empty!");
            EXPECT_EQ(field(dialog)->getString(), "");
            EXPECT_EQ(boxes(dialog, "Name Repeat"), 0);
            EXPECT_EQ(callbacks_, 0);
            EXPECT_TRUE(onScreen(dialog));
            EXPECT_EQ(players(), before);
            dialog->removeFromParent();
            frames(1);
        }
    }
}

TEST_F(PlayerDialogs, TheEditorsStartFromTheStoredNameAndPhoto)
{
    const std::string olga = savedPicture("olga.png");
    const std::string anna = savedPicture("anna.png");
    ASSERT_TRUE(SqlUtil::insertMaster("Olga", olga));
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", anna));

    // The owner editor reads the owner whatever name it is given; the guest editor the named guest.
    Node* owner = open(DailogEditPlayerNameLayer::creatDailog(EditType::MASTER, "someone"));
    EXPECT_EQ(field(owner)->getString(), "Olga");
    EXPECT_EQ(picture(owner), olga);
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio/btn.mp3"});
    EXPECT_FLOAT_EQ(part(owner, L::kDailog)->getScale(), 1.0f);
    owner->removeFromParent();

    Node* guest = open(DailogEditGusetNameLayer::creatDailog(EditType::GUEST, "Anna"));
    EXPECT_EQ(field(guest)->getString(), "Anna");
    EXPECT_EQ(picture(guest), anna);
    guest->removeFromParent();

    // The creator starts from the layout.
    Node* creator = open(DailogCreatGuestPlayerLayer::creatDailog());
    EXPECT_EQ(field(creator)->getString(), "");
    EXPECT_EQ(picture(creator).find(dir_->path()), std::string::npos);
}

// A guest's new photo is stored without a rename; of two picks the last is stored; the editors show the
// picture 0.1 s after the answer, the creator 0.5 s after.
TEST_F(PlayerDialogs, APhotoChangeAloneIsStoredAndTwoPicksStoreTheLast)
{
    storePlayers();
    const std::string first = savedPicture("first.png");
    const std::string second = savedPicture("second.png");
    Node* dialog = open(make(Kind::GuestEditor));
    const std::string layoutPicture = picture(dialog);

    host::Host::instance().setPickerAnswer(first);
    ASSERT_TRUE(tap(part(dialog, L::kButtonAlbum)));
    step(0.05);
    EXPECT_EQ(picture(dialog), layoutPicture);
    step(0.1);
    EXPECT_EQ(picture(dialog), first);
    host::Host::instance().setPickerAnswer(second);
    ASSERT_TRUE(tap(part(dialog, L::kButtonShot)));
    EXPECT_EQ(host::Host::instance().countCalls("openCamera"), 1u);
    step(0.15);
    EXPECT_EQ(picture(dialog), second);

    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    EXPECT_EQ(SqlUtil::getIconPathByName("Anna"), second);
    EXPECT_EQ(callbacks_, 1);

    Node* creator = open(make(Kind::GuestCreator));
    const std::string creatorPicture = picture(creator);
    host::Host::instance().setPickerAnswer(first);
    ASSERT_TRUE(tap(part(creator, L::kButtonAlbum)));
    step(0.4);
    EXPECT_EQ(picture(creator), creatorPicture);
    step(0.2);
    EXPECT_EQ(picture(creator), first);
}

// The shared photo check refuses what the first-start dialog refuses, and keeps no path of it.
TEST_F(PlayerDialogs, APictureTooLargeIsRefusedAndNotStored)
{
    storePlayers();
    const std::string huge = dir_->path() + "huge.png";
    std::ofstream(huge, std::ios::binary) << darts_test::pngHeader(5000, 300);
    Node* dialog = open(make(Kind::GuestEditor));
    host::Host::instance().setPickerAnswer(huge);
    ASSERT_TRUE(tap(part(dialog, L::kButtonAlbum)));
    step(0.2);
    EXPECT_EQ(boxes(dialog, PlayerPicture::kTooLargeText), 1);
    dismissBox(dialog);
    field(dialog)->setString("Anne");
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    EXPECT_EQ(SqlUtil::getIconPathByName("Anne"), "/pics/anna.png");
}

// A closed dialog hears no picture: only the dialog opened after it shows one.
TEST_F(PlayerDialogs, AfterACancelOnlyTheNewDialogShowsThePicture)
{
    storePlayers();
    const std::string photo = savedPicture("photo.png");
    Node* closed = open(make(Kind::OwnerEditor));
    const std::string closedPicture = picture(closed);
    ASSERT_TRUE(tap(part(closed, L::kButtonCancel)));

    Node* dialog = open(make(Kind::GuestCreator));
    host::Host::instance().setPickerAnswer(photo);
    ASSERT_TRUE(tap(part(dialog, L::kButtonAlbum)));
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("GET_IMAGE");
    step(0.6);
    EXPECT_EQ(picture(dialog), photo);
    EXPECT_EQ(picture(closed), closedPicture);
    EXPECT_EQ(callbacks_, 0);
}

TEST_F(PlayerDialogs, DeletingAGuestAsksFirstAndThenRemovesItsRows)
{
    storePlayers();
    SqlUtil::savePPDbyName(30, "Anna");
    const std::string annaId = rows("SELECT ID FROM GameData WHERE Name='Anna'").front();
    const std::string histories = "SELECT 'PPD' FROM PPD WHERE NameId=" + annaId +
                                  " UNION ALL SELECT 'MPR' FROM MPR WHERE NameId=" + annaId +
                                  " UNION ALL SELECT 'PPR' FROM PPR WHERE NameId=" + annaId;
    ASSERT_EQ(rows(histories).size(), 3u);
    Node* dialog = open(make(Kind::GuestEditor));

    // No: only the box goes.
    ASSERT_TRUE(tap(part(dialog, L::kButtonDelete)));
    step(0.25);
    RefPtr<Node> box(dialog->getChildren().back());
    ASSERT_TRUE(tap(ui::findNode<Node>(box->getChildByName("Layer"), "dailog/Button_cancel")));
    frames(1);
    EXPECT_TRUE(onScreen(dialog));
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_EQ(SqlUtil::getNameList(), (std::vector<std::string>{"Anna", "Ben"}));
    EXPECT_EQ(callbacks_, 0);

    // Yes: the histories and the row go, the callback runs once and the editor closes with its box.
    ASSERT_TRUE(tap(part(dialog, L::kButtonDelete)));
    step(0.25);
    box = RefPtr<Node>(dialog->getChildren().back());
    ASSERT_TRUE(tap(ui::findNode<Node>(box->getChildByName("Layer"), "dailog/Button_ok")));
    frames(1);
    EXPECT_EQ(SqlUtil::getNameList(), std::vector<std::string>{"Ben"});
    EXPECT_TRUE(rows(histories).empty());
    EXPECT_EQ(callbacks_, 1);
    EXPECT_FALSE(onScreen(dialog));
}

// Quotes and a semicolon are a name like any other through creation, rename and deletion.
TEST_F(PlayerDialogs, ANameWithQuotesAndASemicolonSurvivesEveryStep)
{
    storePlayers();
    const std::string hostile = "O'Neil\"); DROP--"; // at most the field's 20 characters
    const std::string renamed = "x' OR '1'='1; --";
    Node* creator = open(make(Kind::GuestCreator));
    field(creator)->setString(hostile);
    ASSERT_TRUE(tap(part(creator, L::kButtonOk)));
    EXPECT_EQ(SqlUtil::getNameList(), (std::vector<std::string>{"Anna", "Ben", hostile}));

    Node* editor = open(DailogEditGusetNameLayer::creatDailog(EditType::GUEST, hostile));
    EXPECT_EQ(field(editor)->getString(), hostile);
    field(editor)->setString(renamed);
    ASSERT_TRUE(tap(part(editor, L::kButtonOk)));
    EXPECT_EQ(SqlUtil::getNameList(), (std::vector<std::string>{"Anna", "Ben", renamed}));

    Node* deleter = open(DailogEditGusetNameLayer::creatDailog(EditType::GUEST, renamed));
    ASSERT_TRUE(tap(part(deleter, L::kButtonDelete)));
    step(0.25);
    ASSERT_TRUE(tap(ui::findNode<Node>(deleter->getChildren().back()->getChildByName("Layer"), "dailog/Button_ok")));
    EXPECT_EQ(SqlUtil::getNameList(), (std::vector<std::string>{"Anna", "Ben"}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GameData"), std::vector<std::string>{"3"});
    EXPECT_EQ(callbacks_, 3);
}

bool firstStartStored()
{
    KeyValueFile file("settings.json", false);
    return file.getBoolForKey("FirstStart", false);
}

// The first start writes its flag only once the owner is stored: a refused name keeps the dialog, and an
// owner row left from before (the settings were lost) is renamed rather than joined by a second owner.
TEST_F(PlayerDialogs, TheFirstStartFlagFollowsTheStoredOwner)
{
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", ""));
    Node* dialog = open(DailogSetNameLayer::creatDailog());
    auto* box = dynamic_cast<ui::EditBox*>(part(dialog, L::kEditText));
    ASSERT_NE(box, nullptr);
    for (const char* refused : {"Anna", "Guest", "Guest7"})
    {
        SCOPED_TRACE(refused);
        box->setText(refused);
        ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
        EXPECT_TRUE(onScreen(dialog));
        EXPECT_FALSE(firstStartStored());
        EXPECT_TRUE(rows("SELECT Name FROM GameData WHERE Type=0").empty());
        EXPECT_EQ(boxes(dialog, "Name Repeat"), 1);
        dismissBox(dialog);
    }
    box->setText("Line\nbreak");
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    EXPECT_EQ(box->getPlaceHolder(), "Can not be empty!");
    EXPECT_FALSE(firstStartStored());
    box->setText("Olga");
    ASSERT_TRUE(tap(part(dialog, L::kButtonOk)));
    EXPECT_FALSE(onScreen(dialog));
    EXPECT_TRUE(firstStartStored());
    EXPECT_EQ(callbacks_, 1);

    // The settings are lost; the owner row stays and is renamed.
    UserDefault::getInstance()->setBoolForKey("FirstStart", false);
    UserDefault::getInstance()->flush();
    Node* again = open(DailogSetNameLayer::creatDailog());
    auto* againBox = dynamic_cast<ui::EditBox*>(part(again, L::kEditText));
    EXPECT_EQ(againBox->getText(), "Olga");
    againBox->setText("Olivia");
    ASSERT_TRUE(tap(part(again, L::kButtonOk)));
    EXPECT_EQ(rows("SELECT Name FROM GameData WHERE Type=0"), std::vector<std::string>{"Olivia"});
    EXPECT_TRUE(firstStartStored());
}

} // namespace
