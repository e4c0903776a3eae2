#pragma once
// The full solver's outcome as the benchmarks print it.

#include "solver/Volledig.h"

namespace tr {

inline const char* UitkomstNaam(VolUitkomst u)
{
    switch (u) {
    case VolUitkomst::Geen: return "none";
    case VolUitkomst::Uniek: return "unique";
    case VolUitkomst::Meerdere: return "multiple";
    case VolUitkomst::Gestopt: return "stopped";
    }
    return "?";
}

}  // namespace tr
