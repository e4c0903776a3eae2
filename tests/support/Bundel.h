#pragma once
// A .nonpack bundle of two small puzzles, "Trap" (3 x 2) and "Blok" (2 x 2),
// for the tests of reading folders into the library.

namespace tr {

inline constexpr const char* TweePuzzelBundel = "title \"Trap\"\nwidth 3\nheight 2\nrows\n1\n3\ncolumns\n1\n1\n2\n"
                                                "====\n"
                                                "title \"Blok\"\nwidth 2\nheight 2\nrows\n2\n1\ncolumns\n2\n1\n";

}  // namespace tr
