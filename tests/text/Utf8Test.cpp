// The one UTF-8 routine: what is valid, what repairing makes of the rest
// (one U+FFFD per maximal invalid subsequence), decoding and encoding.
#include <gtest/gtest.h>

#include <string>

#include "text/Utf8.h"

namespace tr {
namespace {

TEST(Utf8, GeldigEnHersteld)
{
    const std::string F = "\xEF\xBF\xBD";  // U+FFFD
    const struct {
        std::string in;
        bool geldig;
        std::string hersteld;
    } gevallen[] = {
        {"", true, ""},
        {"abc", true, "abc"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true, "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {F, true, F},  // a replacement character written as such
        {"\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},  // U+10FFFF, the last one
        {"a\x80z", false, "a" + F + "z"},  // a lone continuation byte
        {"\xC0\xAF", false, F + F},        // an overlong slash: C0 starts nothing
        {"\xE0\x80\xAF", false, F + F + F},  // overlong in three bytes
        {"\xED\xA0\x80", false, F + F + F},  // a surrogate
        {"\xF4\x90\x80\x80", false, F + F + F + F},  // past U+10FFFF
        {"\xE2\x82", false, F},            // cut off at the end: one sequence, one replacement
        {"\xE2\x82z\xF0\x9F\x98", false, F + "z" + F},
        {"\xFF\xFE", false, F + F},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(GeldigeUtf8(g.in), g.geldig) << g.in;
        EXPECT_EQ(HerstelUtf8(g.in), g.hersteld) << g.in;
        EXPECT_TRUE(GeldigeUtf8(HerstelUtf8(g.in))) << g.in;
    }
}

TEST(Utf8, TekensHeenEnTerug)
{
    const struct {
        char32_t teken;
        std::string bytes;
    } gevallen[] = {
        {U'A', "A"}, {0xE9, "\xC3\xA9"}, {0x20AC, "\xE2\x82\xAC"}, {0x1F600, "\xF0\x9F\x98\x80"},
        {0xD800, "\xEF\xBF\xBD"}, {0x110000, "\xEF\xBF\xBD"},  // never written as such
    };
    for (const auto& g : gevallen) {
        std::string uit;
        VoegUtf8Toe(uit, g.teken);
        EXPECT_EQ(uit, g.bytes) << static_cast<unsigned>(g.teken);
        std::size_t i = 0;
        const char32_t terug = LeesTeken(uit, i);
        EXPECT_EQ(i, uit.size());
        if (g.teken < 0xD800) EXPECT_EQ(terug, g.teken);
    }
}

}  // namespace
}  // namespace tr
