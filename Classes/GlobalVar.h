// The game's static helpers: the progress store, sounds by name, random numbers and the calls
// to the host application. Static members only; never instantiated. Engine thread only.
#pragma once
#include <cstdint>
#include <string>

class GlobalVar {
public:
    GlobalVar() = delete;

    // How many times the main menu finished its opening in this process (interstitial rule).
    static int32_t interstitialCounter;

    // Progress store: "used%d" counts entries into a module's writing scene (default 0);
    // "MUSIC" is the music switch (default on). Writes reach the store at once.
    static void setUsedModule(int module);
    // The counter as "%d X", e.g. "12 X".
    static std::string getUsedModule(int module);
    static bool isMusicEnabled();
    static void setMusicEnabled(bool enabled);

    // Uniform integer in [low, high] from the unseeded lrand48, so every process start draws
    // the same sequence. high < low gives low.
    static int getRandom(int low, int high);

    // Sounds by name: an asset path under "sfx/" without extension; ".ogg" is appended.
    // A missing file plays nothing. Effects always sound; the music switch governs only the
    // background tunes.
    static void playEffect(std::string name);
    static void playBackgroundMusic(std::string name, bool loop);
    // "sfx/theme", looped, unless a tune already plays or music is switched off.
    static void playMainTheme();
    // "sfx/gameplay", looped, replacing what plays; nothing when music is switched off.
    static void playGameTheme();

    // Host calls (the host's wrapper class; nothing happens without a host).
    static void jniLogEvent(std::string name);
    static void jniHideBannerAds();
    static void jniShowBannerAds();
    // Asks for an interstitial on the 3rd, 5th, 7th ... call; counts every call.
    static void jniShowInterstitialAds();
    static void jniShowCloseAds();
    static void jniShowRate();
    static void jniShowMail();
    static void jniShowMore();
    static void jniShowFB();
    static void jniShowUrl(std::string url);
    // Ends the game: shuts the sound engine down and ends the director. No host call.
    static void jniExitApp();
};
