/*
 * Reads a tune word by word, where every word but the bar line takes one step. Notes are stored
 * with their start and length in steps, so the tempo is left to whoever plays them.
 */
#include "bake/sounds/Tune.h"

#include <cctype>
#include <cmath>
#include <sstream>

namespace bake {
namespace {

// A letter's index is its semitone above C, and the dots stand for the black keys: E is 4 and F is
// 5.
constexpr std::string_view scale = "C.D.EF.G.A.B";
constexpr float hertzOfC0 = 16.351598f;

float HertzOf(std::string_view name, const engine::Data& where) {
    const size_t letter = name.size() >= 2 && name[0] != '.' ? scale.find(name[0]) : scale.npos;
    const std::string_view sign = letter == scale.npos ? "" : name.substr(1, name.size() - 2);
    if (letter == scale.npos || !std::isdigit(name.back()) || !(sign.empty() || sign == "#" || sign == "b")) {
        where.Fail("'" + std::string(name) + "' is no note; write C4, F#5 or Bb2");
    }
    const float semitones = static_cast<float>(letter) + (sign == "#") - (sign == "b");
    // A4 is 4 octaves and 9 semitones above C0, which gives 440 hertz.
    return hertzOfC0 * std::exp2(static_cast<float>(name.back() - '0') + semitones / scale.size());
}

}  // namespace

Tune Tune::Parse(const engine::Data& text) {
    Tune tune;
    std::istringstream words(text.Text());
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "x") {
            tune.notes.push_back({tune.steps, 1, std::nullopt});
        } else if (word == "-") {
            // Lengthens the notes that end right where this step begins, so a whole chord is held
            // together. After a rest none does, and the word adds silence.
            for (Note& note : tune.notes) note.steps += note.start + note.steps == tune.steps;
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                tune.notes.push_back({tune.steps, 1, HertzOf(name, text)});
            }
        }
        ++tune.steps;
    }
    return tune;
}

}  // namespace bake
