// The host application's services the game calls: analytics, ads, store and social pages.
// Backends: the Java host of the Android library, the desktop program's printing host, the
// runner's tracing host, the browser page's host; the silent default takes every call and
// does nothing. Call only from the engine's thread. Text arguments are UTF-8.
#pragma once
#include <string>

namespace kapur {

class Host {
public:
    virtual ~Host() = default;
    virtual void logEvent(const std::string& name) = 0;  // an analytics event
    virtual void hideBanner() = 0;
    virtual void showBanner() = 0;
    virtual void showInterstitial() = 0;
    virtual void showCloseAds() = 0;
    virtual void showRate() = 0;      // the store's rating page
    virtual void showMail() = 0;
    virtual void showMore() = 0;      // the maker's page in the store
    virtual void showFacebook() = 0;
    virtual void showUrl(const std::string& url) = 0;
    virtual void openOtherApps(const std::string& packageId) = 0;  // an app's store page
    // The game has ended (the director's end, after the farewell): an Android host finishes
    // its activity. Silent by default; the hosts that print or trace calls by name leave it so.
    virtual void gameEnded() {}
};

// A host that takes every call as one named call, for backends that forward calls by name
// (the Java wrapper class, a trace, a page's script object).
class NamedCallHost : public Host {
public:
    void logEvent(const std::string& name) override { call("logEvent", name.c_str()); }
    void hideBanner() override { call("hideBanner", nullptr); }
    void showBanner() override { call("showBanner", nullptr); }
    void showInterstitial() override { call("showInterstitial", nullptr); }
    void showCloseAds() override { call("showCloseAds", nullptr); }
    void showRate() override { call("showRate", nullptr); }
    void showMail() override { call("showMail", nullptr); }
    void showMore() override { call("showMore", nullptr); }
    void showFacebook() override { call("showFacebook", nullptr); }
    void showUrl(const std::string& url) override { call("showUrl", url.c_str()); }
    void openOtherApps(const std::string& packageId) override {
        call("openOtherApps", packageId.c_str());
    }

protected:
    // method: the call's name ("showUrl"); argOrNull: its text argument, or null exactly for
    // the calls without one. Both valid only during the call.
    virtual void call(const char* method, const char* argOrNull) = 0;
};

// The process's host (never null: a silent one until one is installed).
Host& host();
void setHost(Host* host);  // not owned; nullptr restores the silent one

}  // namespace kapur
