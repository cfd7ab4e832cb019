/*
 * Turns the text of recipe files into scores, statement by statement. `read` cuts a file into
 * statements, and `take` either opens an instrument or a sound, stores a phrase, or hands the
 * words to the block that is open. One Reader serves the whole list of files, so a name has to be
 * defined before the statement that uses it, in the same file or an earlier one. The helpers
 * report faults as std::invalid_argument, and `read` adds the file and line.
 */
#include "tools/content/sound/Recipes.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "tools/content/Job.h"
#include "tools/content/Sources.h"
#include "tools/content/sound/Codec.h"
#include "tools/content/sound/Notation.h"

namespace content::sound {
namespace {

// It has to throw std::invalid_argument: `read` catches that type alone to turn it into a
// SourceError.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

// A number that a recipe may set by name. The pointer to member lets one `set` serve instruments,
// playing and scores alike.
template <class Owner>
struct Setting {
    std::string_view name;
    double Owner::*field;
    // Both ends are allowed.
    double least, most;
};

// `attack` and `bend_time` stay above 0, as the synthesiser divides by them. A `decay` or
// `release` of 0 means none.
constexpr Setting<Instrument> kInstrumentSettings[] = {
    {"attack", &Instrument::attack, 0.001, 10},      {"decay", &Instrument::decay, 0, 20},
    {"release", &Instrument::release, 0, 20},        {"bend", &Instrument::bend, -48, 48},
    {"bend_time", &Instrument::bendTime, 0.001, 10}, {"vibrato", &Instrument::vibrato, 0, 24},
    {"tremolo", &Instrument::tremolo, 0, 1},         {"rate", &Instrument::rate, 0, 200},
};
constexpr Setting<Playing> kPlayingSettings[] = {
    {"step", &Playing::step, 0.005, 10}, {"bar", &Playing::bar, 1, 64},
    {"from", &Playing::from, 1, 256},    {"at", &Playing::at, 0, 60},
    {"swing", &Playing::swing, 0, 0.5},  {"times", &Playing::times, 1, 256},
    {"up", &Playing::up, -48, 48},       {"transpose", &Playing::transpose, -48, 48},
    {"gain", &Playing::gain, -60, 20},   {"fade", &Playing::fade, -60, 60},
    {"pan", &Playing::pan, -1, 1},
};
// `loopLength` is not here, because a recipe gives it in bars, through "loop".
constexpr Setting<Score> kScoreSettings[] = {
    {"loudness", &Score::loudness, -40, -6},
    {"reverb", &Score::reverb, 0, 1},
    {"room", &Score::room, 0.1, 5},
    {"lowpass", &Score::lowpass, 100, 20000},
};

// False when there is no setting of that name.
template <class Owner, size_t Count>
bool set(Owner& owner, const Setting<Owner> (&settings)[Count], const Words& words) {
    // An unknown name returns false so that the caller can try another table, but a known name
    // with a bad value throws at once. `words` must not be empty.
    const auto setting = std::ranges::find(settings, words.front(), &Setting<Owner>::name);
    if (setting == std::end(settings)) return false;
    if (words.size() != 2) fail("{} takes one number", setting->name);
    const double value = parseNumber(words[1]);
    if (value < setting->least || value > setting->most) {
        fail("{} goes from {} to {}", setting->name, setting->least, setting->most);
    }
    owner.*setting->field = value;
    return true;
}

// "tone RATIO LEVEL [LIFE]" or "noise WIDTH RATIO LEVEL [LIFE]".
Partial parsePartial(const Words& words) {
    std::vector<double> numbers;
    for (size_t i = 1; i < words.size(); ++i) numbers.push_back(parseNumber(words[i]));
    // This comes before the 0 is put in for a tone's width, or every tone would be refused.
    if (std::ranges::any_of(numbers, [](double number) { return number <= 0; })) fail("expected numbers above 0");
    // Both forms end up as width, ratio, level, life. "tone 2 0.5" gives {2, 0.5}, then {0, 2,
    // 0.5}, and then {0, 2, 0.5, 1} with the default life.
    if (words.front() == "tone") numbers.insert(numbers.begin(), 0);
    if (numbers.size() == 3) numbers.push_back(1);
    if (numbers.size() != 4) fail("expected \"tone RATIO LEVEL [LIFE]\" or \"noise WIDTH RATIO LEVEL [LIFE]\"");
    return {.ratio = numbers[1], .level = numbers[2], .life = numbers[3], .width = numbers[0]};
}

// The reference outlives later insertions, since a std::map does not move its entries.
// `instrument_` and `score_` rely on that.
template <class Value>
Value& define(std::map<std::string, Value>& known, const std::string& name) {
    const auto [entry, isNew] = known.try_emplace(name);
    if (!isNew) fail("\"{}\" is defined twice", name);
    return entry->second;
}

template <class Value>
const Value& lookUp(const std::map<std::string, Value>& known, const std::string& name, std::string_view kind) {
    const auto entry = known.find(name);
    if (entry == known.end()) fail("no {} \"{}\"", kind, name);
    return entry->second;
}

class Reader {
public:
    void read(const std::filesystem::path& file) {
        std::istringstream source(readFile(file));
        int line = 0;
        try {
            for (std::string text; std::getline(source, text);) {
                ++line;
                // A comment starts at a '#' with a space after it, so a '#' inside a word is kept.
                // The added space lets a '#' that ends the line count too.
                for (const std::string& statement : split(text.substr(0, (text + " ").find("# ")), ';')) {
                    if (const Words words = split(statement, ' '); !words.empty()) take(words);
                }
            }
        } catch (const std::invalid_argument& fault) {
            throw SourceError(file, line, fault.what());
        }
        // A block ends with its file, while the instruments, phrases and scores stay for the files
        // that follow.
        instrument_ = nullptr;
        score_ = nullptr;
    }

    std::map<std::string, Score> scores;

private:
    void take(const Words& words) {
        const std::string& keyword = words.front();
        // These keywords are taken first, so they work inside an open block. A phrase leaves that
        // block open, and the statements after it still belong to it.
        if (keyword == "instrument" || keyword == "sound") {
            begin(words);
        } else if (keyword == "phrase") {
            if (words.size() < 3) fail("expected \"phrase NAME NOTES\"");
            // Expanded before the name is entered, so a phrase cannot contain itself. What is
            // stored has no "$" references left to follow.
            Words notes = expand(words, 2);
            define(phrases_, words[1]) = std::move(notes);
        } else if (instrument_) {
            shapeInstrument(words);
        } else if (score_) {
            addToScore(words);
        } else {
            fail("\"{}\" is outside any instrument or sound", keyword);
        }
    }

    void begin(const Words& words) {
        if (words.size() != 2) fail("expected \"{} NAME\"", words.front());
        const bool isSound = words.front() == "sound";
        if (isSound && !isSoundFile(words[1])) fail("a sound's name ends in .mp3 or .ogg");
        instrument_ = isSound ? nullptr : &define(instruments_, words[1]);
        score_ = isSound ? &define(scores, words[1]) : nullptr;
        // Settings such as `step` do not carry over from one sound to the next.
        playing_ = {};
    }

    void shapeInstrument(const Words& words) {
        if (words.front() == "tone" || words.front() == "noise") {
            instrument_->partials.push_back(parsePartial(words));
        } else if (!set(*instrument_, kInstrumentSettings, words)) {
            fail("an instrument has no \"{}\"", words.front());
        }
    }

    // Score settings hold for the whole sound wherever they stand, but playing settings and chords
    // affect only the lines below them. Settings and keywords are tried before instruments, so an
    // instrument that shares such a name cannot be played.
    void addToScore(const Words& words) {
        const std::string& keyword = words.front();
        if (set(*score_, kScoreSettings, words) || set(playing_, kPlayingSettings, words)) return;
        if (keyword == "chords") {
            playing_.chords = expand(words, 1);
        } else if (keyword == "loop") {
            if (words.size() != 2 || parseNumber(words[1]) < 1) fail("expected \"loop BARS\"");
            // Uses `bar` and `step` as they are at this statement; changing them later does not
            // move the loop. With a step of 0.1 and a bar of 16, "loop 4" is 6.4 seconds.
            score_->loopLength = parseNumber(words[1]) * playing_.bar * playing_.step;
        } else if (keyword == "like") {
            if (words.size() != 2) fail("expected \"like SOUND\"");
            copyScore(lookUp(scores, words[1], "sound"));
        } else {
            addTrack(words);
        }
    }

    // Replaces everything the score holds so far, tracks and settings, so "like" belongs ahead of
    // them. Only a `transpose` given before it shifts the copied notes: with -12, a pitch of 60
    // becomes 48. The other sound's playing settings are not taken over.
    void copyScore(const Score& other) {
        *score_ = other;
        for (Track& track : score_->tracks) {
            for (Note& note : track.notes) {
                note.pitch += playing_.transpose;
                note.endPitch += playing_.transpose;
            }
        }
    }

    // "INSTRUMENT [setting=value ...] NOTES".
    void addTrack(const Words& words) {
        // The instrument and the playing are copies, so "lead up=12 decay=0.5 NOTES" changes this
        // one track and leaves the definition and the later lines as they were.
        Instrument instrument = lookUp(instruments_, words.front(), "instrument or setting");
        Playing playing = playing_;
        size_t next = 1;
        // The settings end at the first word without a '='; everything from there on is notes.
        for (; next < words.size() && words[next].find('=') != std::string::npos; ++next) {
            const Words setting = split(words[next], '=');
            if (setting.empty() ||
                !(set(instrument, kInstrumentSettings, setting) || set(playing, kPlayingSettings, setting))) {
                fail("\"{}\" is not a setting", words[next]);
            }
        }
        // Checked here and not at the definition, because an instrument has no closing statement
        // and the line itself may supply the decay or release.
        if (instrument.partials.empty()) fail("{} has no tone or noise", words.front());
        // With neither, the synthesiser would hold the note and then drop it to silence within a
        // single block.
        if (instrument.decay == 0 && instrument.release == 0) fail("{} needs a decay or a release", words.front());
        score_->tracks.push_back({instrument, playing.pan, parseNotes(expand(words, next), playing)});
    }

    // The words from `first` on, with each "$phrase" written out.
    Words expand(const Words& words, size_t first) const {
        // With a phrase "riff" of "x y", the words "a $riff b" become "a x y b". One pass is
        // enough, as phrases are stored already expanded.
        Words expanded;
        for (size_t i = first; i < words.size(); ++i) {
            const Words part = words[i][0] == '$' ? lookUp(phrases_, words[i].substr(1), "phrase") : Words{words[i]};
            expanded.insert(expanded.end(), part.begin(), part.end());
        }
        return expanded;
    }

    std::map<std::string, Instrument> instruments_;
    std::map<std::string, Words> phrases_;
    Instrument* instrument_ = nullptr;  // At most one of these two is being written.
    Score* score_ = nullptr;
    // What the open sound has set so far, for the lines still to come.
    Playing playing_;
};

}  // namespace

std::map<std::string, Score> readRecipes(const std::vector<std::filesystem::path>& files) {
    Reader reader;
    for (const auto& file : files) reader.read(file);
    // The move is spelled out because a member of a local is not moved from implicitly; without it
    // the whole map would be copied.
    return std::move(reader.scores);
}

}  // namespace content::sound
