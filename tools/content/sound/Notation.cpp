/*
 * Turns the words of a written part into timed notes. Each word takes one step, except bar lines,
 * which only check the count. A word is split into voices, each voice into a start and an end
 * pitch, and the step number gives the time and the current chord. Lengths are settled as later
 * words arrive, and the fade at the very end, when the number of steps is known.
 */
#include "tools/content/sound/Notation.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace content::sound {
namespace {

constexpr double kSoftNote = -6;  // dB.

// "C4", "F#5" or "Bb2"; or a digit, for that note of the bar's chord.
double parsePitch(std::string_view word, const Playing& playing, int step) {
    if (word.size() == 1 && std::isdigit(word[0]) && !playing.chords.empty()) {
        // Chords change with each bar and start over when they run out: with 8 steps to a bar and
        // two chords, step 9 takes the second and step 16 the first.
        const Words chord = split(playing.chords[static_cast<size_t>(step / playing.bar) % playing.chords.size()], '+');
        // Digits count from 1. A 0 wraps round to a huge index, which the check below refuses.
        const size_t index = word[0] - '1';
        if (index >= chord.size()) throw std::invalid_argument(fmt::format("the chord has no note {}", word));
        // Passes no chords on, so a digit inside a chord is refused as a note and can't lead round
        // in circles.
        return parsePitch(chord[index], {}, 0);
    }
    // A letter's place in this string is its distance from C in semitones; the gaps are the black
    // keys.
    constexpr std::string_view kOctave = "C D EF G A B";
    const bool sharp = word.size() == 3 && word[1] == '#';
    const bool flat = word.size() == 3 && word[1] == 'b';
    // The length is tested first, which keeps an empty word from being indexed.
    if (word.size() != 2u + sharp + flat || kOctave.find(word[0]) == kOctave.npos || !std::isdigit(word.back())) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", word));
    }
    // MIDI numbering: C4 is 0 + 12 * 5 = 60, and Bb2 is 11 - 1 + 12 * 3 = 46.
    return static_cast<int>(kOctave.find(word[0])) + sharp - flat + 12 * (word.back() - '0' + 1);
}

double timeOf(int step, const Playing& playing) {
    // Bars count from 1, and every odd step comes late by `swing` steps. From bar 2, with 8 steps
    // of 0.1 to a bar and a swing of 0.2, step 3 falls (8 + 3 + 0.2) * 0.1 = 1.12 after `at`.
    return playing.at + ((playing.from - 1) * playing.bar + step + step % 2 * playing.swing) * playing.step;
}

// The notes that one word starts.
std::vector<Note> parseChord(std::string_view word, const Playing& playing, int step) {
    const bool soft = word.ends_with('\'');
    const double shift = playing.transpose + playing.up;
    std::vector<Note> notes;
    for (const std::string& voice : split(word.substr(0, word.size() - soft), '+')) {
        const size_t arrow = voice.find('>');
        // The length is left for parseNotes to set. Without a ">" the note ends on the pitch it
        // starts with.
        notes.push_back(
            {.start = timeOf(step, playing),
             .pitch = parsePitch(voice.substr(0, arrow), playing, step) + shift,
             .endPitch = parsePitch(arrow == voice.npos ? voice : voice.substr(arrow + 1), playing, step) + shift,
             .gain = playing.gain + soft * kSoftNote});
    }
    return notes;
}

}  // namespace

double parseNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "3x" fails. from_chars also reads "inf" and "nan", which
    // the last test refuses.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
    }
    return value;
}

Words split(std::string_view text, char separator) {
    Words words;
    std::istringstream stream{std::string(text)};
    for (std::string word; std::getline(stream, word, separator);) {
        // Empty pieces are dropped, so repeated separators count as one.
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

std::vector<Note> parseNotes(const Words& words, const Playing& playing) {
    std::vector<Note> notes;
    // Notes from this index on are still sounding. It equals the number of notes when none are.
    size_t firstHeld = 0;
    // Runs on through all the passes, so bars and chords don't start afresh with a repeat.
    int step = 0;
    for (int pass = 0; pass < playing.times; ++pass) {
        for (const std::string& word : words) {
            if (word == "|") {
                if (std::fmod(step, playing.bar) == 0) continue;
                throw std::invalid_argument(fmt::format("a bar line after {} steps, in bars of {}", step, playing.bar));
            }
            // Any word but "-" ends the notes held so far. A "-" after a rest therefore prolongs
            // nothing.
            if (word != "-") firstHeld = notes.size();
            if (word != "-" && word != ".") {
                for (const Note& note : parseChord(word, playing, step)) notes.push_back(note);
            }
            ++step;
            // Stretches the held notes to the start of the next step, swing included. In "C4 - .
            // E4" without swing, C4 lasts two steps and E4 one.
            for (size_t i = firstHeld; i < notes.size(); ++i) notes[i].length = timeOf(step, playing) - notes[i].start;
        }
    }
    if (notes.empty()) throw std::invalid_argument("there are no notes to play");
    // The change in gain grows evenly with time: a fade of -12 over 16 steps takes 6 dB off a note
    // on step 8. `step` is now the total, and can't be 0 since there are notes.
    for (Note& note : notes) note.gain += playing.fade * (note.start - timeOf(0, playing)) / (step * playing.step);
    return notes;
}

}  // namespace content::sound
