package com.tamarek.hosttest;

import com.tamarek.engine.GameNative;
import java.nio.charset.StandardCharsets;
import java.util.List;

/**
 * A plain-JVM host for libmenulis.so: loads it, makes the renderer start-up call, renders
 * frames in real time and checks what reaches the wrapper. Argument "full" runs against the
 * wrapper with every method, "partial" against one that lacks some.
 */
public final class HostTest {
    private static final int JNI_VERSION_1_4 = 0x00010004;
    private static final int KEYCODE_BACK = 4;
    private static final int KEYCODE_VOLUME_UP = 24;
    private static int failures = 0;
    private static int passes = 0;

    private HostTest() {}

    private static void check(boolean ok, String what) {
        if (ok) {
            passes++;
            System.out.println("ok   " + what);
        } else {
            failures++;
            System.out.println("FAIL " + what);
        }
    }

    private static double secondsSince(long startNanos) {
        return (System.nanoTime() - startNanos) / 1e9;
    }

    /** Renders frames for about `seconds` of real time, as a GL thread would. */
    private static void renderFor(double seconds) throws InterruptedException {
        long start = System.nanoTime();
        while (secondsSince(start) < seconds) {
            GameNative.nativeRender();
            Thread.sleep(8);
        }
    }

    /** Renders frames until `done` holds or `seconds` of real time have passed: on a busy
     *  machine frames come late, and the game's clock with them. */
    private static void renderUntil(java.util.function.BooleanSupplier done, double seconds)
            throws InterruptedException {
        long start = System.nanoTime();
        while (!done.getAsBoolean() && secondsSince(start) < seconds) {
            GameNative.nativeRender();
            Thread.sleep(8);
        }
    }

    private static String utf8Call(String method, String text) {
        HostProbe.callHost(method, text.getBytes(StandardCharsets.UTF_8));
        List<String> calls = HostCalls.snapshot();
        return calls.isEmpty() ? "" : calls.get(calls.size() - 1);
    }

    public static void main(String[] args) throws Exception {
        boolean full = args.length > 0 && args[0].equals("full");
        System.loadLibrary("menulis");
        System.loadLibrary("hostprobe");
        check(HostProbe.onLoadVersion() == JNI_VERSION_1_4, "JNI_OnLoad answers JNI 1.4");

        // Before the start-up call there is no game: frames, touches, pauses do nothing and
        // Back is left to the host.
        GameNative.nativeRender();
        GameNative.nativeOnPause();
        GameNative.nativeOnResume();
        GameNative.nativeTouchesBegin(0, 400, 300);
        GameNative.nativeTouchesMove(new int[] {0}, new float[] {410}, new float[] {300});
        GameNative.nativeTouchesEnd(0, 410, 300);
        check(!GameNative.nativeKeyDown(KEYCODE_BACK), "Back before the start-up call is the host's");
        check(HostCalls.snapshot().isEmpty(), "nothing reaches the host before the start-up call");

        long launch = System.nanoTime();
        GameNative.nativeInit(800, 600);
        List<String> atLaunch = HostCalls.snapshot();
        if (full) {
            check(atLaunch.equals(List.of("hideBanner")), "the launch hides the banner: " + atLaunch);
        } else {
            check(atLaunch.isEmpty(), "a wrapper without hideBanner is not called: " + atLaunch);
        }
        check(HostProbe.runningLayerClass().equals("SceneSplash"),
              "the splash runs after the launch: " + HostProbe.runningLayerClass());

        // The splash takes no input.
        GameNative.nativeTouchesBegin(0, 400, 300);
        GameNative.nativeTouchesMove(new int[] {0}, new float[] {420}, new float[] {310});
        GameNative.nativeTouchesEnd(0, 420, 310);
        GameNative.nativeTouchesCancel(new int[] {1, 2}, new float[] {1, 2}, new float[] {3});
        check(GameNative.nativeKeyDown(KEYCODE_BACK), "Back is handled");
        check(!GameNative.nativeKeyDown(KEYCODE_VOLUME_UP), "other keys are left to the host");

        // A second in the background during the splash does not count towards its 4 s.
        double pausedSeconds = 0;
        boolean paused = false;
        String loadingEvent = "logEvent SceneLoading";
        while (!HostCalls.snapshot().contains(loadingEvent) && secondsSince(launch) < 15) {
            GameNative.nativeRender();
            Thread.sleep(8);
            if (full && !paused && secondsSince(launch) >= 1.0) {
                long pauseStart = System.nanoTime();
                GameNative.nativeOnPause();
                renderFor(1.0);
                GameNative.nativeOnResume();
                pausedSeconds = secondsSince(pauseStart);
                paused = true;
            }
        }
        double loadingAt = secondsSince(launch) - pausedSeconds;
        // Counting the background second would log it at about 3 s. Late frames on a busy
        // machine only ever make it later; the upper bound catches a splash that stalls.
        check(loadingAt >= 3.95 && loadingAt < 6.5,
              String.format("SceneLoading is logged %.3f s of play after the launch", loadingAt));
        if (full) {
            check(HostCalls.snapshot().equals(List.of("hideBanner", loadingEvent, "hideBanner")),
                  "splash and loading hide the banner: " + HostCalls.snapshot());
        } else {
            check(HostCalls.snapshot().equals(List.of(loadingEvent)),
                  "only the methods the wrapper has are called: " + HostCalls.snapshot());
        }

        String text = "Menulis \u2713 \u00fc \ud83d\ude00";
        check(utf8Call("openOtherApps", text).equals("openOtherApps " + text),
              "non-ASCII text reaches the host intact");
        check(utf8Call("logEvent", "a\u00e9\u4e2d\ud83c\udf4e").equals("logEvent a\u00e9\u4e2d\ud83c\udf4e"),
              "two-, three- and four-byte characters reach the host intact");
        int before = HostCalls.count();
        HostProbe.callHost("showUrl", "https://example.invalid/".getBytes(StandardCharsets.UTF_8));
        HostProbe.callHost("showRate", null);
        HostProbe.callHost("hideBanner", null);
        if (full) {
            check(HostCalls.count() == before + 3, "every host method is reached");
        } else {
            check(HostCalls.count() == before,
                  "a missing method, a wrong signature and a throwing method leave no trace");
            check(utf8Call("openOtherApps", "com.tamarek.mewarnai").equals("openOtherApps com.tamarek.mewarnai"),
                  "calls after a failed one still arrive");
        }

        // 100,000 host calls within one native call: every one arrives, and -Xcheck:jni reports
        // any local reference the bridge leaves behind (ctest fails on that warning).
        int beforeMany = HostCalls.count();
        HostProbe.callHostRepeatedly("logEvent", "many".getBytes(StandardCharsets.UTF_8), 100000);
        check(HostCalls.count() == beforeMany + 100000,
              "100,000 host calls from one native call: " + (HostCalls.count() - beforeMany));

        // A re-created surface keeps the running scene and all its state.
        renderUntil(() -> HostProbe.runningLayerClass().equals("SceneLoading"), 5.0);
        String running = HostProbe.runningLayerClass();
        check(running.equals("SceneLoading"), "the loading screen runs after the fade: " + running);
        int callsBefore = HostCalls.count();
        GameNative.nativeInit(800, 600);
        check(HostProbe.runningLayerClass().equals(running), "a second start-up call keeps the scene");
        check(HostCalls.count() == callsBefore, "a second start-up call does not launch again");
        renderFor(1.5);
        List<String> after = HostCalls.snapshot().subList(callsBefore, HostCalls.count());
        check(!after.contains(loadingEvent) && !HostProbe.runningLayerClass().equals("SceneSplash"),
              "the game goes on from where it was: " + after + ", now " + HostProbe.runningLayerClass());

        if (full) {
            // Keys and touches reach the game through the natives: Back on the menu asks to
            // leave, and a tap in surface pixels (y down) on Review opens the rating page.
            long waitStart = System.nanoTime();
            while (!HostCalls.snapshot().contains("logEvent SceneMenu") && secondsSince(waitStart) < 5) {
                renderFor(0.05);
            }
            renderFor(1.3);  // the menu's opening second
            check(GameNative.nativeKeyDown(KEYCODE_BACK), "Back on the menu is handled");
            renderUntil(() -> HostCalls.snapshot().contains("logEvent SceneExit"), 3.0);
            check(HostCalls.snapshot().contains("logEvent SceneExit"),
                  "Back on the menu opens the exit question: " + HostProbe.runningLayerClass());
            renderFor(1.5);  // the panel slides in
            float x = 512f * 800 / 1024, y = (768f - 194) * 600 / 768;  // Review at (512, 194)
            int beforeTap = HostCalls.count();
            GameNative.nativeTouchesBegin(0, x, y);
            renderFor(0.1);
            GameNative.nativeTouchesEnd(0, x, y);
            renderUntil(() -> HostCalls.snapshot().subList(beforeTap, HostCalls.count()).contains("showRate"), 3.0);
            List<String> afterTap = HostCalls.snapshot().subList(beforeTap, HostCalls.count());
            check(afterTap.contains("showRate"),
                  "a tap on Review in surface pixels reaches the host: " + afterTap);

            // Later (at rest at (130, 720)) says goodbye; after the farewell the game ends, tells
            // the host, leaves Back to it, and a new start-up call starts it again from the splash.
            float laterX = 130f * 800 / 1024, laterY = (768f - 720) * 600 / 768;
            GameNative.nativeTouchesBegin(0, laterX, laterY);
            renderFor(0.1);
            GameNative.nativeTouchesEnd(0, laterX, laterY);
            long byeStart = System.nanoTime();
            while (!HostCalls.snapshot().contains("gameEnded") && secondsSince(byeStart) < 10) renderFor(0.05);
            List<String> calls = HostCalls.snapshot();
            check(calls.indexOf("gameEnded") == calls.size() - 1 && calls.indexOf("gameEnded") == calls.lastIndexOf("gameEnded"),
                  "the end of the game is reported once, last: " + calls.subList(Math.max(0, calls.size() - 4), calls.size()));
            check(!GameNative.nativeKeyDown(KEYCODE_BACK), "after the end Back is the host's");
            renderFor(0.3);
            check(HostProbe.runningLayerClass().isEmpty() && HostCalls.count() == calls.size(),
                  "after the end nothing runs: " + HostProbe.runningLayerClass());
            GameNative.nativeInit(800, 600);
            check(HostProbe.runningLayerClass().equals("SceneSplash"),
                  "a start-up call after the end starts from the splash: " + HostProbe.runningLayerClass());
            List<String> again = HostCalls.snapshot().subList(calls.size(), HostCalls.count());
            check(again.equals(List.of("hideBanner")), "the new launch hides the banner: " + again);
            check(GameNative.nativeKeyDown(KEYCODE_BACK), "Back is the game's again");
            renderUntil(() -> HostProbe.runningLayerClass().equals("SceneLoading"), 12.0);
            check(HostCalls.snapshot().contains("logEvent SceneLoading") && HostProbe.runningLayerClass().equals("SceneLoading"),
                  "the new game goes on to the loading screen: " + HostProbe.runningLayerClass());
        }

        System.out.println(passes + " passed, " + failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
