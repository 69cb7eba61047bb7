package com.tamarek.wrapper;

import com.tamarek.hosttest.HostCalls;

/**
 * An older host wrapper: no hideBanner, a showUrl of the wrong signature, a showRate that
 * throws. The game must carry on as if those calls did nothing.
 */
public final class CreativeWrapper {
    private CreativeWrapper() {}

    public static void logEvent(String name) { HostCalls.record("logEvent " + name); }
    public static void showBanner() { HostCalls.record("showBanner"); }
    public static void showUrl(String url, int flags) { HostCalls.record("showUrl " + url); }
    public static void showRate() { throw new IllegalStateException("no store on this device"); }
    public static void openOtherApps(String packageId) { HostCalls.record("openOtherApps " + packageId); }
}
