// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 is the system's one text encoding; UTF-8 is what the sources, the
// desktop and many word lists speak. These conversions are the only bridge.

#include <cstddef>
#include <string>
#include <string_view>

// Windows-1252 -> UTF-8. Total and lossless: every byte 0-255 gives one character;
// the five bytes that Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D) give the
// C1 control of the same value, so Utf8VersCp1252(Cp1252VersUtf8(t)) == t for every t.
std::string Cp1252VersUtf8(std::string_view cp1252);

// UTF-8 -> Windows-1252. Every character that Windows-1252 holds (and the five C1
// controls above) becomes its byte; any other character, and each byte of a
// malformed sequence, becomes '?'.
std::string Utf8VersCp1252(std::string_view utf8);

// Decodes, in a text that is otherwise Windows-1252, every well-formed UTF-8 sequence
// of two or more bytes whose character Windows-1252 defines (not the C1 controls
// U+0080-U+009F) into that one byte; every other byte stays as it is.
std::string DecoderUtf8Restant(std::string_view texte);

// Readable Windows-1252 literals in UTF-8 sources: "gagné"_w is the 5 bytes g a g n E9.
std::string operator""_w(const char* utf8, std::size_t longueur);
