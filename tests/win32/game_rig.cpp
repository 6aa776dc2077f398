// SPDX-License-Identifier: GPL-2.0-or-later
#include "game_rig.h"

#include "runtime/random.h"

namespace vorla::testing {

// list_ is built from words_, so words_ must be declared before it.
GameRig::GameRig(std::string_view words)
    : words_(words)
    , list_("LISTE", ResourceType::RCData, std::string_view(words_)) {
    RandSeed(1);
    Window.Create();
    win32::Form3 = &Dialog;
}

GameRig::~GameRig() {
    // Runs before the members are destroyed, so Form3 never points at a dead Dialog.
    win32::Form3 = nullptr;
}

} // namespace vorla::testing
