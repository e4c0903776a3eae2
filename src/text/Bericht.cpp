// Placeholder until the message catalogue is written: shows the kind only.
#include "text/Bericht.h"

#include "app/Toepassing.h"

namespace tr {

int Bericht(Toepassing& t, int titel, int soort, int knoppen, int help, const std::string& t1,
            const std::string&, const std::string&, bool modaal)
{
    (void)titel;
    BerichtVerzoek v;
    v.soort = soort;
    v.tekst = t1;
    v.knoppen = knoppen;
    v.help = help;
    v.modaal = modaal;
    t.teksten.BerichtAntwoord = t.scherm.ToonBericht(v);
    if (t.teksten.BerichtAntwoord == AntwoordAnnuleer) t.puzzel.Afbreken = true;
    return t.teksten.BerichtAntwoord;
}

void BerichtBijwerken(Toepassing& t, int, const std::string& t1, const std::string&, const std::string&)
{
    t.scherm.WerkBerichtBij(t1);
}

}  // namespace tr
