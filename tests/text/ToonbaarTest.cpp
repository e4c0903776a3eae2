// Names from outside shown so that nothing in them hides or reorders text.
#include <gtest/gtest.h>

#include <string>

#include "text/Toonbaar.h"

namespace tr {
namespace {

TEST(Toonbaar, OnzichtbareTekensWordenZichtbaar)
{
    const struct {
        std::string in;
        std::string uit;
    } gevallen[] = {
        {"tulp.trfe", "tulp.trfe"},
        {"rood\xC3\xA9.trfe", "rood\xC3\xA9.trfe"},  // é stays
        {std::string("a\nb\tc\x1b") + '\0' + "d\x7f", "a\u240Ab\u2409c\u241B\u2400d\u2421"},
        // A right-to-left override that would show "exe.trfe" as "efrt.exe".
        {"foto\u202Eefrt.exe", "foto<U+202E>efrt.exe"},
        {"a\u2066b\u200Fc\u00ADd\xC2\x85", "a<U+2066>b<U+200F>c<U+00AD>d<U+0085>"},
        // Bytes that are no UTF-8: a lone continuation, a cut sequence, an overlong slash.
        {"a\x80z\xE2\x82", "a\uFFFDz\uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Toonbaar(g.in), g.uit) << g.in;
}

TEST(Toonbaar, EenLangeNaamHoudtBeginEnEinde)
{
    EXPECT_EQ(Toonbaar("0123456789", 10), "0123456789");
    EXPECT_EQ(Toonbaar("0123456789a", 10), "012\u202656789a");
    // Counted in characters, never cutting one in two, and symbols count as one.
    EXPECT_EQ(Toonbaar("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n\xC3\xA9\xC3\xA9\xC3\xA9", 7), "\xC3\xA9\xC3\xA9\u2026\u240A\xC3\xA9\xC3\xA9\xC3\xA9");
    const std::string lang = "/" + std::string(2'000'000, 'x') + "/puzzel.trfe";
    const std::string kort = Toonbaar(lang, 60);
    EXPECT_EQ(kort.substr(kort.size() - 12), "/puzzel.trfe");
    EXPECT_EQ(kort.size(), 59u + 3u);  // 59 characters and the three bytes of "…"
}

}  // namespace
}  // namespace tr
