// The key-value preferences store: typed integer and boolean values with defaults.
// Backends: the file store (atomic writes) and an in-memory store for tests.
#pragma once
#include <string>

namespace kapur {

class Preferences {
public:
    virtual ~Preferences() = default;
    virtual int getInteger(const std::string& key, int defaultValue) const = 0;
    virtual bool getBool(const std::string& key, bool defaultValue) const = 0;
    // Each write reaches storage at once; a failed write keeps the old value and is logged.
    virtual void setInteger(const std::string& key, int value) = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
};

// The process's store (never null: an in-memory store until one is installed).
Preferences& preferences();
void setPreferences(Preferences* store);  // not owned

}  // namespace kapur
