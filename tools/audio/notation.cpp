/*
 * Turns melody and chord text into timed events. Both parsers first cut the text into bars of
 * tokens, then walk the bars with a running beat, read each token's letter and accidental through
 * the same helper, and check that the bar fills the metre. The tokens are views into the caller's
 * text, so they are used up before the parsers return. Bad input throws, and no partial result is
 * handed back.
 */
#include "notation.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace {
struct Token {
  std::string_view head;
  double beats;  // negative when not given
};

// Starts with one open bar and opens another at each bar line. A bar line straight after another,
// or at the very start, is an error, while one at the end of the text is allowed because the empty
// last bar is dropped. Empty text gives no bars.
std::vector<std::vector<Token>> bars(std::string_view text) {
  std::vector<std::vector<Token>> out(1);
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\n') {
      ++i;
      continue;
    }
    if (text[i] == '|') {
      if (out.back().empty()) throw std::invalid_argument("an empty bar after bar " + std::to_string(out.size() - 1));
      out.emplace_back();
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '|') ++end;
    const std::string_view word = text.substr(i, end - i);
    const size_t colon = word.find(':');
    // When there is no colon, substr takes the whole word. The -1 lets each parser choose its own
    // default length.
    Token t{word.substr(0, colon), -1.0};
    if (colon != std::string_view::npos) t.beats = std::stod(std::string(word.substr(colon + 1)));
    out.back().push_back(t);
    i = end;
  }
  if (out.back().empty()) out.pop_back();
  return out;
}

// Bars are counted from 1 in the message, so callers pass their index plus one.
[[noreturn]] void fault(const std::string& what, size_t bar, std::string_view token) {
  throw std::invalid_argument(what + " in bar " + std::to_string(bar) + " at '" + std::string(token) + "'");
}

// Semitones above the octave's C, so Cb is -1 and B# is 12; `used` is the letter and accidental.
int semitone(std::string_view name, size_t& used) {
  static const std::map<char, int> steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.empty() || !steps.count(name[0])) throw std::invalid_argument("not a note: " + std::string(name));
  used = 1;
  int value = steps.at(name[0]);
  if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
    value += name[1] == '#' ? 1 : -1;
    used = 2;
  }
  return value;
}

// Adding 12 first keeps the remainder from going negative: Cb is -1 and becomes 11, while B# is 12
// and becomes 0.
int pitchClass(std::string_view name, size_t& used) { return (semitone(name, used) + 12) % 12; }

const std::vector<int>& quality(std::string_view q) {
  static const std::map<std::string_view, std::vector<int>> table{
      {"", {0, 4, 7}},     {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},   {"maj7", {0, 4, 7, 11}},
      {"6", {0, 4, 7, 9}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"add9", {0, 4, 7, 14}}, {"dim", {0, 3, 6}}};
  const auto it = table.find(q);
  if (it == table.end()) throw std::invalid_argument("unknown chord quality: " + std::string(q));
  return it->second;
}

// Lengths per token: given ones as written, the others share what is left of the bar.
std::vector<double> lengths(const std::vector<Token>& bar, double share) {
  // In a bar of 4, "G:1 C D" leaves 3 beats for two open tokens, so C and D get 1.5 each.
  double given = 0.0;
  int open = 0;
  for (const Token& t : bar) {
    if (t.beats < 0)
      ++open;
    else
      given += t.beats;
  }
  std::vector<double> out;
  for (const Token& t : bar) out.push_back(t.beats >= 0 ? t.beats : (open ? (share - given) / open : 0.0));
  return out;
}

// Absorbs rounding in sums of fractions, not rough lengths: three notes of .333 miss a beat by
// 0.001 and are refused.
bool near(double a, double b) { return std::fabs(a - b) < 1e-6; }
}  // namespace

int parsePitch(std::string_view name) {
  size_t used = 0;
  const int step = semitone(name, used);
  const std::string_view octave = name.substr(used);
  if (octave.empty()) throw std::invalid_argument("note without octave: " + std::string(name));
  // C4 gives 60 and A4 gives 69. The step is not wrapped, so Cb4 is 59, just below C4.
  return 12 * (std::stoi(std::string(octave)) + 1) + step;
}

std::vector<NoteEvent> parseMelody(std::string_view text, int beatsPerBar) {
  const auto all = bars(text);
  std::vector<NoteEvent> out;
  double barStart = 0.0;
  for (size_t b = 0; b < all.size(); ++b) {
    double length = 0.0;
    for (const Token& t : all[b]) length += t.beats < 0 ? 1.0 : t.beats;
    const bool pickup = b == 0 && length < beatsPerBar;
    if (!pickup && !near(length, beatsPerBar))
      fault("bar of " + std::to_string(length) + " beats", b + 1, all[b].front().head);
    // A pickup is laid out backwards from beat 0: a single one-beat note starts at -1. It leaves
    // barStart alone, so the next bar still begins at 0.
    double beat = pickup ? -length : barStart;
    for (const Token& t : all[b]) {
      const double beats = t.beats < 0 ? 1.0 : t.beats;
      if (t.head != "r") out.push_back({beat, beats, parsePitch(t.head), 1.0f});
      beat += beats;
    }
    // Bars start on whole multiples of the metre, so rounding inside one bar does not carry into
    // the next.
    if (!pickup) barStart += beatsPerBar;
  }
  return out;
}

std::vector<Chord> parseChords(std::string_view text, int beatsPerBar) {
  const auto all = bars(text);
  std::vector<Chord> out;
  for (size_t b = 0; b < all.size(); ++b) {
    const std::vector<double> len = lengths(all[b], beatsPerBar);
    double beat = static_cast<double>(b) * beatsPerBar;
    double total = 0.0;
    for (size_t k = 0; k < all[b].size(); ++k) {
      const std::string_view sym = all[b][k].head;
      const size_t slash = sym.find('/');
      size_t used = 0;
      const int root = pitchClass(sym, used);
      const std::string_view q =
          sym.substr(used, slash == std::string_view::npos ? std::string_view::npos : slash - used);
      int bass = root;
      // The quality has been cut out by now, so used can be overwritten. "G/B" gives root 7, an
      // empty quality (major) and bass 11.
      if (slash != std::string_view::npos) bass = pitchClass(sym.substr(slash + 1), used);
      out.push_back({beat, len[k], root, bass, quality(q)});
      beat += len[k];
      total += len[k];
    }
    if (!near(total, beatsPerBar))
      fault("chord bar of " + std::to_string(total) + " beats", b + 1, all[b].front().head);
  }
  return out;
}
