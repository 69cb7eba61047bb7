// The game's calls into the host application: one C-linkage function per static method of the
// Java class com/tamarek/wrapper/CreativeWrapper, with the same name. Each looks the method up
// by class, name and signature and calls it; when the class or the method is missing nothing
// happens (the pending Java exception is cleared). Text arguments are UTF-8 and become new Java
// strings; a null text pointer is passed as the empty string.
//
// With no Java VM (desktop program, headless runner, unit tests) every call goes to the
// installed HostCallListener instead, or nowhere when none is installed.
// Call only from the engine's thread.
#pragma once

extern "C" {
void logEvent(const char* name);       // (Ljava/lang/String;)V: analytics event
void hideBanner();                     // ()V
void showBanner();                     // ()V
void showInterstitial();               // ()V
void showCloseAds();                   // ()V
void showRate();                       // ()V: the store's rating page
void showMail();                       // ()V
void showMore();                       // ()V: the maker's page in the store
void showFacebook();                   // ()V
void showUrl(const char* url);         // (Ljava/lang/String;)V
void openOtherApps(const char* packageId);  // (Ljava/lang/String;)V: an app's store page
}

// Receives the host calls that no Java host can take.
struct HostCallListener {
    virtual ~HostCallListener() = default;
    // method: the wrapper method's name ("showUrl"); argOrNull: its text argument, or null for
    // the methods without one. Both valid only during the call.
    virtual void hostCall(const char* method, const char* argOrNull) = 0;
};

// Not owned; nullptr removes it.
void setHostCallListener(HostCallListener* listener);
