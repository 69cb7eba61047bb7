// The maker's other apps, shown by the menu's cycling icon and the more-apps strip.
// Entry i names the store page (openOtherApps) and the icon "collections/education/<id>.png".
#pragma once
#include <cstdint>

class MoreAppsVar {
public:
    MoreAppsVar() = delete;

    static constexpr int32_t totalMoreApps = 10;
    static const char* const androidPackages[totalMoreApps];
};
