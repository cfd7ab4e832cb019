// The words of a recipe: numbers, and lines of notes. A fault is a std::invalid_argument.
#pragma once

#include <string>
#include <vector>

#include "tools/content/sound/Score.h"

namespace content::sound {

using Words = std::vector<std::string>;

// How a line of notes is to be played.
struct Playing {
    double step = 0.08;  // Seconds for each word.
    double bar = 1;      // Steps in a bar.
    double from = 1;     // The bar that the line starts in.
    double at = 0;       // Seconds later still.
    double swing = 0;    // The share of a step by which every second one is late.
    double times = 1;
    double transpose = 0;
    double up = 0;    // Semitones, on top of `transpose`.
    double gain = 0;  // dB.
    double fade = 0;  // dB gained by the end of the line.
    double pan = 0;
    Words chords;  // One for each bar from `from`, repeating.
};

double parseNumber(std::string_view word);
Words split(std::string_view text, char separator);
std::vector<Note> parseNotes(const Words& words, const Playing& playing);

}  // namespace content::sound
