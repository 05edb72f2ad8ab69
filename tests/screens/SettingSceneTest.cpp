// The settings screen: the switches and volume buttons with what they store (read back from the settings
// file) and the sounds they play, values out of range in the file, the way back and the back button's effect.
#include "shell/SettingScene.h"
#include "audio/SoundEngine.h"
#include "board/HostNatives.h"
#include "core/MyResources.h"
#include "driver/Driver.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "host/Host.h"
#include "layouts/SettingSceneLayout.h"
#include "support/HostScreenTest.h"
#include "support/TestEnvironment.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/FindNode.h"
#include "ui/LoadingBar.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
namespace L = layouts::SettingScene;

namespace
{

// Drives the settings screen with taps and compares three views of the same state: the widgets,
// the plays recorded by the sound engine and the settings file reopened from disk. A test may
// prepare the stored values first, because open() builds the screen from them; open() then lets
// the scene enter and throws away the sounds so far. After that the test presses buttons and
// compares bar(), stored() and plays(). Reading plays() empties the record, so a call covers just
// the sounds since the previous one.
constexpr const char* kClick = "audio/decision4demo.mp3";

// What the settings file holds, read by a store of its own so that only what reached the disk counts.
struct Stored
{
    // Optional, so that a key missing from the file differs from a stored zero or false; several
    // tests require that nothing was written.
    std::optional<double> volume;
    std::optional<bool> mute;
    std::optional<bool> autoChange;
};

class Settings : public darts_test::HostScreenTest
{
protected:
    // Writes raw JSON, which lets a test store wrong types and out-of-range numbers.
    void writeSettingsFile(const std::string& json)
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // reload() reads it.
        std::ofstream(dir_->path() + "settings.json") << json;
        // The store is a singleton that may hold values read earlier; without the reload the
        // screen would open with those.
        UserDefault::getInstance()->reload();
    }
    Stored stored() const
    {
        KeyValueFile file("settings.json", false);
        Stored s;
        // The key is asked for first, since a getter with a default could not tell a missing key
        // from one that stores the default.
        if (file.hasKey("Volume"))
            s.volume = file.getDoubleForKey("Volume", -1);
        if (file.hasKey("Mute"))
            s.mute = file.getBoolForKey("Mute", false);
        if (file.hasKey("AutoChange"))
            s.autoChange = file.getBoolForKey("AutoChange", false);
        return s;
    }

    // Opens the screen as the main menu does and lets it enter.
    void open()
    {
        director()->replaceScene(SettingScene::createScene());
        frames(2);
        // Sounds made before or during the opening are dropped, so the first plays() of a test
        // counts its own presses.
        SoundEngine::getInstance()->takePlays();
    }
    // Looks the widget up from the running scene on every call, because open() can run several
    // times in a test and replace the tree. Gives null when the root is not found; bar() and the
    // switch readers dereference the result, so they need an opened screen.
    template <class T>
    T* widget(const char* path)
    {
        std::string error;
        Node* root = driver::resolvePath(scene(), std::string("//") + L::kRoot, error);
        return root ? ui::findNode<T>(root, path) : nullptr;
    }
    float bar() { return widget<ui::LoadingBar>(L::kLoadingBarVolume)->getPercent(); }
    bool muteOn() { return widget<ui::CheckBox>(L::kCheckBoxMute)->isSelected(); }
    bool autoChangeOn() { return widget<ui::CheckBox>(L::kCheckBoxAutoChange)->isSelected(); }
    // A failed ASSERT in a helper ends the helper alone; the calling test goes on to its own
    // checks.
    void down() { ASSERT_TRUE(tap(widget<Node>(L::kButtonVolumeLow))); }
    void up() { ASSERT_TRUE(tap(widget<Node>(L::kButtonVolumeHigh))); }
    void toggleMute() { ASSERT_TRUE(tap(widget<Node>(L::kCheckBoxMute))); }
    static std::vector<SoundEngine::Play> plays() { return SoundEngine::getInstance()->takePlays(); }
    // On a scale of 0 to 1, unlike the bar and the stored volume, which run from 0 to 100.
    static float effects() { return SoundEngine::getInstance()->getEffectsVolume(); }
};

TEST_F(Settings, AFreshInstallationShowsFullVolumeAndTheUpButtonDoesNothing)
{
    open();
    EXPECT_FLOAT_EQ(bar(), 100);
    EXPECT_FALSE(muteOn());
    EXPECT_FALSE(autoChangeOn());
    up();
    EXPECT_TRUE(plays().empty());
    // The missing keys show that neither opening the screen nor a press at the upper end saves the
    // defaults.
    EXPECT_FALSE(stored().volume.has_value());
    EXPECT_FALSE(stored().mute.has_value());
}

TEST_F(Settings, TenPressesDownFromFullReachSilenceAndMuteAnEleventhDoesNothing)
{
    open();
    for (int press = 1; press <= 10; ++press)
    {
        SCOPED_TRACE("press " + std::to_string(press));
        down();
        // Press 3 gives 100 - 30 = 70: the file holds 70, the bar shows 70 and the click plays at
        // 0.7.
        const double volume = 100 - 10 * press;
        EXPECT_EQ(stored().volume, volume);
        EXPECT_FLOAT_EQ(bar(), static_cast<float>(volume));
        auto played = plays();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].path, kClick);
        // The click is played at the volume after the press: 0.9 for the first one, and a play at
        // 0 is still recorded for the tenth.
        EXPECT_FLOAT_EQ(played[0].volume, static_cast<float>(volume / 100));
        EXPECT_EQ(muteOn(), press == 10);
        // The Mute key may be missing until the tenth press, which counts as not muted here.
        EXPECT_EQ(stored().mute.value_or(false), press == 10);
    }
    down();
    EXPECT_TRUE(plays().empty());
    EXPECT_EQ(stored().volume, 0.0);
    EXPECT_EQ(stored().mute, true);
}

// Unmuting must not bring back the volume that muting threw away: only a raise makes sound again.
TEST_F(Settings, MutingAtSixtyStaysSilentAfterUnmutingUntilTheVolumeIsRaised)
{
    UserDefault::getInstance()->setFloatForKey("Volume", 60);
    // Flushed because stored() opens the file itself and would not see a value held in memory.
    UserDefault::getInstance()->flush();
    open();
    EXPECT_FLOAT_EQ(bar(), 60);

    toggleMute();
    EXPECT_TRUE(muteOn());
    EXPECT_EQ(stored().mute, true);
    // Muting overwrites the stored 60 with 0, so there is no earlier level left to return to.
    EXPECT_EQ(stored().volume, 0.0);
    EXPECT_FLOAT_EQ(bar(), 0);
    EXPECT_FLOAT_EQ(effects(), 0);

    toggleMute();
    EXPECT_FALSE(muteOn());
    EXPECT_EQ(stored().mute, false);
    EXPECT_EQ(stored().volume, 0.0);
    EXPECT_FLOAT_EQ(bar(), 0);
    EXPECT_FLOAT_EQ(effects(), 0);
    // Nothing has emptied the record since open(), so this one check covers both taps on the
    // switch.
    EXPECT_TRUE(plays().empty()) << "the switches play no sound";

    up();
    // The raise counts from the stored 0, not from 60: one step of 10, heard at 0.1.
    EXPECT_EQ(stored().volume, 10.0);
    EXPECT_EQ(stored().mute, false);
    EXPECT_FLOAT_EQ(bar(), 10);
    auto played = plays();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].path, kClick);
    EXPECT_FLOAT_EQ(played[0].volume, 0.1f);
}

TEST_F(Settings, RaisingTheVolumeClearsMute)
{
    // Starts from a muted file rather than a tap, so the screen must also take the switch position
    // from disk.
    writeSettingsFile(R"({"Volume": 0, "Mute": true})");
    open();
    EXPECT_TRUE(muteOn());
    up();
    EXPECT_FALSE(muteOn());
    EXPECT_EQ(stored().mute, false);
    EXPECT_EQ(stored().volume, 10.0);
}

TEST_F(Settings, TheAutomaticChangeSwitchStoresOnlyItsOwnKey)
{
    open();
    const float before = effects();
    ASSERT_TRUE(tap(widget<Node>(L::kCheckBoxAutoChange)));
    EXPECT_TRUE(autoChangeOn());
    EXPECT_EQ(stored().autoChange, true);
    EXPECT_FALSE(stored().volume.has_value());
    EXPECT_FALSE(stored().mute.has_value());
    EXPECT_TRUE(plays().empty());
    EXPECT_FLOAT_EQ(effects(), before);
    EXPECT_FLOAT_EQ(bar(), 100);

    ASSERT_TRUE(tap(widget<Node>(L::kCheckBoxAutoChange)));
    // Switching off stores an explicit false; a removed key would fail this comparison.
    EXPECT_EQ(stored().autoChange, false);
}

// A damaged or hand-edited file must never show or apply a volume outside 0 to 100.
TEST_F(Settings, StoredVolumesOutOfRangeAreReadAsTheNearestValidValue)
{
    struct Case
    {
        const char* file;
        float shown;
        double afterDown; // -1: the press does nothing
        double afterUp;
    };
    // Numbers are clamped (250 to 100, -3 to 0), and values that are not numbers read as 100.
    // Steps are clamped as well: 95 goes up to 100 and 5 goes down to 0. A value between steps is
    // not rounded: 45 gives 35 or 55.
    const Case cases[] = {
        {R"({"Volume": 250})", 100, 90, -1},    {R"({"Volume": -3})", 0, -1, 10},
        {R"({"Volume": "loud"})", 100, 90, -1}, {R"({"Volume": true})", 100, 90, -1},
        {R"({"Volume": 40})", 40, 30, 50},      {R"({"Volume": 45})", 45, 35, 55},
        {R"({"Volume": 5})", 5, 0, 15},         {R"({"Volume": 95})", 95, 85, 100},
    };
    for (const Case& c : cases)
    {
        for (bool pressUp : {false, true})
        {
            SCOPED_TRACE(std::string(c.file) + (pressUp ? " up" : " down"));
            // Written again for each direction, since the previous press has changed the file.
            writeSettingsFile(c.file);
            open();
            EXPECT_FLOAT_EQ(bar(), c.shown);
            const double expected = pressUp ? c.afterUp : c.afterDown;
            if (pressUp)
                up();
            else
                down();
            auto played = plays();
            // The test is for below zero, because 0 is a real result: 5 pressed down.
            if (expected < 0)
            {
                EXPECT_TRUE(played.empty());
                continue;
            }
            EXPECT_EQ(stored().volume, expected);
            EXPECT_FLOAT_EQ(bar(), static_cast<float>(expected));
            ASSERT_EQ(played.size(), 1u);
            EXPECT_GE(played[0].volume, 0.0f);
            EXPECT_LE(played[0].volume, 1.0f);
            EXPECT_FLOAT_EQ(played[0].volume, static_cast<float>(expected / 100));
        }
    }
}

TEST_F(Settings, BackFadesToTheMainMenuWithItsSound)
{
    open();
    // Kept for comparing addresses after the fade; it is not dereferenced.
    Scene* settings = scene();
    ASSERT_TRUE(tap(widget<Node>(L::kButtonBack)));
    auto played = plays();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].path, "audio/back_listdemo.mp3");
    // The sound belongs to the tap itself, while the transition needs a frame to begin.
    frames(1);
    ASSERT_NE(director()->getTransition(), nullptr);
    EXPECT_FLOAT_EQ(director()->getTransition()->getDuration(), 0.4f);
    // Longer than the fade of 0.4 seconds, so the transition has ended and the new scene runs
    // alone.
    step(0.5);
    EXPECT_NE(scene(), settings);
    EXPECT_EQ(director()->getTransition(), nullptr);
}

TEST_F(Settings, TheBackButtonPlaysItsEffectEveryFiveSeconds)
{
    MyResources::loadBtnAnimation();
    open();
    auto* back = widget<ui::Button>(L::kButtonBack);
    // Collects the sprites directly under the button at the moment of the call; children of other
    // types are skipped.
    auto effectsOnBack = [&]
    {
        std::vector<Sprite*> found;
        for (Node* child : back->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child))
                found.push_back(sprite);
        return found;
    };
    // 4.9 plus 0.1 seconds reaches the first effect at 5.0, so an effect that comes early fails
    // here.
    step(4.9);
    EXPECT_TRUE(effectsOnBack().empty());
    step(0.1);
    auto shown = effectsOnBack();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0]->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(shown[0]->getPositionX(), back->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(shown[0]->getPositionY(), back->getContentSize().height / 2);
    step(1.0);
    EXPECT_TRUE(effectsOnBack().empty()) << "the effect removes itself when its animation ends";
    // 5.0 + 1.0 + 4.0 = 10.0: the next effect is due five seconds after the previous one began,
    // not after it ended.
    step(4.0);
    EXPECT_EQ(effectsOnBack().size(), 1u);
}

} // namespace
