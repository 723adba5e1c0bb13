// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the hostile-file tests of the data layer and of the window: big files made
// from a fixed seed, a stopwatch, and the size scale under the sanitizers.

#include <chrono>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

// Under the sanitizers every byte costs some ten times more: the 50 MB line shrinks to
// 5 MB there, and what the tests check (one whole entry, no crash, no frozen window) stays.
#ifdef __SANITIZE_ADDRESS__
inline constexpr std::size_t ECHELLE_SANITIZERS = 10;
#else
inline constexpr std::size_t ECHELLE_SANITIZERS = 1;
#endif

using Horloge = std::chrono::steady_clock;

inline double Secondes(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// Bytes drawn from a fixed seed, so a failure can be replayed; `sauf` never appears.
inline std::string OctetsAleatoires(std::size_t taille, unsigned graine, std::string_view sauf = {})
{
    std::mt19937 alea(graine);
    std::string s(taille, '\0');
    for (auto& c : s) {
        do c = static_cast<char>(alea() & 0xFF);
        while (sauf.find(c) != std::string_view::npos);
    }
    return s;
}
