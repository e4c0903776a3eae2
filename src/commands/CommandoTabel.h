#pragma once
// The commands of the menus and tool bars as one table: for each command its
// states per mode request, its texts, its place in the menus and on the tool
// bar and its shortcut keys. The window builds its menus, tool buttons and
// shortcuts from this table; the mode switch sets the states from it. What
// each command runs is apart, in CommandoUitvoering, which needs every
// command's routine.

#include <array>
#include <cstddef>
#include <span>

#include "board/CommandoScherm.h"
#include "board/Modus.h"

namespace tr {

struct Weergave;

enum class MenuPlek { Geen, Nieuw, Bestand, Bewerken, Beeld, Help };

// The function keys F1..F12 as key codes; other keys are their character.
constexpr int FunctieToets(int n) { return 0x200 + n; }

// A shortcut key: the key's character ('A'..'Z' as capitals, '0'..'9', '+',
// '-', '=') or FunctieToets(n), with its modifiers; key 0 is no key.
struct Sneltoets {
    int toets = 0;
    bool ctrl = false;
    bool shift = false;
};

constexpr Sneltoets Ctrl(int toets) { return {toets, true, false}; }
constexpr Sneltoets CtrlShift(int toets) { return {toets, true, true}; }
constexpr Sneltoets Los(int toets) { return {toets, false, false}; }

// What a command becomes under each mode request, in the order of the
// requests Invoeren, GegevensAanpassen, Sluiten (also Start), Ontwerpen,
// OntwerpAanpassen, Oplossen: '+' enabled, '-' disabled, ' ' left as
// it is (the file reader decides), 'V' enabled only when the puzzle carries an
// example picture. Written as a string of six such characters.
struct CommandoStanden {
    std::array<char, 6> stand{' ', ' ', ' ', ' ', ' ', ' '};

    constexpr CommandoStanden() = default;
    consteval CommandoStanden(const char (&s)[7])
    {
        for (std::size_t i = 0; i < 6; ++i) {
            if (s[i] != '+' && s[i] != '-' && s[i] != ' ' && s[i] != 'V') throw "a command state is +, -, V or a space";
            stand[i] = s[i];
        }
    }
};

struct CommandoRegel {
    Commando commando;
    const char* naam;      // the action's object name
    int tekst = 0;         // its caption's text id; 0: none
    int hint = 0;          // its tool button's (or control's) hint text id; 0: none
    MenuPlek menu = MenuPlek::Geen;
    bool scheidingVoor = false;           // a separator above it in its menu
    std::array<Sneltoets, 3> toetsen{};   // the first is the one the menu shows
    const char* knopNaam = nullptr;       // its tool button, if it has one
    int knopPlek = 0;                     // its place on the tool bar, 0 for none
    const char* icoon = nullptr;          // its picture in the program's set
    bool aanUit = false;                  // an option: the menu item shows whether it is on
    CommandoStanden standen{};
};

// Every command, one row each, in the order of Commando. Menu items come in
// table order; the tool bar holds the commands with a place, in the order of
// their places.
std::span<const CommandoRegel> CommandoTabel();

const CommandoRegel& CommandoRegelVan(Commando c);

// Sets the command states that request `verzoek` (1..7) implies; the others
// are left alone. `voorbeeldAanwezig`: the puzzle carries an example picture.
void ZetCommandos(Weergave& w, CommandoScherm& s, ModusVerzoek verzoek, bool voorbeeldAanwezig);

}  // namespace tr
