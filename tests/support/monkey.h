#pragma once

#include <iosfwd>

/// The events of one run.
constexpr int kMonkeyEvents = 1000;

/// Sets a monkey on a player's game somewhere in the campaign. It taps, drags, turns the device,
/// leaves the app, stalls frames, moves the clock and answers for the store, all at random, and the
/// same seed gives the same run.
///
/// Throws when the game warns, when the profile goes wrong or is not saved, when a move tapped
/// where its pieces are seen is not taken, or when, from where the monkey stops, ordinary taps lead
/// to no level in which a move can be made. `trace` is told each event before it happens.
void runMonkey(unsigned seed, std::ostream* trace = nullptr);
