// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rules/cp1252.h"

namespace {

struct Conversion {
    std::string cp1252, utf8;
};

// One character of each kind: ASCII, the 80-9F row, an undefined byte, Latin-1.
const Conversion CONVERSIONS[] = {
    {"", ""},
    {"a", "a"},
    {"\x80", "\xE2\x82\xAC"},   // €
    {"\x82", "\xE2\x80\x9A"},   // ‚
    {"\x8C", "\xC5\x92"},       // Œ
    {"\x92", "\xE2\x80\x99"},   // ’
    {"\x9F", "\xC5\xB8"},       // Ÿ
    {"\x81", "\xC2\x81"},       // undefined: the C1 control of the same value
    {"\x9D", "\xC2\x9D"},
    {"\xA0", "\xC2\xA0"},   // no-break space
    {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
    {"\xFF", "\xC3\xBF"},
};

TEST(Cp1252, ConvertsEachKindOfCharacterBothWays)
{
    for (const auto& c : CONVERSIONS) {
        SCOPED_TRACE(testing::Message() << "row " << &c - CONVERSIONS + 1);
        EXPECT_EQ(Cp1252VersUtf8(c.cp1252), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8VersCp1252(c.utf8), c.cp1252) << c.utf8;
    }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip)
{
    std::string tous;
    for (int b = 0; b < 256; ++b) {
        const std::string un(1, static_cast<char>(b));
        const std::string utf8 = Cp1252VersUtf8(un);
        EXPECT_EQ(Utf8VersCp1252(utf8), un) << "byte " << b;
        EXPECT_EQ(DecoderUtf8Restant(un), un) << "byte " << b;   // a lone byte is never a sequence
        tous += un;
    }
    EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(tous)), tous);
}

TEST(Cp1252, EveryByteAbove127GivesOneDistinctCharacter)
{
    std::set<std::string> vus;
    for (int b = 128; b < 256; ++b) {
        const std::string utf8 = Cp1252VersUtf8(std::string(1, static_cast<char>(b)));
        EXPECT_GE(utf8.size(), 2u) << "byte " << b;
        EXPECT_TRUE(vus.insert(utf8).second) << "byte " << b;
    }
}

struct Decodage {
    std::string utf8, attendu;
};

TEST(Cp1252, MissingAndMalformedCharactersBecomeQuestionMarks)
{
    const Decodage cas[] = {
        {"\xE4\xB8\xAD", "?"},          // a character the code page lacks
        {"\xF0\x9F\x98\x80", "?"},      // outside the basic plane
        {"\xC2\x85", "?"},              // a C1 control the code page defines otherwise
        {"\x80", "?"},                  // lone continuation byte
        {"a\xE2\x82z", "a??z"},         // cut sequence: each byte
        {"\xE2\x82", "??"},             // cut at the end
        {"\xC0\xAF", "??"},             // overlong
        {"\xE0\x80\xA9", "???"},        // overlong three-byte form
        {"\xED\xA0\x80", "???"},        // surrogate
        {"\xF4\x90\x80\x80", "????"},   // above U+10FFFF
        {"\xF5\x80", "??"},
        {"\xFE\xFF", "??"},
        {"?", "?"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(Utf8VersCp1252(c.utf8), c.attendu) << testing::PrintToString(c.utf8);
    }
}

TEST(Cp1252, DecodesOnlyTheUtf8LeftInAWindows1252Text)
{
    const Decodage cas[] = {
        {"\xC3\xAB", "\xEB"},       // Ã« -> ë
        {"\xC3\x89", "\xC9"},       // Ã‰ -> É
        {"\xE2\x80\x99", "\x92"},   // â€™ -> ’
        {"\xE2\x82\xAC", "\x80"},   // â‚¬ -> €
        {"\xC2\xA0", "\xA0"},
        {"caf\xC3\xA9 cr\xE8me", "caf\xE9 cr\xE8me"},   // both encodings on one line
        {"\xE9t\xE9", "\xE9t\xE9"},                     // a Windows-1252 text stays as it is
        {"\xC2\x81", "\xC2\x81"},                       // C1 controls are not characters of the list
        {"\xC2\x85", "\xC2\x85"},
        {"\xE4\xB8\xAD", "\xE4\xB8\xAD"},   // no byte for it: kept whole
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xC1\xA9", "\xC1\xA9"},           // overlong
        {"\xED\xA0\x80", "\xED\xA0\x80"},   // surrogate
        {"\xC3", "\xC3"},                   // cut at the end
        {"\xC3\xC3\xA9", "\xC3\xE9"},       // a bad lead byte, then a good sequence
        {"\xE2\x80", "\xE2\x80"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        EXPECT_EQ(DecoderUtf8Restant(c.utf8), c.attendu) << testing::PrintToString(c.utf8);
    }
}

TEST(Cp1252, LiteralsAreWindows1252Bytes)
{
    EXPECT_EQ("gagné"_w, "gagn\xE9");
    EXPECT_EQ("€ ’ Œ"_w, "\x80 \x92 \x8C");
    EXPECT_EQ(""_w, "");
    EXPECT_EQ("a\0b"_w, std::string("a\0b", 3));
}

}   // namespace
