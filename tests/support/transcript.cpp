/*
 * Turns the text of a trace into lines that tests can filter and search, and plays catalogue
 * scripts to get such a text. cued() and played() each write a trace into a string and parse it
 * once the play has returned. Filters hand back a new transcript, so they can be chained and leave
 * the first one whole.
 */
#include "support/transcript.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "battlescript/catalogue.hpp"
#include "battlescript/headless/play.hpp"

namespace battlescript::test {
namespace {

// Times closer than this count as equal: callsAt(1.5) takes a call at 1.5004 but not one at
// 1.5006.
constexpr double kHalfMillisecond = 0.0005;

const CatalogueEntry& entryOf(Name id) {
  const CatalogueEntry* entry = findScript(id);
  if (entry == nullptr) throw std::invalid_argument("no script " + std::string(id));
  return *entry;
}

}  // namespace

Transcript::Transcript(const std::string& trace) {
  std::istringstream in(trace);
  // Reading stops at the first line that does not start with a number and an id, and what follows
  // it is dropped.
  for (Line line{}; in >> line.time >> line.script && std::getline(in, line.text);) {
    // The text still has the blanks after the id: three or more mark a call, so "1.5 duel   bow"
    // gives the call "bow", while "1.5 duel closed" loses one blank and is no call. This has to be
    // settled before the blanks are erased.
    line.isCall = line.text.starts_with("   ");
    line.text.erase(0, line.isCall ? 3 : 1);
    lines_.push_back(line);
  }
}

Transcript Transcript::of(Name script) const {
  Transcript some = *this;
  std::erase_if(some.lines_, [script](const Line& line) { return line.script != script; });
  return some;
}

Transcript Transcript::from(double time) const {
  Transcript some = *this;
  std::erase_if(some.lines_, [time](const Line& line) { return line.time < time - kHalfMillisecond; });
  return some;
}

std::vector<std::string> Transcript::calls(Name prefix) const {
  std::vector<std::string> found;
  for (const Line& line : lines_) {
    // An empty prefix fits every text, so calls() without an argument gives all calls.
    if (line.isCall && line.text.starts_with(prefix)) found.push_back(line.text);
  }
  return found;
}

std::vector<std::string> Transcript::callsAt(double time) const {
  std::vector<std::string> found;
  for (const Line& line : lines_) {
    if (line.isCall && std::abs(line.time - time) < kHalfMillisecond) found.push_back(line.text);
  }
  return found;
}

std::vector<double> Transcript::timesOf(Name prefix) const {
  std::vector<double> found;
  for (const Line& line : lines_) {
    if (line.text.starts_with(prefix)) found.push_back(line.time);
  }
  return found;
}

double Transcript::timeOf(Name prefix) const {
  const std::vector<double> times = timesOf(prefix);
  if (times.empty()) throw std::runtime_error("no line begins with " + std::string(prefix));
  return times.front();
}

Transcript cued(Name id, const std::string& cues) {
  std::istringstream in(cues);
  std::ostringstream out;
  headless::Trace trace(out);
  headless::playCues(entryOf(id), in, "cues", trace);
  return Transcript(out.str());
}

Transcript played(Name id, headless::PlayOptions options) {
  std::ostringstream out;
  headless::Trace trace(out);
  // A result here names what the script still waited for, and then no transcript is returned.
  if (const auto awaited = headless::play(entryOf(id), options, trace)) {
    throw std::runtime_error(std::string(id) + " still waited for " + *awaited);
  }
  return Transcript(out.str());
}

}  // namespace battlescript::test
