package com.tamarek.wrapper;

import com.tamarek.hosttest.HostCalls;

/** A host wrapper with every method the game calls; each one only records the call. */
public final class CreativeWrapper {
    private CreativeWrapper() {}

    public static void logEvent(String name) { HostCalls.record("logEvent " + name); }
    public static void hideBanner() { HostCalls.record("hideBanner"); }
    public static void showBanner() { HostCalls.record("showBanner"); }
    public static void showInterstitial() { HostCalls.record("showInterstitial"); }
    public static void showCloseAds() { HostCalls.record("showCloseAds"); }
    public static void showRate() { HostCalls.record("showRate"); }
    public static void showMail() { HostCalls.record("showMail"); }
    public static void showMore() { HostCalls.record("showMore"); }
    public static void showFacebook() { HostCalls.record("showFacebook"); }
    public static void showUrl(String url) { HostCalls.record("showUrl " + url); }
    public static void openOtherApps(String packageId) { HostCalls.record("openOtherApps " + packageId); }
    public static void gameEnded() { HostCalls.record("gameEnded"); }
}
