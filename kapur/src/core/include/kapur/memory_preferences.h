// A preferences store that lives only as long as the object: for tests and headless runs.
// Same key rules and the same "prefs KEY VALUE" trace as FilePreferences.
#pragma once
#include <memory>
#include <string>

#include "kapur/preferences.h"

namespace kapur {

class MemoryPreferences : public Preferences {
public:
    MemoryPreferences();
    ~MemoryPreferences() override;

    int getInteger(const std::string& key, int defaultValue) const override;
    bool getBool(const std::string& key, bool defaultValue) const override;
    void setInteger(const std::string& key, int value) override;
    void setBool(const std::string& key, bool value) override;

private:
    struct Values;
    std::unique_ptr<Values> values_;
};

}  // namespace kapur
