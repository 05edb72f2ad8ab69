// Sound preloading, the table of frame animations with their loaders and removals, and the badge paths.
#include "core/MyResources.h"

#include "audio/SoundEngine.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

// One animation: its key, the sheet its frames come from, the frame name pattern with its first and last
// index, and the delay per frame in seconds.
struct AnimationBlock
{
    // The name under which the animation cache holds the animation; removals must use the same
    // text.
    std::string key;
    std::string plist;
    // Filled in by snprintf with the frame index, so it needs exactly one integer conversion.
    std::string pattern;
    int first;
    // Inclusive: first 1 and last 20 make twenty frames.
    int last;
    float delay;
};

// One step of a removal: a sheet out of the sprite-frame cache, or a key out of the animation cache.
struct RemovalStep
{
    enum Kind
    {
        Sheet,
        Key
    } kind;
    // A sheet's file path or an animation key, depending on kind.
    std::string name;
};

// The win, final-round, finished-dart, player-selected and error sounds are not in the unload
// list, so unloadAudio leaves them alone.
const char* const kPreloadList[] = {
    "audio/wingamedemo.mp3",
    "audio/finalround.mp3",
    "audio/finisheddart.mp3",
    "audio/decision4demo.mp3",
    "audio/selectplayerokdemo.mp3",
    "audio/changeselecterdemo.mp3",
    "audio/option.mp3",
    "audio/btn.mp3",
    "audio/back_listdemo.mp3",
    "audio/1Dart_2_1.mp3",
    "audio/2Dart.mp3",
    "audio/3Dart.mp3",
    "audio/miss.mp3",
    "audio/s_bull.mp3",
    "audio/D_BULL1_OK.mp3",
    "audio/bust.mp3",
    "audio/changeplayer.mp3",
    "audio/error.mp3",
    "audio/cricket_area_close.mp3",
    "audio/game_start.mp3",
    "audio/t15.mp3",
    "audio/t16.mp3",
    "audio/t17.mp3",
    "audio/t18.mp3",
    "audio/t19.mp3",
    "audio/t20.mp3",
};

// The sounds that only the games use; the menu and result sounds stay loaded.
const char* const kUnloadList[] = {
    "audio/1Dart_2_1.mp3",
    "audio/2Dart.mp3",
    "audio/3Dart.mp3",
    "audio/miss.mp3",
    "audio/s_bull.mp3",
    "audio/D_BULL1_OK.mp3",
    "audio/bust.mp3",
    "audio/btn.mp3",
    "audio/changeselecterdemo.mp3",
    "audio/decision4demo.mp3",
    "audio/back_listdemo.mp3",
    "audio/changeplayer.mp3",
    "audio/option.mp3",
    "audio/cricket_area_close.mp3",
    "audio/game_start.mp3",
    "audio/t15.mp3",
    "audio/t16.mp3",
    "audio/t17.mp3",
    "audio/t18.mp3",
    "audio/t19.mp3",
    "audio/t20.mp3",
};

// A plain %d does not pad: option000%d.png gives option0001.png for 1 and option00010.png for 10.
// The %02d of game_end gives 01 to 07. Frame names in the sheets must follow the same form.
const std::vector<AnimationBlock> kBtnBlocks = {
    {"btn_bleState", "Res/btnanimation/btnOnlinePlist.plist", "bt_online000%d.png", 1, 20, 0.02f},
    {"btn_option", "Res/btnanimation/btnOption.plist", "option000%d.png", 1, 20, 0.02f},
    {"player_card_effect", "Res/btnanimation/playereffect.plist", "Player000%d.png", 1, 20, 0.02f},
    {"game_end", "Res/plist/gameEnd.plist", "game_bg%02d.png", 1, 7, 0.15f},
};

// Each entry has a sheet of its own, so loading this table adds eight sheets.
const std::vector<AnimationBlock> kBullBlocks = {
    {"sbull", "Res/plist/Sbull.plist", "sbull000%d.png", 1, 8, 0.1f},
    {"dbull", "Res/plist/Dbull.plist", "dbull000%d.png", 1, 8, 0.1f},
    {"t15", "Res/plist/throwanimation_45.plist", "HitFire%02d.png", 1, 20, 0.08f},
    {"t16", "Res/plist/throwanimation_48.plist", "Magic%02d.png", 1, 15, 0.08f},
    {"t17", "Res/plist/throwanimation_51.plist", "Explosion%02d.png", 1, 25, 0.08f},
    {"t18", "Res/plist/throwanimation_54.plist", "Darkness%02d.png", 1, 25, 0.08f},
    {"t19", "Res/plist/throwanimation_57.plist", "Breath%02d.png", 1, 20, 0.08f},
    {"t20", "Res/plist/throwanimation_60.plist", "Gun%02d.png", 1, 30, 0.08f},
};

const std::vector<AnimationBlock> kBustBlocks = {
    {"bust", "Res/plist/bust.plist", "burst_000%d.png", 1, 3, 0.05f},
};

// Shared by the coin's loader and its removal, so both name the same sheet.
const char* const kCoinSheet = "Res/plist/coin.plist";

// The three blood entries are single-frame animations, with first and last both 1. A new entry
// also needs its steps in kBossRemoval if it is to go when the boss is unloaded.
const std::vector<AnimationBlock> kBossBlocks = {
    {"boss_blood_high", "Res/rpg/Boss/boss_high.plist", "varorozer_rpg_monster_high_0%d.png", 1, 1, 0.2f},
    {"boss_blood_mid", "Res/rpg/Boss/boss_mid.plist", "varorozer_rpg_monster_mid_0%d.png", 1, 1, 0.2f},
    {"boss_blood_low", "Res/rpg/Boss/boss_low.plist", "varorozer_rpg_monster_low_0%d.png", 1, 1, 0.2f},
    {"boss_fight", "Res/rpg/Boss/boss_fight.plist", "BOSS_Recovery_%02d.png", 1, 31, 0.1f},
    {"boss_ready_fight_high", "Res/rpg/Boss/boss_ready_fight_high.plist", "boss_ready_fight_high%d.png", 1, 5, 0.2f},
    {"boss_ready_fight_mid", "Res/rpg/Boss/boss_ready_fight_mid.plist", "boss_ready_fight_mid%d.png", 1, 5, 0.2f},
    {"boss_ready_fight_low", "Res/rpg/Boss/boss_ready_fight_low.plist", "boss_ready_fight_low%d.png", 1, 5, 0.2f},
    {"role_addBlood", "Res/rpg/rpgaddBlood.plist", "Recovery_%02d.png", 1, 25, 0.05f},
    {"game_over", "Res/plist/gameover.plist", "varorozer_rpg_bg_gameover%02d.png", 1, 3, 0.2f},
};

// The boss's ready-fight sheets and the game-over animation stay for the next RPG game.
const std::vector<RemovalStep> kBossRemoval = {
    {RemovalStep::Sheet, "Res/rpg/Boss/boss_fight.plist"},
    {RemovalStep::Sheet, "Res/rpg/Boss/boss_high.plist"},
    {RemovalStep::Sheet, "Res/rpg/Boss/boss_low.plist"},
    {RemovalStep::Sheet, "Res/rpg/Boss/boss_mid.plist"},
    {RemovalStep::Key, "boss_blood_high"},
    {RemovalStep::Key, "boss_blood_mid"},
    {RemovalStep::Key, "boss_blood_low"},
    {RemovalStep::Key, "boss_fight"},
    {RemovalStep::Key, "boss_ready_fight_high"},
    {RemovalStep::Key, "boss_ready_fight_mid"},
    {RemovalStep::Key, "boss_ready_fight_low"},
    {RemovalStep::Sheet, "Res/rpg/rpgaddBlood.plist"},
    {RemovalStep::Key, "role_addBlood"},
};

// Counts from 0, so frames 0 to 15 make sixteen.
const std::vector<AnimationBlock> kBoxingBlocks = {
    {"boxing_addBlood", "Res/boxing/addBlood.plist", "addBlood%d.png", 0, 15, 0.05f},
};

// Heroes 1 to 6 share one shape and differ only in the frame counts of their two skill animations.
struct EarlyHero
{
    // Last index of the roleN_skill frames, played under the roleN_fight key.
    int fightFrames;
    // Last index of the roleN_ready_skill frames, played under the roleN_fight_skill key.
    int skillFrames;
};
// Hero N is at index N - 1: hero 2 has 15 fight frames and 8 skill frames.
const EarlyHero kEarlyHeroes[6] = {{11, 8}, {15, 8}, {9, 8}, {9, 8}, {11, 10}, {13, 6}};

// Heroes 7 to 10 have a sheet per ready-fight animation and no fight-skill animation.
struct LateHero
{
    // A full pattern rather than a count alone, because these frame names do not contain the
    // hero's role number.
    const char* fightPattern;
    int fightFrames;
    bool twoDigitReady; // hero 7's mid and low ready-fight frames have two-digit numbers
};
// Hero N is at index N - 7, so hero 10 takes the last row.
const LateHero kLateHeroes[4] = {{"R1_high_Recovery_%02d.png", 18, true},
                                 {"R2_high_Recovery_%02d.png", 17, false},
                                 {"R3_high_Recovery_%02d.png", 14, false},
                                 {"R4_high_Recovery_%02d.png", 15, false}};

// "Res/rpg/role/roleN/roleN", the start of every sheet name of hero N.
std::string heroDir(int hero)
{
    const std::string n = std::to_string(hero);
    return "Res/rpg/role/role" + n + "/role" + n;
}

// Builds the hero's table anew on each call: eight blocks for heroes 1 to 6, seven for 7 to 10.
// The hero must be from 1 to 10, as the number indexes the tables above unchecked. Loading and
// unloading both call it, which keeps their keys the same.
std::vector<AnimationBlock> heroBlocks(int hero)
{
    const std::string n = std::to_string(hero);
    const std::string dir = heroDir(hero);
    const std::string role = "role" + n;
    std::vector<AnimationBlock> blocks;
    // For hero 3 and high this gives the key role3_blood_high, the sheet
    // Res/rpg/role/role3/role3_high.plist and the single frame varorozer_rpg_role3_high1.png.
    for (const char* level : {"high", "mid", "low"})
        blocks.push_back({role + "_blood_" + level, dir + "_" + level + ".plist",
                          "varorozer_rpg_" + role + "_" + level + "%d.png", 1, 1, 0.2f});
    if (hero <= 6)
    {
        const EarlyHero& h = kEarlyHeroes[hero - 1];
        blocks.push_back({role + "_fight", dir + "_fight.plist", role + "_skill%d.png", 1, h.fightFrames, 0.07f});
        // The three levels share one sheet and stand next to each other, so runBlocks adds that
        // sheet once.
        for (const char* level : {"high", "mid", "low"})
            blocks.push_back({role + "_ready_fight_" + level, dir + "_ready_fight.plist",
                              role + "_ready_fight_" + level + "%d.png", 1, 3, 0.2f});
        blocks.push_back(
            {role + "_fight_skill", dir + "_ready_skill.plist", role + "_ready_skill%d.png", 1, h.skillFrames, 0.07f});
    }
    else
    {
        const LateHero& h = kLateHeroes[hero - 7];
        // The sheet name ends in _fight_hight here, while heroes 1 to 6 use _fight.
        blocks.push_back({role + "_fight", dir + "_fight_hight.plist", h.fightPattern, 1, h.fightFrames, 0.07f});
        for (const char* level : {"high", "mid", "low"})
        {
            // Hero 7 reads role7_ready_fight_high1.png for high but role7_ready_fight_mid01.png
            // for mid; heroes 8 to 10 use the unpadded form at every level.
            bool twoDigits = h.twoDigitReady && std::string(level) != "high";
            blocks.push_back({role + "_ready_fight_" + level, dir + "_ready_fight_" + level + ".plist",
                              role + "_ready_fight_" + level + (twoDigits ? "%02d.png" : "%d.png"), 1, 5, 0.2f});
        }
    }
    return blocks;
}

std::string frameName(const std::string& pattern, int index)
{
    // The patterns are this file's own constants, each with one integer conversion.
    char name[160];
    // Writes at most 159 characters and the terminator; a longer name would be cut and no longer
    // match its frame.
    std::snprintf(name, sizeof name, pattern.c_str(), index);
    return name;
}

// Looks the frames up by name in playing order. The sheet must already be in the sprite-frame
// cache, so callers add it first. A last index below the first gives an empty list.
std::vector<engine::SpriteFrame*> collectFrames(const AnimationBlock& block)
{
    std::vector<engine::SpriteFrame*> frames;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (int i = block.first; i <= block.last; ++i)
        frames.push_back(cache->getSpriteFrameByName(frameName(block.pattern, i)));
    return frames;
}

void registerAnimation(const std::vector<engine::SpriteFrame*>& frames, float delay, const std::string& key)
{
    // The delay applies to each frame and the animation plays once: 20 frames at 0.02 take 0.4
    // seconds.
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, delay, 1);
    // When the animation ends the sprite stays on its last frame instead of going back to the
    // picture it had before.
    animation->setRestoreOriginalFrame(false);
    engine::AnimationCache::getInstance()->addAnimation(animation, key);
}

// Adds each block's sheet when it differs from the previous block's, then registers the block's
// animation; `progress` writes a numbered line between the animations.
void runBlocks(const std::vector<AnimationBlock>& blocks, bool progress)
{
    // Remembers just the block before, so blocks that share a sheet must be neighbours for it to
    // be added once.
    std::string previousSheet;
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        const AnimationBlock& block = blocks[i];
        // No line comes before the first block, so the nine boss blocks write the numbers 1 to 8.
        if (progress && i > 0)
            engine::log("MyResources::%zu", i);
        if (block.plist != previousSheet)
        {
            // Has to happen before collectFrames, which finds the frames by name in this cache.
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(block.plist);
            previousSheet = block.plist;
        }
        registerAnimation(collectFrames(block), block.delay, block.key);
    }
}

// Carries out the steps in the order given. The sprite-frame and animation caches are separate, so
// dropping a sheet does not drop the animations built from it; a full removal lists both.
void runRemoval(const std::vector<RemovalStep>& steps)
{
    for (const RemovalStep& step : steps)
    {
        if (step.kind == RemovalStep::Sheet)
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(step.name);
        else
            engine::AnimationCache::getInstance()->removeAnimation(step.name);
    }
}

// Hero 1 loads without the numbered progress lines; the others write them.
void loadRole(int hero)
{
    engine::log("MyResources::loadRole%dAnimation", hero);
    runBlocks(heroBlocks(hero), hero >= 2);
}

// Everything the hero's loader added: its six sheets, then its eight keys in loading order.
void unloadRole(int hero)
{
    std::vector<RemovalStep> steps;
    // These names fit heroes 1 to 6. Heroes 7 to 10 name their fight and ready-fight sheets
    // differently, so this list would not cover them.
    for (const char* sheet : {"high", "mid", "low", "fight", "ready_fight", "ready_skill"})
        steps.push_back({RemovalStep::Sheet, heroDir(hero) + "_" + sheet + ".plist"});
    // The keys come from the same builder that loading uses, so a block added there is also
    // removed here.
    for (const AnimationBlock& block : heroBlocks(hero))
        steps.push_back({RemovalStep::Key, block.key});
    runRemoval(steps);
}

// The class as a whole number, truncated toward zero; values a float holds beyond int (and NaN, which
// compares false everywhere) are brought into range instead of overflowing the conversion.
int truncateClass(float value)
{
    // Tested first, because NaN would pass both range checks and reach the cast, whose result is
    // then undefined.
    if (std::isnan(value))
        return 0;
    // The limit is 2 to the power 31, one above INT_MAX, because a float cannot hold INT_MAX
    // exactly. The largest float below it still fits an int.
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    // Drops the fraction: 3.9 becomes 3 and -0.5 becomes 0.
    return static_cast<int>(value);
}

// Raises classes below 1 to 1 and then truncates: 0.4 gives 1 and 7.8 gives 7. There is no upper
// limit, so a large class yields a number whether or not a picture exists for it.
int badgeNumber(float value)
{
    // Written so that NaN also gives class 1.
    if (!(value >= 1.0f))
        value = 1.0f;
    return truncateClass(value);
}

} // namespace

void MyResources::preloadAudio()
{
    engine::log("MyResources::preloadAudio");
    for (const char* path : kPreloadList)
        engine::SoundEngine::getInstance()->preloadEffect(path);
}

void MyResources::unloadAudio()
{
    engine::log("MyResources::unloadAudio");
    for (const char* path : kUnloadList)
        engine::SoundEngine::getInstance()->unloadEffect(path);
}

void MyResources::preloadDartAudio() {}

std::string MyResources::getRankingClassImage(float rankingClass)
{
    // Logs the class before it is raised to 1: for 0.5 the log says 00 while the path ends in
    // 01.png.
    engine::log("MyResources::getRankingClassImage %02d", truncateClass(rankingClass));
    // Large enough for any int: 17 characters of folder, up to 10 digits, the ending and the
    // terminator come to 32.
    char path[48];
    std::snprintf(path, sizeof path, "Res/online/Class/%02d.png", badgeNumber(rankingClass));
    return path;
}

// Follows the same rule as getRankingClassImage but in the MyClass folder: 3.7 gives
// Res/online/MyClass/03.png.
std::string MyResources::getMyClassImage(float rankingClass)
{
    engine::log("MyResources::getMyClassImage %02d", truncateClass(rankingClass));
    char path[48];
    std::snprintf(path, sizeof path, "Res/online/MyClass/%02d.png", badgeNumber(rankingClass));
    return path;
}

// Loads four animations from four sheets, without progress lines in the log.
void MyResources::loadBtnAnimation()
{
    engine::log("MyResources::loadBtnAnimation");
    runBlocks(kBtnBlocks, false);
}

void MyResources::loadBullAnimation()
{
    engine::log("MyResources::loadBullAnimation");
    runBlocks(kBullBlocks, false);
}

void MyResources::unloadBullAnimation() {}

void MyResources::loadBustAnimation()
{
    runBlocks(kBustBlocks, false);
}

// Both steps are needed: the sheet leaves the sprite-frame cache and the key leaves the animation
// cache.
void MyResources::unloadBustAnimation()
{
    runRemoval({{RemovalStep::Sheet, "Res/plist/bust.plist"}, {RemovalStep::Key, "bust"}});
}

void MyResources::loadCoinAnimation()
{
    // One list of frames for both speeds of the spinning coin.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kCoinSheet);
    // A temporary block with no key or delay, since collectFrames reads just the pattern and the
    // range; the sheet is added by the line above. The frames are coin001.png to coin006.png.
    std::vector<engine::SpriteFrame*> frames = collectFrames({"", kCoinSheet, "coin00%d.png", 1, 6, 0.0f});
    // Six frames take 0.12 seconds here and 0.6 seconds in the slow one. They are two cache
    // entries, so removeCoinAnimation drops both keys.
    registerAnimation(frames, 0.02f, "fast");
    registerAnimation(frames, 0.1f, "slow");
}

void MyResources::removeCoinAnimation()
{
    runRemoval({{RemovalStep::Key, "fast"}, {RemovalStep::Key, "slow"}, {RemovalStep::Sheet, kCoinSheet}});
}

void MyResources::loadBossAnimation()
{
    engine::log("MyResources::loadBossAnimation");
    runBlocks(kBossBlocks, true);
}

// Removes what kBossRemoval lists, which is less than loadBossAnimation adds.
void MyResources::unloadBossAnimation()
{
    runRemoval(kBossRemoval);
}

// This and the following loaders each pass a fixed hero number, which keeps heroBlocks within its
// tables.
void MyResources::loadRole1Animation()
{
    loadRole(1);
}
void MyResources::loadRole2Animation()
{
    loadRole(2);
}
void MyResources::loadRole3Animation()
{
    loadRole(3);
}
void MyResources::loadRole4Animation()
{
    loadRole(4);
}
void MyResources::loadRole5Animation()
{
    loadRole(5);
}
void MyResources::loadRole6Animation()
{
    loadRole(6);
}
// From here on the heroes use the second table: separate ready-fight sheets and no fight-skill
// key.
void MyResources::loadRole7Animation()
{
    loadRole(7);
}
void MyResources::loadRole8Animation()
{
    loadRole(8);
}
void MyResources::loadRole9Animation()
{
    loadRole(9);
}
void MyResources::loadRole10Animation()
{
    loadRole(10);
}

// The unloaders end at hero 6, matching the sheet names that unloadRole builds.
void MyResources::unloadRole1Animation()
{
    unloadRole(1);
}
void MyResources::unloadRole2Animation()
{
    unloadRole(2);
}
void MyResources::unloadRole3Animation()
{
    unloadRole(3);
}
void MyResources::unloadRole4Animation()
{
    unloadRole(4);
}
void MyResources::unloadRole5Animation()
{
    unloadRole(5);
}
void MyResources::unloadRole6Animation()
{
    unloadRole(6);
}

// One pass over its sixteen frames at 0.05 takes 0.8 seconds.
void MyResources::loadBoxingDefAnimation()
{
    engine::log("MyResources::loadBoxingDefAnimation");
    runBlocks(kBoxingBlocks, false);
}

// Path and key are written out again here, so a change in kBoxingBlocks must be repeated in this
// list.
void MyResources::unloadBoxingDefAnimation()
{
    runRemoval({{RemovalStep::Sheet, "Res/boxing/addBlood.plist"}, {RemovalStep::Key, "boxing_addBlood"}});
}
