#pragma once
// Help and information: the help topic for the situation, where its page is,
// and the information message.

#include <string>

#include "board/Weergave.h"
#include "text/Berichten.h"

namespace tr {

struct Toepassing;

// The topic of the help command in a mode: entering clues 21, designing 31,
// solving 41; anything else the table of contents (0).
int HelpContext(Modus modus);

// The help command (F1, the Help tool button): the topic for the mode.
void TegelraadselHelpClick(Toepassing& t);

// The information command: message 903.
void InfoClick(Toepassing& t);

// The page of a topic: the help of the language in use is a folder of
// pages named by their context number, beside the program, named by
// language text 1101, in one of the data folders (DataMappen). A topic without a page, and 0, give the contents
// (index.html). Empty when the help is not there; message 939 has then
// been shown.
std::string HelpPagina(Toepassing& t, int context);

}  // namespace tr
