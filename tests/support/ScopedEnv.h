#pragma once
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Sets (or, with none, removes) an environment variable for one test and puts the old value back.
// Time-zone rules are read again both times, so TZ changes take effect.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const char* value) {
        if (value) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
        tzset();
    }

    const char* name_;
    std::optional<std::string> old_;
};
