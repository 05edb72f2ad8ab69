// The shared sounds and frame animations of every screen, loaded into and removed from the engine's caches,
// and the paths of the rating-class badges.
#pragma once

#include <string>

class MyResources
{
public:
    // Skill timings of the RPG characters, in seconds; the loaders state their own delays.
    static constexpr float role_ready_skill_time = 0.07f;
    static constexpr float role_skill_time = 0.07f;
    static constexpr float boss_ready_skill_time = 0.08f;
    static constexpr float boss_skill_time = 0.1f;

    static void preloadAudio();
    static void unloadAudio();
    static void preloadDartAudio();

    // "Res/online/Class/%02d.png" of the class value, truncated, at least 1.
    static std::string getRankingClassImage(float rankingClass);
    // "Res/online/MyClass/%02d.png" of the class value, truncated, at least 1.
    static std::string getMyClassImage(float rankingClass);

    static void loadBtnAnimation();
    static void loadBullAnimation();
    static void unloadBullAnimation();
    static void loadBustAnimation();
    static void unloadBustAnimation();
    static void loadCoinAnimation();
    static void removeCoinAnimation();
    static void loadBossAnimation();
    static void unloadBossAnimation();

    static void loadRole1Animation();
    static void loadRole2Animation();
    static void loadRole3Animation();
    static void loadRole4Animation();
    static void loadRole5Animation();
    static void loadRole6Animation();
    static void loadRole7Animation();
    static void loadRole8Animation();
    static void loadRole9Animation();
    static void loadRole10Animation();
    static void unloadRole1Animation();
    static void unloadRole2Animation();
    static void unloadRole3Animation();
    static void unloadRole4Animation();
    static void unloadRole5Animation();
    static void unloadRole6Animation();

    static void loadBoxingDefAnimation();
    static void unloadBoxingDefAnimation();
};
