/*
 * Reads cues line by line, checks them against what one host knows, and later plays them from the
 * kept text. The same reader serves both passes: the constructor parses each line only to find
 * faults, and play parses it again to hand out the cue. Since both passes see the same lines in
 * the same order with the same vocabulary, what passed the first also passes the second.
 */
#include "battlescript/headless/recording/cues.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <iterator>
#include <limits>
#include <utility>

#include "battlescript/headless/recording/cue_scanner.hpp"
#include "battlescript/headless/recording/printable.hpp"
#include "battlescript/headless/recording/recording_pve.hpp"
#include "battlescript/headless/recording/recording_pvp.hpp"
#include "battlescript/headless/recording/trace.hpp"

namespace battlescript::headless {
namespace {

constexpr int kLatestSecond = 86400;
constexpr std::size_t kLongestLine = 65536;
constexpr std::size_t kStretch = 65536;  ///< how much text of a cue list is let go at once, as it is played

// `3` and `3.0` are whole, `2.5` is not, and 2147483648 is one too large. Only a number that
// passes here may be cast to int.
bool isWhole(const Literal& literal) {
  const double* number = std::get_if<double>(&literal);
  return number != nullptr && *number == std::trunc(*number) && *number >= std::numeric_limits<int>::min() &&
         *number <= std::numeric_limits<int>::max();
}

// The test on the left has to come first: toArgument would throw on a point and would cut 2.5 down
// to 2.
bool fits(const Literal& literal, char letter) {
  const bool isArgument =
      isWhole(literal) || std::holds_alternative<bool>(literal) || std::holds_alternative<std::string>(literal);
  return isArgument && toArgument(literal).fits(letter);
}

Name describe(char letter) {
  switch (letter) {
    case 'i': return "a whole number of 32 bits";
    case 'b': return "true or false";
    case 's': return "a text";
    default: return "a text or a whole number of 32 bits";
  }
}

// A signature holds one letter for each argument, so equal sizes are what keeps `signature[i]`
// within bounds below.
void check(Name name, Name signature, const std::vector<Literal>& arguments) {
  if (arguments.size() != signature.size()) {
    throw BadCue(fmt::format("{} takes {} argument{}, not {}", name, signature.size(), signature.size() == 1 ? "" : "s",
                             arguments.size()));
  }
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (!fits(arguments[i], signature[i])) {
      throw BadCue(fmt::format("argument {} of {} must be {}", i + 1, name, describe(signature[i])));
    }
  }
}

// The type of the usual answer decides which literal is right. The result must hold that same
// type, because the recorder takes it out with std::get: `5` becomes an int for an int query and
// stays a double for a double one.
Answer toAnswer(const Query& query, const Literal& literal) {
  const auto require = [&query](bool isRight, Name type) {
    if (!isRight) throw BadCue(fmt::format("the answer to {} must be {}", query.name, type));
  };
  if (std::holds_alternative<bool>(query.usually)) {
    require(std::holds_alternative<bool>(literal), describe('b'));
    return std::get<bool>(literal);
  }
  if (std::holds_alternative<int>(query.usually)) {
    require(isWhole(literal), describe('i'));
    return static_cast<int>(std::get<double>(literal));
  }
  if (std::holds_alternative<double>(query.usually)) {
    require(std::holds_alternative<double>(literal), "a number");
    return std::get<double>(literal);
  }
  require(std::holds_alternative<Point>(literal), "a point");
  return std::get<Point>(literal);
}

std::optional<TableName> findTable(std::span<const TableName> tables, Name name) {
  const auto found = std::find(tables.begin(), tables.end(), TableName{name});
  return found != tables.end() ? std::optional(*found) : std::nullopt;
}

[[noreturn]] void refuseName(Name name, Name kind) {
  throw BadCue(fmt::format("'{}' is no {} of this script's host", printable(name, kShownOfAName), kind));
}

class CueReader {
 public:
  explicit CueReader(const Vocabulary& vocabulary) : vocabulary_(vocabulary) {}

  Cue read(CueScanner& line) {
    // The time comes first on the line. EndCue stands in until the verb is known, so `end` needs
    // no branch of its own.
    Cue cue{readTime(line), EndCue{}};
    const Name verb = line.word("enter, fire, answer or end");
    if (verb == "enter") {
      cue.what = readEnter(line);
    } else if (verb == "fire") {
      cue.what = readFire(line);
    } else if (verb == "answer") {
      cue.what = readAnswer(line);
    } else if (verb != "end") {
      throw BadCue(fmt::format("expected enter, fire, answer or end at '{}'", printable(verb, kShownOfAName)));
    }
    line.expectEnd();
    return cue;
  }

 private:
  // Equal times pass, so several cues may share an instant. The first cue is compared with 0,
  // which refuses negative times, and 86400 itself is still allowed.
  BattleTime readTime(CueScanner& line) {
    const double seconds = line.number("a time in seconds");
    if (seconds < lastSeconds_) throw BadCue(fmt::format("the time goes back from {} to {}", lastSeconds_, seconds));
    if (seconds > kLatestSecond) throw BadCue(fmt::format("the time is later than a day ({} s)", kLatestSecond));
    lastSeconds_ = seconds;
    return fromSeconds(seconds);
  }

  EnterCue readEnter(CueScanner& line) const {
    const Name name = line.word("a phase");
    const auto phase = findTable(vocabulary_.phases, name);
    if (!phase) refuseName(name, "phase");
    return {*phase};
  }

  FireCue readFire(CueScanner& line) const {
    FireCue cue;
    Name name = line.word("an event");
    if (line.take('.')) {
      // Phases are searched before the other tables, so a name found in both means the phase.
      cue.table = findTable(vocabulary_.phases, name);
      if (!cue.table) cue.table = findTable(vocabulary_.otherTables, name);
      if (!cue.table) refuseName(name, "table");
      name = line.word("an event");
    }
    cue.name = name;
    cue.event = findEvent(name);
    cue.arguments = line.arguments();
    check(cue.event.name, cue.event.signature, cue.arguments);
    return cue;
  }

  // An exact name wins. Otherwise the digits at the end are cut off and the rest must be the
  // numbered callback: if that is called `Done`, then `Done12` is cut to `Done` and matches. The
  // event returned has the bare name, while the cue keeps the full one.
  [[nodiscard]] EventInfo findEvent(Name name) const {
    for (const EventInfo& event : vocabulary_.events) {
      if (event.name == name) return event;
    }
    const auto& callback = vocabulary_.numberedCallback;
    if (!callback || name.substr(0, name.find_last_not_of("0123456789") + 1) != callback->name)
      refuseName(name, "event");
    return {callback->name, callback->signature, kUnhandledSlot};
  }

  AnswerCue readAnswer(CueScanner& line) const {
    const Name name = line.word("a query");
    const auto query = std::find_if(vocabulary_.queries.begin(), vocabulary_.queries.end(),
                                    [name](const Query& each) { return each.name == name; });
    if (query == vocabulary_.queries.end()) refuseName(name, "query");
    const std::vector<Literal> arguments = line.arguments();
    check(name, query->signature, arguments);
    line.expect('=');
    // The key is built with CallText from converted arguments, as the recorder builds its own when
    // a query is asked. Blanks and spelling in the cue therefore do not matter: `getTowerPos( 3.0
    // )` and `getTowerPos(3)` give one key.
    CallText call(name);
    for (const Literal& argument : arguments) call.add(toArgument(argument));
    return {call.str(), toAnswer(*query, line.literal())};
  }

  const Vocabulary& vocabulary_;
  double lastSeconds_ = 0;
};

// As std::getline, but an endless line is refused before it fills the memory.
bool readLine(std::istream& in, std::string& line) {
  line.clear();
  for (char c = 0; in.get(c);) {
    // An empty line returns true as well, so that line numbers in messages stay right.
    if (c == '\n') return true;
    if (line.size() == kLongestLine) throw BadCue(fmt::format("the line is longer than {} bytes", kLongestLine));
    line += c;
  }
  if (in.bad()) throw BadCue("the file cannot be read");
  // A last line without a newline still counts; nothing after the last newline ends the list.
  return !line.empty();
}

}  // namespace

Vocabulary stageVocabulary() {
  return {{std::begin(stage::kPhases), std::end(stage::kPhases)},
          stage::kOtherTables,
          stage::kEvents,
          kPveQueries,
          stage::LoadEnemyCompleted};
}

Vocabulary duelVocabulary() {
  return {{std::begin(duel::kPhases), std::end(duel::kPhases)},
          duel::kOtherTables,
          duel::kEvents,
          kPvpQueries,
          std::nullopt};
}

Argument toArgument(const Literal& literal) {
  if (const auto* text = std::get_if<std::string>(&literal)) return Name(*text);
  if (const auto* flag = std::get_if<bool>(&literal)) return *flag;
  return static_cast<int>(std::get<double>(literal));
}

CueList::CueList(std::istream& in, Name fileName, Vocabulary vocabulary) : vocabulary_(std::move(vocabulary)) {
  // The reader keeps a reference, so it gets the member and not the parameter, which has been
  // moved from.
  CueReader reader(vocabulary_);
  std::size_t lineNumber = 1;
  try {
    for (std::string text; readLine(in, text); ++lineNumber) {
      CueScanner line(text);
      if (line.atEnd()) continue;
      reader.read(line);
      // A line goes into the current stretch only if it fits there with its newline, so the
      // reserved room is never outgrown. With 65530 bytes held, a line of 5 fits exactly and one
      // of 6 opens a new stretch.
      if (stretches_.empty() || stretches_.back().size() + text.size() >= kStretch) {
        stretches_.emplace_back().reserve(std::max(kStretch, text.size() + 1));
      }
      stretches_.back() += text;
      stretches_.back() += '\n';
    }
  } catch (const BadCue& bad) {
    throw CueError(fmt::format("{}:{}: {}", printable(fileName, kShownOfAFileName), lineNumber, bad.what()));
  }
}

void CueList::play(const std::function<bool(const Cue&)>& each) && {
  // A new reader starts again at time 0; one that had already read the list would refuse the early
  // cues.
  CueReader reader(vocabulary_);
  while (!stretches_.empty()) {
    // Moved out of the queue so that its memory goes at the end of each round, once its cues are
    // played.
    const std::string stretch = std::move(stretches_.front());
    stretches_.pop_front();
    for (std::size_t start = 0; start < stretch.size();) {
      // Always finds one, since the constructor ends each kept line with a newline.
      const std::size_t end = stretch.find('\n', start);
      CueScanner line(Name(stretch).substr(start, end - start));
      if (!each(reader.read(line))) return stretches_.clear();
      start = end + 1;
    }
  }
}

}  // namespace battlescript::headless
