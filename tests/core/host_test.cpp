/*
 * Checks how typed host calls turn into a method name with an optional text, and how a host is
 * installed and removed. The installed host is global and held by pointer, so a local one must be
 * taken out before it dies, either with setHost(nullptr) or by a ServiceScope ending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kapur/host.h"
#include "kapur/services.h"

namespace {

struct CallList : kapur::NamedCallHost {
    std::vector<std::string> calls;
    // A null argument gives the bare name, an empty text gives "()", so the two stay
    // distinguishable in the list.
    void call(const char* method, const char* argOrNull) override {
        calls.push_back(std::string(method) + (argOrNull ? std::string("(") + argOrNull + ")" : ""));
    }
};

TEST(Host, EveryCallArrivesByItsNameWithItsTextOrNone) {
    CallList list;
    kapur::setHost(&list);
    kapur::Host& host = kapur::host();
    host.logEvent("SceneMenu");
    host.hideBanner();
    host.showBanner();
    host.showInterstitial();
    host.showCloseAds();
    host.showRate();
    host.showMail();
    host.showMore();
    host.showFacebook();
    host.showUrl("https://example.invalid/stiker");
    host.openOtherApps("com.tamarek.mewarnai");
    host.logEvent("");  // an empty text is still a text
    kapur::setHost(nullptr);
    kapur::host().hideBanner();  // the silent host again: goes nowhere
    const std::vector<std::string> expected = {
        "logEvent(SceneMenu)", "hideBanner", "showBanner", "showInterstitial", "showCloseAds",
        "showRate", "showMail", "showMore", "showFacebook",
        "showUrl(https://example.invalid/stiker)", "openOtherApps(com.tamarek.mewarnai)",
        "logEvent()"};
    EXPECT_EQ(list.calls, expected);
}

TEST(ServiceScope, InstallsForItsLifetimeOnly) {
    CallList list;
    {
        // Only the second service, the host, is given. When the block ends, showRate() must no
        // longer reach the list.
        kapur::ServiceScope scope({nullptr, &list, nullptr, nullptr, nullptr, nullptr});
        kapur::host().showMail();
    }
    kapur::host().showRate();
    EXPECT_EQ(list.calls, std::vector<std::string>{"showMail"});
}

}  // namespace
