#!/usr/bin/env python3
"""Writes src/text/HtmlNamen.h: every named character reference of HTML
(with its semicolon) and the one or two code points it stands for, sorted by
name for a binary search. The data is the table Python itself ships
(html.entities.html5); run again after a Python update to refresh it."""

import html.entities
import pathlib
import sys

namen = sorted((naam[:-1], waarde) for naam, waarde in html.entities.html5.items() if naam.endswith(";"))
regels = []
for naam, waarde in namen:
    punten = [ord(c) for c in waarde] + [0]
    regels.append('    {"%s", 0x%X, 0x%X},' % (naam, punten[0], punten[1]))

doel = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src/text/HtmlNamen.h")
doel.write_text(
    "#pragma once\n"
    "// Made by tools/maak_html_namen.py from the HTML table Python ships; do not edit.\n"
    "// Every named character reference of HTML, without its & and ;, and the\n"
    "// code points it stands for (the second 0 when there is one), sorted by name.\n\n"
    "#include <string_view>\n\n"
    "namespace tr {\n\n"
    "struct HtmlNaam {\n"
    "    std::string_view naam;\n"
    "    char32_t eerste;\n"
    "    char32_t tweede;\n"
    "};\n\n"
    "inline constexpr HtmlNaam HtmlNamen[] = {\n" + "\n".join(regels) + "\n};\n\n"
    "}  // namespace tr\n"
)
