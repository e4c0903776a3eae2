#pragma once
// What each command of the table runs. Kept apart from the table itself: the
// routines come from every command's folder, and those commands reach the
// mode switch, which reads the table's states. Only the window (and tests)
// run commands by their Commando.

#include <span>

#include "board/CommandoScherm.h"

namespace tr {

struct Toepassing;

struct CommandoUitvoering {
    Commando commando;
    void (*uitvoeren)(Toepassing&) = nullptr;  // null: the control runs its own routine
};

// One row per command, in the order of Commando (as CommandoTabel).
std::span<const CommandoUitvoering> CommandoUitvoeringen();

const CommandoUitvoering& UitvoeringVan(Commando c);

}  // namespace tr
