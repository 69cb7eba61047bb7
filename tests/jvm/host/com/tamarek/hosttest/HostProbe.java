package com.tamarek.hosttest;

/** Test-only natives (libhostprobe.so) that reach into the loaded libmenulis.so. */
public final class HostProbe {
    private HostProbe() {}

    /** Calls the library's JNI_OnLoad again with this VM and returns what it answers. */
    public static native int onLoadVersion();

    /** Calls the library's C-linkage host function `method` with the UTF-8 bytes (or none). */
    public static native void callHost(String method, byte[] utf8OrNull);

    /** The same `times` times within one native call. */
    public static native void callHostRepeatedly(String method, byte[] utf8OrNull, int times);

    /** Class name of the running scene's layer, or "" when there is none. */
    public static native String runningLayerClass();
}
