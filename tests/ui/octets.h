// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files of the tests, read and written byte for byte.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string Lire(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void Ecrire(const std::string& chemin, const std::string& octets)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f << octets;
    ASSERT_TRUE(f.good()) << chemin;
}

// The lines, each followed by CR LF.
inline std::string Lignes(const std::vector<std::string>& lignes)
{
    std::string s;
    for (const auto& l : lignes) s += l + "\r\n";
    return s;
}
