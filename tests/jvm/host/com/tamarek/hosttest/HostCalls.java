package com.tamarek.hosttest;

import java.util.ArrayList;
import java.util.List;

/** Every call the game made into the wrapper, as "method" or "method argument". */
public final class HostCalls {
    private static final List<String> calls = new ArrayList<>();

    private HostCalls() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized List<String> snapshot() {
        return new ArrayList<>(calls);
    }

    public static synchronized int count() {
        return calls.size();
    }
}
