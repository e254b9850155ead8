/*
 * Plays an authored score into samples. The score is read from its fields, and each track's text
 * is split into steps that repeat until the score's beats are filled. Each note becomes a buffer
 * of summed waves, which is added with its echoes to a stereo mix shared by all tracks. The
 * finished mix is checked for loudness and written out with one or two channels.
 */
#include "pack/synthesiser.hpp"

#include <cmath>
#include <numbers>

#include "engine/audio/channel.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/field_codecs.hpp"

namespace pack {
namespace {

using engine::OutputRate;
using engine::Value;
using engine::Vec2;

/// A sum of sine waves that die away. Times are in seconds; a decay of 0 is none.
struct Instrument {
    static void Describe(engine::Fields<Instrument>& fields) {
        fields.Add("partials", &Instrument::partials)
            .Add("attack", &Instrument::attack)
            .Add("decay", &Instrument::decay)
            .Add("release", &Instrument::release)
            .Add("drop", &Instrument::drop)
            .Add("noise", &Instrument::noise);
    }

    /// The ratio of its frequency to the note's, its level, and how many times faster than `decay` it dies away.
    std::vector<engine::Vec3> partials{{1, 1, 1}};
    // How long a note takes to rise evenly from silence to its full level.
    float attack = 0;
    float decay = 0;
    // How long a note rings on after its steps are over. This lengthens its samples.
    float release = 0;
    /// A note starts this many times its frequency too high, and falls at once.
    float drop = 0;
    /// The level of a hiss beside the waves.
    float noise = 0;
};

struct Track {
    static void Describe(engine::Fields<Track>& fields) {
        fields.Add("instrument", &Track::instrument)
            .Add("step", &Track::step)
            .Add("level", &Track::level)
            .Add("pan", &Track::pan)
            .Add("echo", &Track::echo)
            .Add("notes", &Track::notes);
    }

    Instrument instrument;
    /// In beats.
    float step = 1;
    float level = 1;
    // From -1, the first channel alone, to 1, the second alone. At 0 both play at the full level.
    float pan = 0;
    // The level of each repeat as a part of the one before it; 0 is no echo.
    float echo = 0;
    // Steps with spaces between them: a note, several joined by "+", "." for a rest or "-" to hold
    // the note before. A "|" is skipped, and may mark bars.
    Value notes;
};

struct Score {
    static void Describe(engine::Fields<Score>& fields) {
        fields.Add("tempo", &Score::tempo)
            .Add("beats", &Score::beats)
            .Add("loop", &Score::loop)
            .Add("stereo", &Score::stereo)
            .Add("swing", &Score::swing)
            .Add("tracks", &Score::tracks);
    }

    // Not rounded, so that callers round once, at the end. At a tempo of 120, 2 beats are one
    // second, or `OutputRate` frames.
    double Frames(double beatCount) const { return beatCount * 60 / tempo * OutputRate; }

    float tempo = 60;
    float beats = 1;
    /// What rings past the end is heard at the start, so that the seam can't be.
    bool loop = false;
    bool stereo = false;
    /// How late a note between two beats comes, in beats.
    float swing = 0;
    std::vector<Track> tracks;
};

// The time in which a note's extra height falls to about a third.
constexpr double DropSeconds = 0.015;
// From each repeat to the next.
constexpr double EchoBeats = 0.75;
constexpr int EchoCount = 3;

/// Of a note such as "C4", "F#3" or "Bb2".
double FrequencyOf(std::string_view note, const Value& where) {
    // Each letter stands at its number of semitones above C, with spaces for the black keys: E is
    // at 4, F at 5 and A at 9.
    const auto semitone = std::string_view("C D EF G A B").find(note.substr(0, 1));
    const int accidental = note.size() < 2 ? 0 : (note[1] == '#') - (note[1] == 'b');
    // The octave follows the letter and the accidental, if any. The limit keeps `substr` from
    // throwing on an empty note, which then fails as having no octave.
    const auto octave = engine::ParseNumber<int>(note.substr(std::min<std::size_t>(accidental ? 2 : 1, note.size())));
    if (semitone == std::string_view::npos || !octave) where.Fail(fmt::format("{} is no note", note));
    // Counted from A4 at 440 Hz. "Bb2" has semitone 11, accidental -1 and octave 2, which gives
    // 440 * 2^(1/12 - 2), about 116.5 Hz.
    return 440 * std::exp2((static_cast<int>(semitone) + accidental - 9) / 12.0 + *octave - 4);
}

std::vector<float> PlayNote(const Instrument& instrument, double frequency, double heldFrames) {
    const double held = heldFrames / OutputRate;
    std::vector<float> samples(std::llround(heldFrames + instrument.release * OutputRate));
    // Seeded with the length, so a score sounds the same each time it is packed.
    engine::RandomGenerator hiss(samples.size());
    float lastHiss = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / OutputRate;
        const double faded = instrument.decay > 0 ? time / instrument.decay : 0;
        // The pitch summed up over time, not the pitch times the time, so the wave stays smooth
        // while the pitch falls. With a `drop` of 1 the note starts at twice its frequency.
        const double cycles = frequency * (time + instrument.drop * DropSeconds * (1 - std::exp(-time / DropSeconds)));
        double sample = 0;
        for (const engine::Vec3& partial : instrument.partials) {
            sample += partial.y * std::exp(-faded * partial.z) * std::cos(2 * std::numbers::pi * cycles * partial.x);
        }
        // The difference of two draws has no rumble.
        const float draw = hiss.Range(-0.5f, 0.5f);
        sample += instrument.noise * std::exp(-faded) * (draw - std::exchange(lastHiss, draw));
        if (time < instrument.attack) sample *= time / instrument.attack;
        // Falls to silence along a square curve. With a release of 0 no sample lies past `held`,
        // so this never divides by 0.
        if (time > held) sample *= std::pow(1 - (time - held) / instrument.release, 2);
        samples[i] = static_cast<float>(sample);
    }
    return samples;
}

// Adds one note and its echoes to the mix.
void AddNote(std::vector<Vec2>& mix, const Score& score, const Track& track, double beat,
             const std::vector<float>& note) {
    // Just the exact halves are late: with a swing of 0.1, beat 1.5 moves to 1.6, and 1.25 stays.
    if (beat - std::floor(beat) == 0.5) beat += score.swing;
    float level = track.level;
    float pan = track.pan;
    // The note itself, then up to `EchoCount` repeats on alternating sides. A level of 0.8 with an
    // echo of 0.5 plays at 0.8, 0.4, 0.2 and 0.1; an echo of 0 ends the loop after the note.
    for (int repeat = 0; repeat <= EchoCount && level > 0; ++repeat, level *= track.echo, pan = -pan) {
        const Vec2 gain = Vec2(engine::Clamp01(1 - pan), engine::Clamp01(1 + pan)) * level;
        const std::size_t start = std::llround(score.Frames(beat + repeat * EchoBeats));
        // A loop wraps round to the start as often as it needs; otherwise the note is cut off at
        // the end of the mix.
        for (std::size_t i = 0; i < note.size() && (score.loop || start + i < mix.size()); ++i) {
            mix[(start + i) % mix.size()] += gain * note[i];
        }
    }
}

void PlayTrack(std::vector<Vec2>& mix, const Score& score, const Track& track) {
    const std::string text = engine::ReplaceAll(track.notes.Text(), "\n", " ");
    auto steps = engine::Split(text, " ");
    std::erase_if(steps, [](std::string_view step) { return step.empty() || step == "|"; });
    // Without steps the remainder below would divide by 0, and without a step above 0 the loop
    // would never end.
    if (steps.empty() || track.step <= 0) track.notes.Fail("a track needs notes, and a step above 0");

    // Four steps of half a beat in a score of 4 beats are played twice.
    for (std::size_t i = 0; static_cast<float>(i) * track.step < score.beats; ++i) {
        const std::size_t place = i % steps.size();
        // A "-" has been counted already in the length of the note that it holds.
        if (steps[place] == "." || steps[place] == "-") continue;
        // In "C4 - . E4" the C4 lasts two steps. The count stops at the end of the text, so a "-"
        // at its start doesn't hold the last note of the round before.
        std::size_t length = 1;
        while (place + length < steps.size() && steps[place + length] == "-") ++length;
        for (const std::string_view note : engine::Split(steps[place], "+")) {
            AddNote(mix, score, track, static_cast<double>(i) * track.step,
                    PlayNote(track.instrument, FrequencyOf(note, track.notes),
                             score.Frames(static_cast<double>(length) * track.step)));
        }
    }
}

}  // namespace

Recording Synthesise(const Value& authored) {
    const auto score = engine::ValueAs<Score>(authored);
    // At least one frame, since `AddNote` takes remainders by the size of the mix.
    if (score.tempo <= 0 || score.Frames(score.beats) < 1) authored.Fail("a score needs a tempo and a length");
    std::vector<Vec2> mix(std::llround(score.Frames(score.beats)));
    for (const Track& track : score.tracks) PlayTrack(mix, score, track);

    Recording recording{score.stereo ? 2 : 1, OutputRate};
    for (const Vec2& frame : mix) {
        // Fails instead of clipping, which would distort the sound.
        if (std::max(std::abs(frame.x), std::abs(frame.y)) > 1)
            authored.Fail("the score is too loud: lower its levels");
        for (int channel = 0; channel < recording.channels; ++channel) recording.samples.push_back(frame[channel]);
    }
    return recording;
}

}  // namespace pack
