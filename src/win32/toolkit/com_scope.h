// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <objbase.h>

namespace vorla::win32 {

// COM for this thread while the object lives, when nobody has set it up yet.
class TComScope {
public:
    TComScope()
        : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~TComScope() {
        if (SUCCEEDED(result_)) {
            CoUninitialize();
        }
    }
    TComScope(const TComScope&) = delete;
    TComScope& operator=(const TComScope&) = delete;

private:
    HRESULT result_;
};

} // namespace vorla::win32
