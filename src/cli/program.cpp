/*
 * Implements the command line: it parses the arguments, then lists the catalogue or plays scripts
 * and writes their trace. dispatch does the parsing and turns misuse into exit status 2, and play
 * reports a script that had to be given up as status 1. run wraps dispatch, catches what escapes
 * it and checks that the output was really written. Messages go to err, so out carries nothing but
 * the listing, the trace or the help.
 */
#include "cli/program.hpp"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <exception>
#include <fstream>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "battlescript/catalogue.hpp"
#include "battlescript/headless/play.hpp"
#include "battlescript/headless/recording/cues.hpp"
#include "battlescript/headless/recording/printable.hpp"

namespace battlescript::cli {
namespace {

constexpr const char* kAbout =
    "Plays the battle scripts without a game, and prints what passes between host and script.";

constexpr const char* kExamples = R"(Examples:
  battlescript list
  battlescript play ba0d7367 --lose
  battlescript play --all --replay
  printf '0 enter State_Begin\n40 end\n' | battlescript play ba0d7367 --cues -

A cue is a line with a time in seconds and one of:
  enter PHASE
  fire [TABLE.]EVENT(ARGUMENTS)
  answer QUERY(ARGUMENTS) = VALUE
  end

Exit status: 0 when every play ran to its end; 1 when a play had to be given up or the trace could not be
written; 2 for bad use.)";

// How much of a message from elsewhere, which may echo what the program was given, is shown.
constexpr std::size_t kShownOfAMessage = 512;

// A type of its own, so that dispatch can answer it with status 2. Any other runtime_error that
// dispatch does not name escapes to run and ends as status 1.
class BadUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlayRequest {
  std::vector<std::string> ids;
  bool all = false;
  headless::PlayOptions options;
  std::optional<std::string> cueFile;
};

// The command line's parser and the hosts may put what they were given into their messages as it came.
std::string shown(const std::exception& error) { return headless::printable(error.what(), kShownOfAMessage); }

// The switch has no default, so a compiler can warn when a new kind lacks a word. The return after
// it covers a value that matches no enumerator.
Name nameOf(ScriptKind kind) {
  switch (kind) {
    case ScriptKind::Stage: return "stage";
    case ScriptKind::Duel: return "duel";
    case ScriptKind::Skill: return "skill";
    case ScriptKind::Transform: return "transform";
  }
  return {};
}

ExitCode list(std::ostream& out) {
  for (const CatalogueEntry& script : allScripts())
    out << script.id << ' ' << nameOf(script.kind) << ' ' << script.family << '\n';
  return kSuccess;
}

// Looks up every id before anything is played, so one unknown id among good ones stops the command
// with no trace written. Order and repeats are kept: an id given twice is played twice.
std::vector<CatalogueEntry> chooseScripts(const PlayRequest& request) {
  if (request.all) return {allScripts().begin(), allScripts().end()};
  if (request.ids.empty()) throw BadUse("play needs a script's id, or --all");
  std::vector<CatalogueEntry> scripts;
  for (const std::string& id : request.ids) {
    const CatalogueEntry* script = findScript(id);
    if (script == nullptr) {
      throw BadUse("no script has the id '" + headless::printable(id, headless::kShownOfAName) +
                   "'; 'battlescript list' shows them all");
    }
    scripts.push_back(*script);
  }
  return scripts;
}

void playFromCues(const CatalogueEntry& script, const std::string& path, std::istream& in, headless::Trace& trace) {
  if (path == "-") return headless::playCues(script, in, path, trace);
  // A directory may open without an error on some systems; its failure then shows up in playCues,
  // at the first read, and not in the check below.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw BadUse(headless::printable(path, headless::kShownOfAFileName) + ": " +
                 std::generic_category().message(errno));
  }
  headless::playCues(script, file, path, trace);
}

ExitCode play(const PlayRequest& request, std::istream& in, std::ostream& out, std::ostream& err) {
  const std::vector<CatalogueEntry> scripts = chooseScripts(request);
  headless::Trace trace(out);
  if (request.cueFile) {
    // Counts the ids as given, so the same id twice is refused too. Nothing has been traced yet at
    // this point.
    if (scripts.size() != 1) throw BadUse("--cues plays one script");
    playFromCues(scripts.front(), *request.cueFile, in, trace);
    return kSuccess;
  }
  ExitCode code = kSuccess;
  for (const CatalogueEntry& script : scripts) {
    // Once a write has failed, further plays would be lost. Leaving with the code unchanged is
    // enough, since run sees the failed stream and returns kFailure.
    if (!out) break;
    // An empty result means that the play ran to its end; otherwise it holds what the script was
    // still waiting for. The remaining scripts are still played, and the failure code sticks.
    if (const auto awaited = headless::play(script, request.options, trace)) {
      err << "battlescript: gave up on " << script.id << ", which still waited for " << *awaited << '\n';
      code = kFailure;
    }
  }
  return code;
}

ExitCode dispatch(std::span<const char* const> arguments, std::istream& in, std::ostream& out, std::ostream& err) {
  CLI::App app(kAbout, "battlescript");
  app.require_subcommand(0, 1);  // If it required one, a mistyped command would not be named in the message.
  const CLI::App* listCommand = app.add_subcommand("list", "Print a line for each script: ID KIND FAMILY");

  // The options below bind to these fields by reference, and parse fills them, so the request must
  // be declared before the options and must not be moved afterwards.
  PlayRequest request;
  CLI::App* playCommand = app.add_subcommand("play", "Play scripts on a headless host and print the trace");
  auto* ids = playCommand->add_option("ID", request.ids, "The scripts to play, in this order");
  auto* all = playCommand->add_flag("--all", request.all, "Play every script")->excludes(ids);
  auto* replay = playCommand->add_flag("--replay", request.options.replay, "The stage has been won before");
  auto* lose = playCommand->add_flag("--lose", request.options.lose, "The player loses, and in a duel the enemy casts");
  playCommand->add_option("--cues", request.cueFile, "Send only what FILE says (- is standard input)")
      ->type_name("FILE")
      ->excludes(all, replay, lose);
  app.footer(kExamples);
  playCommand->footer(kExamples);

  try {
    app.parse(static_cast<int>(arguments.size()), arguments.data());
    if (listCommand->parsed()) return list(out);
    if (playCommand->parsed()) return play(request, in, out, err);
    // Reached when no command was given, which the parser allows. The error is a ParseError, so it
    // gets the same message and hint as the parser's own.
    throw CLI::RequiredError("A command, list or play,");
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so its handler must come first, or asking for help would
    // count as bad use. Without a command the help is expanded to cover the subcommands and their
    // options.
    out << (playCommand->parsed() || listCommand->parsed() ? app.help() : app.help("", CLI::AppFormatMode::All));
    return kSuccess;
  } catch (const CLI::ParseError& error) {
    err << "battlescript: " << shown(error) << "\nTry 'battlescript --help'.\n";
  } catch (const BadUse& error) {
    // Printed as it stands, because the places that throw BadUse have already passed the user's
    // text through printable.
    err << "battlescript: " << error.what() << '\n';
  } catch (const headless::CueError& error) {
    err << error.what() << '\n';
  }
  return kBadUse;
}

}  // namespace

// Whatever fails, the program says so and exits with 1: it never aborts, and never reports a failure as a success.
ExitCode run(std::span<const char* const> arguments, std::istream& in, std::ostream& out, std::ostream& err) {
  // Stays at failure when dispatch throws, since the assignment is then not reached.
  ExitCode code = kFailure;
  try {
    code = dispatch(arguments, in, out, err);
  } catch (const std::bad_alloc&) {
    err << "battlescript: out of memory\n";
  } catch (const std::exception& error) {
    err << "battlescript: " << shown(error) << '\n';
  } catch (...) {
    err << "battlescript: an unknown failure\n";
  }
  // Flushing brings out write errors that buffering has hidden so far. A failed stream overrides
  // whatever code dispatch returned, bad use included.
  if (out.flush()) return code;
  err << "battlescript: the output could not be written\n";
  return kFailure;
}

}  // namespace battlescript::cli
