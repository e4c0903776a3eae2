#pragma once
// The names of the message kinds. The number of a kind is what the message
// dialog and the help know it by; the catalogue (text/Bericht.cpp) gives each
// kind its text, title kind, button set, help topic and modality.
//
// A plain enum with a fixed type: a kind turns into its number wherever a
// number is wanted (the dialog, the reader's failure codes), but no number
// turns into a kind without a cast, so a message is always asked for by name.

namespace tr {

enum BerichtSoort : int {
    // The file reader's failures; the reader returns them as its codes.
    FoutVorm = 201,          // empty, ends early, a wrong line, a colour not in the palette
    FoutVersie = 202,        // a newer version
    FoutGeenKleurA = 203,    // colour A is -1
    FoutGelijkeKleur = 204,  // two colours present are the same
    FoutRijen = 205,         // more than 80 rows
    FoutKolommen = 206,      // more than 80 columns

    // The properties dialog.
    BerichtGeenNaam = 211,
    BerichtGeenKolommen = 2121,
    BerichtGeenRijen = 2122,
    BerichtGeenMaxKolom = 2131,
    BerichtGeenMaxRij = 2132,
    BerichtKolommenTeGroot = 2141,
    BerichtRijenTeGroot = 2142,
    BerichtMaxKolomTeGroot = 2151,
    BerichtMaxRijTeGroot = 2152,

    // Inserting lines of a design beyond the limit.
    BerichtTeVeelKolommen = 2211,
    BerichtTeVeelRijen = 2212,

    BerichtRecentWeg = 901,         // the recent file is gone
    BerichtGeenFouten = 902,        // the error search found none
    BerichtInformatie = 903,        // the information text
    BerichtBestandOntbreekt = 904,  // the file to open does not exist
    BerichtEerstOpslaan = 905,      // save the changes first?
    BerichtDoorgaan = 906,          // not raised
    BerichtVoortgang = 907,         // the solver's progress line
    BerichtOpgelost = 908,
    BerichtNietOpgelost = 909,
    BerichtVoortgangLijn = 910,     // progress only: the pass and the line
    BerichtVoorbeeldOpslaan = 911,  // save the example under a name?
    BerichtRegelFout = 912,         // not raised
    BerichtGeenKleur = 913,         // no colour or no numbers
    BerichtTotalenOngelijk = 914,   // the colour totals of rows and columns differ

    // The solver finds a line it cannot work with or a contradiction.
    BerichtTeVeelRuns = 915,
    BerichtGetalPastNiet = 916,
    BerichtRunZonderGetalKolom = 917,
    BerichtRunZonderGetalRij = 918,
    BerichtTeVeelAInKolom = 919,
    BerichtTeVeelBInKolom = 920,
    BerichtTeVeelCInKolom = 921,
    BerichtRijVooruit = 922,
    BerichtRijAchteruit = 923,
    BerichtTeVeelAInRij = 924,
    BerichtTeVeelBInRij = 925,
    BerichtTeVeelCInRij = 926,
    BerichtKolomVooruit = 927,
    BerichtKolomAchteruit = 928,

    BerichtOntwerpTeVeelGetallen = 929,
    BerichtLegeRand = 930,              // keep the empty border lines?
    BerichtOntwerpOpgelost = 931,
    BerichtOntwerpNietOpgelost = 932,
    BerichtKolomTeKort = 933,           // a column has too few cells for its numbers
    BerichtRijTeKort = 934,
    BerichtPastNietMeer = 935,          // the numbers no longer fit in a line
    BerichtTeVeelGetallen = 936,        // more numbers in a line than the solver takes
    BerichtInterneFout = 937,           // a fault inside the program stopped a command
    BerichtNietOpgeslagen = 938,
    BerichtGeenHelp = 939,
    BerichtVoortgangSlot = 940,         // progress only: the final phase of line logic
    BerichtNietAfgedrukt = 941,
    BerichtAlleLijnenWeg = 942,         // a design keeps one row and one column
    BerichtGeenAfbeelding = 943,        // not an image we read
    BerichtNietGeopend = 944,           // a file that cannot be opened, and why
    BerichtAfbeeldingOnleesbaar = 945,  // an image that cannot be decoded, and why
    BerichtAfbeeldingVoortgang = 946,   // reducing a large picture
    BerichtInstellingenNietBewaard = 950,
    BerichtInstellingenOnbruikbaar = 951,
    BerichtVreemdDoelTegen = 953,       // a foreign puzzle opened whose goal contradicts its clues
    BerichtStapTeLang = 954,            // a line longer than the step-by-step solver takes: the full solver instead?
    BerichtStapTeLangVolledig = 955,    // the same for the batch solver: use --full
    BerichtVreemdNietGelezen = 960,     // a .non or XML puzzle refused, and why
    BerichtVreemdeTotalen = 961,        // a foreign puzzle opened whose colour totals differ
    BerichtZaadOngeldig = 962,          // the random puzzle's seed is no number we take
    BerichtWillekeurigBezig = 963,      // the generator's progress line
    BerichtAndereMoeilijkheid = 964,    // a random puzzle made, at another difficulty than asked
    BerichtVolledigBezig = 970,         // the full solver's progress line
    BerichtVolledigUniek = 971,         // exactly one solution, and how hard
    BerichtVolledigMeerdere = 972,      // more than one solution; how many cells differ
    BerichtVolledigGeen = 973,          // the clues contradict each other
    BerichtVolledigGestopt = 974,       // not decided (cancelled or out of time)
    BerichtOntwerpUniek = 975,          // a design that needs more than line logic, proven unique
    BerichtOntwerpMeerdere = 976,       // a design with more than one solution
    BerichtOntwerpOnbeslist = 977,      // a design whose uniqueness was not decided in time
    BerichtTip = 980,                   // the hint, shown on the board: fill it in?
    BerichtTipFouten = 981,             // the hint finds wrong cells: see them?
    BerichtTipUitleg = 982,             // the hint has nothing to fill in, and says why
    BerichtTipBezig = 983,              // the hint's progress line while it tries out cells
    BerichtVoortgangFout = 984,         // the progress store cannot be used; T1 the reason's text
    BerichtBordTeruggehaald = 985,      // boards a killed or crashed session left were kept; T1 their titles
    BerichtOpgelostAnders = 988,        // solved by the clues, but the stored picture differs
    BerichtNogNietEigen = 989,          // save first? a puzzle not yet in a file of ours, untouched
    BerichtBestandVeranderd = 990,      // the file changed on disk since read or saved: write over it?
    BerichtNietGeschreven = 991,        // a file not written, the puzzle having no unsaved changes
    BerichtAllesOpgelost = 993,         // the next unsolved puzzle: every one of the collection is solved
    BerichtVrij = 1000,                 // free text
};

// Title kinds of the message dialog.
inline constexpr int TitelFout = 1;
inline constexpr int TitelMededeling = 2;
inline constexpr int TitelOplossen = 3;
inline constexpr int TitelVraag = 4;
inline constexpr int TitelOpslaan = 5;
inline constexpr int TitelMaken = 6;  // making a random puzzle

// Help topics messages share: the page of all messages, printing, and
// opening puzzles of other formats (.non, webpbn XML).
inline constexpr int HelpAlleBerichten = 100;
// The page on solving a puzzle completely (search, uniqueness, difficulty).
inline constexpr int HelpVolledig = 37;
inline constexpr int HelpAfdrukken = 4;
inline constexpr int HelpAndereVormen = 42;
// The page on the hint.
inline constexpr int HelpTip = 46;
// The page on making a random puzzle.
inline constexpr int HelpWillekeurig = 45;
// The page on the progress kept, the timer and starting again.
inline constexpr int HelpVoortgang = 231;
// The page on the library.
inline constexpr int HelpBibliotheek = 235;

}  // namespace tr
