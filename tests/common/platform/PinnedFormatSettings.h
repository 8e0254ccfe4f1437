#pragma once
// Tests pin the names and separator they expect, whatever the user's locale.

#include "DateUtils.h"

class PinnedFormatSettings {
public:
    explicit PinnedFormatSettings(const TFormatSettings& settings = DefaultFormatSettings()) : saved_(FormatSettings())
    {
        FormatSettings() = settings;
    }
    ~PinnedFormatSettings() { FormatSettings() = saved_; }

private:
    TFormatSettings saved_;
};
