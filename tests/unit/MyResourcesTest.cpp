// The shared sounds and animations: what each loader registers, that it all resolves to real assets, what
// each removal takes out, and the badge paths.
#include "core/MyResources.h"

#include "audio/SoundEngine.h"
#include "engine/Animation.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Both caches are process-wide singletons, so a key or sheet left by one test would be counted by
// the next. Clearing before and after each test lets a test compare cache sizes with absolute
// numbers, such as 101 keys after everything is loaded or 8 after the bull loader, whatever order
// the tests run in.
class MyResourcesTest : public testing::Test
{
protected:
    void SetUp() override { clearCaches(); }
    void TearDown() override { clearCaches(); }
    // Sheets and animations sit in separate caches, and both must be emptied. With only one
    // cleared, a test could start with keys whose sheets are gone, or with sheets already present,
    // and its before and after counts would mean nothing.
    static void clearCaches()
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::AnimationCache::getInstance()->removeAll();
    }
    static engine::AnimationCache* animations() { return engine::AnimationCache::getInstance(); }
    static engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }
};

// One row of expectations for a registered animation. Rows in the shared table carry their key,
// while the rows built for heroes leave it null, because those names are assembled at run time and
// a bare pointer could not own them.
struct Expected
{
    const char* key;
    // An exact count, not a minimum: an animation that received its frames twice fails just as one
    // with a frame missing does.
    size_t frames;
    float delay;
};

// Every key with its number of frames and delay; a frame that does not resolve would be missing from its
// animation, so the counts also prove that the names the loaders make exist in the generated sheets.
const std::vector<Expected> kSharedAnimations = {
    {"btn_bleState", 20, 0.02f},
    {"btn_option", 20, 0.02f},
    {"player_card_effect", 20, 0.02f},
    {"game_end", 7, 0.15f},
    {"sbull", 8, 0.1f},
    {"dbull", 8, 0.1f},
    {"t15", 20, 0.08f},
    {"t16", 15, 0.08f},
    {"t17", 25, 0.08f},
    {"t18", 25, 0.08f},
    {"t19", 20, 0.08f},
    {"t20", 30, 0.08f},
    {"bust", 3, 0.05f},
    {"fast", 6, 0.02f},
    {"slow", 6, 0.1f},
    {"boss_blood_high", 1, 0.2f},
    {"boss_blood_mid", 1, 0.2f},
    {"boss_blood_low", 1, 0.2f},
    {"boss_fight", 31, 0.1f},
    {"boss_ready_fight_high", 5, 0.2f},
    {"boss_ready_fight_mid", 5, 0.2f},
    {"boss_ready_fight_low", 5, 0.2f},
    {"role_addBlood", 25, 0.05f},
    {"game_over", 3, 0.2f},
    {"boxing_addBlood", 16, 0.05f},
};

// Frame counts that differ from hero to hero. The delays are the same for all ten, so they are
// written in heroAnimations instead, and one ready count serves the high, mid and low variants
// alike.
struct Hero
{
    size_t fight;
    size_t skill; // 0: no fight-skill animation
    size_t ready;
};
// Hero n is at index n - 1. Heroes 1 to 6 have a skill animation and 3 ready frames; heroes 7 to
// 10 have no skill animation and 5 ready frames. That makes 6 * 8 + 4 * 7 = 76 hero keys in total.
const Hero kHeroes[10] = {{11, 8, 3}, {15, 8, 3}, {9, 8, 3},  {9, 8, 3},  {11, 10, 3},
                          {13, 6, 3}, {18, 0, 5}, {17, 0, 5}, {14, 0, 5}, {15, 0, 5}};

// Gives the result in two parallel lists: keys[i] names the animation that row i of the returned
// vector describes. The caller's keys are replaced, not extended, and both lists end with the same
// length, 8 for a hero with a skill animation and 7 otherwise. The hero number must be 1 to 10,
// since it is used as an index without a check.
std::vector<Expected> heroAnimations(int hero, std::vector<std::string>& keys)
{
    const Hero& h = kHeroes[hero - 1];
    std::string r = "role" + std::to_string(hero);
    keys = {r + "_blood_high",       r + "_blood_mid",       r + "_blood_low",      r + "_fight",
            r + "_ready_fight_high", r + "_ready_fight_mid", r + "_ready_fight_low"};
    // The rows must stay in the order of the keys above: three blood pictures of one frame, the
    // fight, then three ready animations. Nothing but position ties a row to its name, so swapping
    // two entries in one list alone would test the wrong counts.
    std::vector<Expected> out = {{nullptr, 1, 0.2f},        {nullptr, 1, 0.2f},       {nullptr, 1, 0.2f},
                                 {nullptr, h.fight, 0.07f}, {nullptr, h.ready, 0.2f}, {nullptr, h.ready, 0.2f},
                                 {nullptr, h.ready, 0.2f}};
    // A count of 0 means no key is expected at all, not a key with an empty animation. When there
    // is one, name and row are appended together to keep the lists parallel.
    if (h.skill)
    {
        keys.push_back(r + "_fight_skill");
        out.push_back({nullptr, h.skill, 0.07f});
    }
    return out;
}

using Loader = void (*)();
// Listed by hero number. Every loader takes no argument and returns nothing, so plain function
// pointers are enough to run them in a loop.
const Loader kHeroLoaders[10] = {MyResources::loadRole1Animation, MyResources::loadRole2Animation,
                                 MyResources::loadRole3Animation, MyResources::loadRole4Animation,
                                 MyResources::loadRole5Animation, MyResources::loadRole6Animation,
                                 MyResources::loadRole7Animation, MyResources::loadRole8Animation,
                                 MyResources::loadRole9Animation, MyResources::loadRole10Animation};
// Only heroes 1 to 6 appear here. The removal test depends on that: it loads hero 7 as well and
// expects it to survive the whole loop.
const Loader kHeroUnloaders[6] = {MyResources::unloadRole1Animation, MyResources::unloadRole2Animation,
                                  MyResources::unloadRole3Animation, MyResources::unloadRole4Animation,
                                  MyResources::unloadRole5Animation, MyResources::unloadRole6Animation};

// Runs each loader once, so that the full set of keys can be compared with the tables. A loader
// added to the program but not called here would leave its animations out of the total count.
void loadEverything()
{
    MyResources::loadBtnAnimation();
    MyResources::loadBullAnimation();
    MyResources::loadBustAnimation();
    MyResources::loadCoinAnimation();
    MyResources::loadBossAnimation();
    MyResources::loadBoxingDefAnimation();
    for (Loader load : kHeroLoaders)
        load();
}

// Checks one cached animation against its row. The ASSERT lines return from this helper only, so a
// missing key is reported and the caller goes on to the next one; the trace puts the key into each
// failure message, which would otherwise point at the same line for all of them.
void expectAnimation(const std::string& key, size_t frames, float delay)
{
    SCOPED_TRACE(key);
    engine::Animation* a = engine::AnimationCache::getInstance()->getAnimation(key);
    // Has to be fatal, as every check below dereferences the pointer.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getFrames().size(), frames);
    EXPECT_FLOAT_EQ(a->getDelayPerUnit(), delay);
    EXPECT_EQ(a->getLoops(), 1u);
    EXPECT_FALSE(a->getRestoreOriginalFrame());
    // A frame can exist by name although the picture of its sheet could not be loaded, so the
    // frame count alone is not enough. Each frame must have a texture, and that texture must not
    // be the placeholder.
    for (const auto& frame : a->getFrames())
    {
        ASSERT_NE(frame->getTexture(), nullptr);
        EXPECT_FALSE(frame->getTexture()->isPlaceholder()) << frame->getName() << ": its sheet's picture is missing";
    }
}

// Looks up a frame name by zero-based position. An unknown key or an index past the end gives an
// empty string, so the comparison in the caller fails with a readable message instead of reading
// outside the frame list.
std::string frameName(const std::string& key, size_t index)
{
    engine::Animation* a = engine::AnimationCache::getInstance()->getAnimation(key);
    if (!a || index >= a->getFrames().size())
        return "";
    return a->getFrames()[index]->getName();
}

} // namespace

TEST_F(MyResourcesTest, EveryAnimationIsRegisteredWithAllItsFramesFromTheGeneratedSheets)
{
    loadEverything();
    // Starts at the 25 shared rows; the loop then adds 8 keys for each of heroes 1 to 6 and 7 for
    // each of heroes 7 to 10, giving 25 + 48 + 28 = 101.
    size_t count = kSharedAnimations.size();
    for (const Expected& e : kSharedAnimations)
        expectAnimation(e.key, e.frames, e.delay);
    for (int hero = 1; hero <= 10; ++hero)
    {
        std::vector<std::string> keys;
        std::vector<Expected> expected = heroAnimations(hero, keys);
        for (size_t i = 0; i < keys.size(); ++i)
            expectAnimation(keys[i], expected[i].frames, expected[i].delay);
        count += keys.size();
    }
    // The fixed number guards the tables themselves: if a row and its loader call vanished
    // together, the comparison with the cache would still hold.
    EXPECT_EQ(count, 101u);
    // Equality shows that the loaders register nothing beyond the tables. It also catches a key
    // used by two loaders, since the cache would hold it once while the tables count it twice.
    EXPECT_EQ(animations()->size(), count);
}

// The frame counts prove that names resolve, but not that they are the right ones or in the right
// order. This samples first and last frames and the places where the numbering changes width.
TEST_F(MyResourcesTest, FrameNamesFollowThePatternsExactly)
{
    loadEverything();
    struct Case
    {
        const char* key;
        // Zero-based, while most of the names count from 1: index 8 of btn_option is
        // option0009.png and index 9 is option00010.png.
        size_t index;
        // Cannot be derived from the key. The frames of role7_fight are named R1_high_Recovery_,
        // those of role5_fight_skill say ready_skill, and within hero 7 the high variant numbers
        // its frames 1, 2 while mid and low use 01, 02.
        const char* name;
    };
    // "000%d" grows by a digit at 10; "%02d" keeps two digits; the BOXING heal alone starts at 0.
    const Case cases[] = {
        {"btn_option", 8, "option0009.png"},
        {"btn_option", 9, "option00010.png"},
        {"btn_bleState", 19, "bt_online00020.png"},
        {"player_card_effect", 0, "Player0001.png"},
        {"game_end", 0, "game_bg01.png"},
        {"bust", 0, "burst_0001.png"},
        {"fast", 0, "coin001.png"},
        {"t20", 29, "Gun30.png"},
        {"boss_blood_high", 0, "varorozer_rpg_monster_high_01.png"},
        {"boss_fight", 30, "BOSS_Recovery_31.png"},
        {"game_over", 2, "varorozer_rpg_bg_gameover03.png"},
        {"boxing_addBlood", 0, "addBlood0.png"},
        {"boxing_addBlood", 15, "addBlood15.png"},
        {"role1_fight", 10, "role1_skill11.png"},
        {"role4_fight", 0, "role4_skill1.png"},
        {"role5_fight_skill", 9, "role5_ready_skill10.png"},
        {"role7_fight", 17, "R1_high_Recovery_18.png"},
        {"role7_ready_fight_high", 0, "role7_ready_fight_high1.png"},
        {"role7_ready_fight_mid", 0, "role7_ready_fight_mid01.png"},
        {"role7_ready_fight_low", 4, "role7_ready_fight_low05.png"},
        {"role8_ready_fight_mid", 0, "role8_ready_fight_mid1.png"},
        {"role10_fight", 14, "R4_high_Recovery_15.png"},
        {"role10_ready_fight_low", 4, "role10_ready_fight_low5.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frameName(c.key, c.index), c.name) << c.key << " frame " << c.index;
}

TEST_F(MyResourcesTest, RunningALoaderAgainChangesNothing)
{
    // The caches are not emptied between the entries, so each loader is repeated on top of
    // everything loaded by those before it. Heroes 1 and 7 stand for the two kinds of hero, with
    // and without a skill animation.
    const std::vector<std::function<void()>> loaders = {
        MyResources::loadBtnAnimation,   MyResources::loadBullAnimation,     MyResources::loadBustAnimation,
        MyResources::loadCoinAnimation,  MyResources::loadBossAnimation,     MyResources::loadRole1Animation,
        MyResources::loadRole7Animation, MyResources::loadBoxingDefAnimation};
    for (const auto& load : loaders)
    {
        load();
        size_t keys = animations()->size(), frameCount = frames()->size();
        // The pointer is kept, not just the name. If a second run read the sheet again and
        // replaced its frames, both sizes could stay equal while this object changed. The check
        // carries weight from the bull loader onwards, which brings in the Gun pictures.
        engine::SpriteFrame* gun = frames()->getSpriteFrameByName("Gun01.png");
        load();
        EXPECT_EQ(animations()->size(), keys);
        EXPECT_EQ(frames()->size(), frameCount);
        EXPECT_EQ(frames()->getSpriteFrameByName("Gun01.png"), gun);
    }
    // Equal key counts would not reveal frames appended to an existing animation. A doubled t20
    // would show 60 frames here instead of 30.
    expectAnimation("t20", 30, 0.08f);
    expectAnimation("role7_fight", 18, 0.07f);
}

TEST_F(MyResourcesTest, CoinRemovalTakesOutBothSpeedsAndTheSheetAndTheNextTossLoadsThemAgain)
{
    MyResources::loadCoinAnimation();
    // The counted reference keeps the animation alive once the cache drops it. With a raw pointer,
    // the reads after the removal could touch a destroyed object.
    engine::RefPtr<engine::Animation> kept = animations()->getAnimation("fast");
    MyResources::removeCoinAnimation();
    EXPECT_FALSE(animations()->hasAnimation("fast"));
    EXPECT_FALSE(animations()->hasAnimation("slow"));
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("Res/plist/coin.plist"));
    // An animation still held somewhere keeps its frames after its sheet is gone.
    ASSERT_EQ(kept->getFrames().size(), 6u);
    EXPECT_EQ(kept->getFrames()[0]->getName(), "coin001.png");

    // The removal must leave no trace that makes the loader believe its work is done; otherwise
    // the keys or the sheet would stay missing on the second toss.
    MyResources::loadCoinAnimation();
    expectAnimation("fast", 6, 0.02f);
    expectAnimation("slow", 6, 0.1f);
    EXPECT_TRUE(frames()->isSpriteFramesWithFileLoaded("Res/plist/coin.plist"));
}

TEST_F(MyResourcesTest, RpgHomeRemovesTheBossAndHeroesOneToSixButKeepsWhatHasNoRemoval)
{
    MyResources::loadBossAnimation();
    MyResources::loadRole1Animation();
    MyResources::loadRole6Animation();
    MyResources::loadRole7Animation();
    MyResources::unloadBossAnimation();
    // All six removals run although only heroes 1 and 6 were loaded, so those for heroes 2 to 5
    // must cope with finding nothing.
    for (Loader unload : kHeroUnloaders)
        unload();

    for (const char* gone :
         {"boss_blood_high", "boss_blood_mid", "boss_blood_low", "boss_fight", "boss_ready_fight_high",
          "boss_ready_fight_mid", "boss_ready_fight_low", "role_addBlood", "role1_fight", "role1_fight_skill",
          "role1_ready_fight_low", "role6_blood_high", "role6_fight_skill"})
        EXPECT_FALSE(animations()->hasAnimation(gone)) << gone;
    for (const char* kept : {"game_over", "role7_fight", "role7_ready_fight_low"})
        EXPECT_TRUE(animations()->hasAnimation(kept)) << kept;

    // Sheets are checked apart from keys because the two do not always go together: the
    // boss_ready_fight keys are removed above, yet their three sheets are expected to stay loaded
    // below.
    for (const char* gone :
         {"Res/rpg/Boss/boss_fight.plist", "Res/rpg/Boss/boss_high.plist", "Res/rpg/Boss/boss_mid.plist",
          "Res/rpg/Boss/boss_low.plist", "Res/rpg/rpgaddBlood.plist", "Res/rpg/role/role1/role1_ready_fight.plist",
          "Res/rpg/role/role6/role6_ready_skill.plist"})
        EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded(gone)) << gone;
    for (const char* kept : {"Res/rpg/Boss/boss_ready_fight_high.plist", "Res/rpg/Boss/boss_ready_fight_mid.plist",
                             "Res/rpg/Boss/boss_ready_fight_low.plist", "Res/plist/gameover.plist",
                             "Res/rpg/role/role7/role7_fight_hight.plist"})
        EXPECT_TRUE(frames()->isSpriteFramesWithFileLoaded(kept)) << kept;

    // The next RPG game registers everything again.
    MyResources::loadBossAnimation();
    // Hero 1 was fully removed, so its 11 fight frames, the first entry of the hero table, can
    // only come from a fresh load.
    MyResources::loadRole1Animation();
    expectAnimation("boss_fight", 31, 0.1f);
    expectAnimation("role1_fight", 11, 0.07f);
}

// Three loaders and their three removals run in one test, so it also shows that no removal takes
// out what another loader registered.
TEST_F(MyResourcesTest, BustAndBoxingRemovalsTakeOutTheirSheetAndKeyAndBullRemovalKeepsAll)
{
    MyResources::loadBustAnimation();
    MyResources::loadBoxingDefAnimation();
    MyResources::loadBullAnimation();
    MyResources::unloadBustAnimation();
    MyResources::unloadBoxingDefAnimation();
    MyResources::unloadBullAnimation();
    EXPECT_FALSE(animations()->hasAnimation("bust"));
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("Res/plist/bust.plist"));
    EXPECT_FALSE(animations()->hasAnimation("boxing_addBlood"));
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("Res/boxing/addBlood.plist"));
    // The eight left are sbull, dbull and t15 to t20. The bull removal ran as well, so any key it
    // dropped would lower this number.
    EXPECT_EQ(animations()->size(), 8u);
    expectAnimation("sbull", 8, 0.1f);
}

TEST_F(MyResourcesTest, RemovingWhatIsNotLoadedDoesNothing)
{
    // Something unrelated has to be in the caches first. With empty caches, a removal that wrongly
    // cleared everything would pass unnoticed.
    MyResources::loadBtnAnimation();
    size_t keys = animations()->size(), frameCount = frames()->size();
    MyResources::removeCoinAnimation();
    MyResources::unloadBossAnimation();
    MyResources::unloadRole3Animation();
    MyResources::unloadBustAnimation();
    MyResources::unloadBoxingDefAnimation();
    EXPECT_EQ(animations()->size(), keys);
    EXPECT_EQ(frames()->size(), frameCount);
}

TEST_F(MyResourcesTest, LoadersLogTheirNameAndTheLongOnesTheirProgress)
{
    // Capturing starts before the first loader, and the whole list is compared at the end, so an
    // additional line fails the test as much as a missing one.
    darts_test::LogCapture log;
    MyResources::loadBtnAnimation();
    MyResources::loadBossAnimation();
    MyResources::loadRole1Animation();
    MyResources::loadRole2Animation();
    MyResources::loadCoinAnimation();
    MyResources::loadBustAnimation();
    MyResources::removeCoinAnimation();
    MyResources::unloadBossAnimation();
    // The boss loader writes its name and then 1 to 8, hero 2 its name and 1 to 7, hero 1 only its
    // name. The coin and bust loaders and both removals were called too but add no lines, which is
    // why the list ends with the steps of hero 2.
    const std::vector<std::string> expected = {"MyResources::loadBtnAnimation",
                                               "MyResources::loadBossAnimation",
                                               "MyResources::1",
                                               "MyResources::2",
                                               "MyResources::3",
                                               "MyResources::4",
                                               "MyResources::5",
                                               "MyResources::6",
                                               "MyResources::7",
                                               "MyResources::8",
                                               "MyResources::loadRole1Animation",
                                               "MyResources::loadRole2Animation",
                                               "MyResources::1",
                                               "MyResources::2",
                                               "MyResources::3",
                                               "MyResources::4",
                                               "MyResources::5",
                                               "MyResources::6",
                                               "MyResources::7"};
    // With every asset present the engine has nothing to report either.
    EXPECT_EQ(log.lines(), expected);
}

TEST_F(MyResourcesTest, MissingSheetsStillRegisterEveryKeyWithoutFrames)
{
    // An existing but empty directory serves as resource root, so every sheet lookup fails while
    // the root itself is valid.
    std::filesystem::path empty = std::filesystem::temp_directory_path() / "darts-no-resources";
    std::filesystem::create_directories(empty);
    engine::FileUtils::getInstance()->setResourceRoot(empty.string());
    darts_test::LogCapture log;
    MyResources::loadBtnAnimation();
    MyResources::loadCoinAnimation();
    // The root is shared by the whole process and must be put back before the checks: a failing
    // ASSERT below leaves the test at once, and later tests would then look for their assets in
    // the empty directory.
    engine::FileUtils::getInstance()->setResourceRoot(DARTS_RESOURCES);
    std::filesystem::remove_all(empty);

    for (const char* key : {"btn_bleState", "btn_option", "player_card_effect", "game_end", "fast", "slow"})
    {
        // Fatal because the next line dereferences the animation. The key has to exist even
        // without frames, so that code asking for it gets an empty animation and not a null
        // pointer.
        ASSERT_TRUE(animations()->hasAnimation(key)) << key;
        EXPECT_TRUE(animations()->getAnimation(key)->getFrames().empty()) << key;
    }
    EXPECT_TRUE(log.containsSubstring("Res/plist/coin.plist"));
}

TEST(MyResourcesSounds, PreloadTakesTheTwentySixSoundsInOrderAndUnloadLeavesFiveOfThem)
{
    // Stands in for the real audio output and notes the paths it is given, in call order. Playing
    // and stopping are empty because this test does not start any sound.
    struct Recorder : engine::SoundBackend
    {
        // The lists belong to the test, since the recorder itself is moved into the engine and can
        // no longer be reached from here. They must outlive it.
        std::vector<std::string>* preloaded;
        std::vector<std::string>* unloaded;
        void preload(const std::string& fullPath) override { preloaded->push_back(fullPath); }
        void unload(const std::string& fullPath) override { unloaded->push_back(fullPath); }
        void play(const std::string&, float, bool) override {}
        void stopAll() override {}
    };
    std::vector<std::string> preloaded, unloaded;
    auto recorder = std::make_unique<Recorder>();
    recorder->preloaded = &preloaded;
    recorder->unloaded = &unloaded;
    engine::SoundEngine* sounds = engine::SoundEngine::getInstance();
    // The engine is a singleton, so sounds preloaded by an earlier test have to be forgotten
    // before the recorder is attached.
    sounds->reset();
    sounds->setBackend(std::move(recorder));

    darts_test::LogCapture log;
    MyResources::preloadAudio();
    const std::vector<std::string> order = {"wingamedemo",
                                            "finalround",
                                            "finisheddart",
                                            "decision4demo",
                                            "selectplayerokdemo",
                                            "changeselecterdemo",
                                            "option",
                                            "btn",
                                            "back_listdemo",
                                            "1Dart_2_1",
                                            "2Dart",
                                            "3Dart",
                                            "miss",
                                            "s_bull",
                                            "D_BULL1_OK",
                                            "bust",
                                            "changeplayer",
                                            "error",
                                            "cricket_area_close",
                                            "game_start",
                                            "t15",
                                            "t16",
                                            "t17",
                                            "t18",
                                            "t19",
                                            "t20"};
    // The backend hears only of sounds that resolve, so all 26 exist among the assets.
    ASSERT_EQ(preloaded.size(), order.size());
    // Order matters here, not just membership. The backend receives the full path below the
    // resource root, whereas the engine is asked with the relative one.
    for (size_t i = 0; i < order.size(); ++i)
    {
        EXPECT_EQ(preloaded[i], std::string(DARTS_RESOURCES) + "/audio/" + order[i] + ".mp3");
        EXPECT_TRUE(sounds->isPreloaded("audio/" + order[i] + ".mp3"));
    }

    MyResources::unloadAudio();
    // 26 preloaded sounds minus the 5 that stay.
    EXPECT_EQ(unloaded.size(), 21u);
    for (const std::string& name : order)
    {
        bool stays = name == "wingamedemo" || name == "finalround" || name == "finisheddart" ||
                     name == "selectplayerokdemo" || name == "error";
        EXPECT_EQ(sounds->isPreloaded("audio/" + name + ".mp3"), stays) << name;
    }
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"MyResources::preloadAudio", "MyResources::unloadAudio"}));
    // Detaches the recorder while the two lists it points to still exist; they are destroyed when
    // the test returns.
    sounds->setBackend(nullptr);
    sounds->reset();
}

// The value is truncated to a whole number, logged, and only then raised to at least 1. So 0.99 is
// logged as 00 but gives 01.png, and -3 is logged as -3 with the same picture. There is no upper
// limit at 30: 31 gives 31.png, and 1e20 stops at the largest int. NaN counts as 0.
TEST(MyResourcesBadges, PathsClampBelowOneAndTruncateAndLogTheValueBeforeClamping)
{
    struct Case
    {
        float value;
        const char* file;
        const char* logged;
    };
    const Case cases[] = {
        {0.0f, "01.png", "00"},
        {-3.0f, "01.png", "-3"},
        {0.99f, "01.png", "00"},
        {1.0f, "01.png", "01"},
        {12.5f, "12.png", "12"},
        {29.99f, "29.png", "29"},
        {30.0f, "30.png", "30"},
        {31.0f, "31.png", "31"},
        {std::numeric_limits<float>::quiet_NaN(), "01.png", "00"},
        {1e20f, "2147483647.png", "2147483647"},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case, so that the list holds just the two lines of this value, in
        // the order of the two calls.
        darts_test::LogCapture log;
        EXPECT_EQ(MyResources::getRankingClassImage(c.value), std::string("Res/online/Class/") + c.file) << c.value;
        EXPECT_EQ(MyResources::getMyClassImage(c.value), std::string("Res/online/MyClass/") + c.file) << c.value;
        EXPECT_EQ(log.lines(), (std::vector<std::string>{std::string("MyResources::getRankingClassImage ") + c.logged,
                                                         std::string("MyResources::getMyClassImage ") + c.logged}));
    }
}

TEST(MyResourcesBadges, EveryClassFromOneToThirtyHasBothBadges)
{
    // The added half checks truncation on the real files: 30.5 has to find picture 30, where
    // rounding up would ask for 31.
    for (int c = 1; c <= 30; ++c)
    {
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(MyResources::getRankingClassImage(c + 0.5f))) << c;
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(MyResources::getMyClassImage(c + 0.5f))) << c;
    }
}
