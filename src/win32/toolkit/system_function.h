// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <windows.h>

namespace vorla::win32 {

// A function of the system looked up at run time: one that older systems lack, or one of a
// library the program loads only once it needs it. Null when the library (loaded here if it is
// not yet, and kept for the rest of the run) or the function is missing. `Function` is a pointer
// to the function's documented signature.
template <class Function> Function SystemFunction(const wchar_t* module, const char* name) {
    HMODULE library = GetModuleHandleW(module);
    if (library == nullptr) {
        library = LoadLibraryW(module);
    }
    if (library == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

} // namespace vorla::win32
