// Typing into text fields and edit boxes: length limits in characters that never cut a character, the
// events and delegate calls typing makes, masked passwords.
#include "fixtures/WidgetFixture.h"
#include "ui/EditBox.h"
#include "ui/TextField.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;
using darts_test::Events;

namespace
{
struct Typing
{
    const char* what;
    // Counted in characters, not bytes; 0 means no limit.
    int maxLength;
    std::string before;
    std::string typed;
    std::string after;
};

class Inputs : public darts_test::WidgetFixture
{
};

// Each character of "日本語" is three bytes, "é" two, "🎯" four.
const std::vector<Typing> kTyping = {
    {"fits", 5, "", "abc", "abc"},
    {"cut at the limit", 5, "", "abcdefgh", "abcde"},
    {"multi-byte characters count once", 4, "", "日本語テキスト", "日本語テ"},
    {"appended within the room left", 5, "ab", "日本語テキスト", "ab日本語"},
    {"no room: unchanged", 3, "日本語", "x", "日本語"},
    {"mixed widths", 3, "é", "🎯日x", "é🎯日"},
    {"no limit", 0, "", "日本語テキスト", "日本語テキスト"},
};
} // namespace

TEST_F(Inputs, TextFieldKeepsWithinTheLimitInWholeCharacters)
{
    for (const Typing& t : kTyping)
    {
        SCOPED_TRACE(t.what);
        auto* field = TextField::create("name", "", 30);
        // The text field has a separate switch for its limit, so the rows with 0 turn it off. The
        // edit box is given the 0 itself.
        field->setMaxLengthEnabled(t.maxLength > 0);
        field->setMaxLength(t.maxLength);
        // Set before the listener is added, so the count covers only the typing.
        field->setString(t.before);
        int inserted = 0;
        field->addEventListener(
            [&](Ref*, TextField::EventType e)
            {
                if (e == TextField::EventType::INSERT_TEXT)
                    ++inserted;
            });
        field->insertText(t.typed);
        EXPECT_EQ(field->getString(), t.after);
        // One event for the whole insertion, however many characters it holds, and none when
        // nothing fits: with "日本語" at a limit of 3, typing "x" leaves the count at 0.
        EXPECT_EQ(inserted, t.after == t.before ? 0 : 1);
    }
}

TEST_F(Inputs, EditBoxKeepsWithinTheLimitInWholeCharacters)
{
    for (const Typing& t : kTyping)
    {
        SCOPED_TRACE(t.what);
        auto* box = EditBox::create(Size(490, 63), "Res/btn_transparent_bg.png");
        box->setMaxLength(t.maxLength);
        box->setText(t.before);
        box->insertText(t.typed);
        EXPECT_EQ(box->getText(), t.after);
    }
}

TEST_F(Inputs, TextFieldTextSetByTheProgramIsCutAndDeletingRemovesWholeCharacters)
{
    auto* field = TextField::create("", "", 30);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(2);
    // Three characters in nine bytes are cut to two characters in six.
    field->setString("日本語");
    EXPECT_EQ(field->getString(), "日本");
    Events seen;
    field->addEventListener(
        [&](Ref*, TextField::EventType e)
        {
            // Indexed by the event's numeric value, so the names must stand in the order of the
            // enum.
            const char* names[] = {"ATTACH", "DETACH", "INSERT", "DELETE"};
            seen.push_back(names[static_cast<int>(e)]);
        });
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "日");
    field->deleteBackward();
    field->deleteBackward(); // nothing left: no event
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(seen, (Events{"DELETE", "DELETE"}));

    // Typing attaches the keyboard; a new line ends the input and is not kept.
    seen.clear();
    // "ab" goes in, the new line detaches the keyboard, and "cd" after it is dropped.
    field->insertText("ab\ncd");
    EXPECT_EQ(field->getString(), "ab");
    EXPECT_EQ(seen, (Events{"ATTACH", "INSERT", "DETACH"}));
}

TEST_F(Inputs, TextFieldShowsThePlaceholderWhileEmptyAndMasksPasswords)
{
    auto* field = TextField::create("input password", "", 30);
    EXPECT_EQ(field->getDescriptionText(), "input password");
    field->setPasswordEnabled(true);
    // Six characters in seven bytes, so a mask counted in bytes would show seven stars.
    field->insertText("sécret");
    EXPECT_EQ(field->getString(), "sécret");
    EXPECT_EQ(field->getDescriptionText(), "******");

    auto* box = EditBox::create(Size(664, 100), "Res/online/frame53.png");
    box->setPlaceHolder("input password");
    EXPECT_EQ(box->getDescriptionText(), "input password");
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setText("日本");
    EXPECT_EQ(box->getDescriptionText(), "**");
    EXPECT_EQ(box->getText(), "日本");
}

namespace
{
// Writes each delegate call as one string. Text changes carry the full text of the box, not the
// piece typed.
class Recorder : public EditBoxDelegate
{
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed:" + text); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    Events calls;
};
} // namespace

TEST_F(Inputs, EditBoxTypingTellsTheDelegateAsTheKeyboardWould)
{
    Recorder recorder;
    auto* box = EditBox::create(Size(490, 63), "Res/btn_transparent_bg.png");
    box->setAnchorPoint(Vec2(0, 0));
    // With the anchor at its lower-left corner the box covers x 305.28 to 795.28 and y 420.89 to
    // 483.89, so the tap at (400, 450) lands on it.
    box->setPosition(Vec2(305.28f, 420.89f));
    box->setMaxLength(20);
    box->setText("Karumpel"); // set by the program: no delegate call
    box->setDelegate(&recorder);
    // The tap goes through the scene, so the box must be in it; the typing calls go to the box
    // directly.
    scene->addChild(box);

    tap(Vec2(400, 450)); // a tap opens the keyboard
    box->insertText("1");
    box->deleteBackward();
    box->insertText("\n"); // the return key
    // One change for the insertion and one for the deletion, each with the resulting text. The
    // return key changes no text and reports the end before the return.
    EXPECT_EQ(recorder.calls, (Events{"begin", "changed:Karumpel1", "changed:Karumpel", "end", "return"}));
    EXPECT_FALSE(box->isEditing());

    // Typing opens the keyboard by itself; the box keeps it until the return key.
    recorder.calls.clear();
    box->insertText("x");
    EXPECT_TRUE(box->isEditing());
    // Closing from code reports the same end and return as the return key.
    box->closeKeyboard();
    EXPECT_EQ(recorder.calls, (Events{"begin", "changed:Karumpelx", "end", "return"}));

    // A second box that gets the keyboard takes it from the first.
    Recorder other;
    auto* second = EditBox::create(Size(490, 63), "Res/btn_transparent_bg.png");
    second->setDelegate(&other);
    recorder.calls.clear();
    box->insertText("y");
    // The first box is told of its end and return although nothing was called on it; its text
    // stays "Karumpelxy".
    second->insertText("z");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(recorder.calls, (Events{"begin", "changed:Karumpelxy", "end", "return"}));
    EXPECT_EQ(other.calls, (Events{"begin", "changed:z"}));
    // The second box still has the keyboard, as its delegate saw no end. That delegate is a local
    // about to be destroyed, so it is detached first.
    second->setDelegate(nullptr);
}
