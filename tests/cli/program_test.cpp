/*
 * Drives the program's run function in memory, with string streams in place of the terminal, and
 * checks exit code, output and messages. The helper run covers the ordinary cases and returns the
 * three results as an Outcome. The failure test calls cli::run directly, because it needs an input
 * stream that throws. Some cases write small cue files to the test's temporary directory, and
 * others rely on paths of a Unix system such as /dev/zero.
 */
#include "cli/program.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// Takes the arguments by value, so adding the program's name in front leaves the caller's table of
// cases untouched.
Outcome run(std::vector<const char*> arguments, const std::string& input = "") {
  arguments.insert(arguments.begin(), "battlescript");
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::run(arguments, in, out, err);
  return {code, out.str(), err.str()};
}

// Follows timers through a whole play. Delay_1 is armed at 10 for 5 seconds and fires at 15;
// Delay_2 follows 0.5 later, at 15.5. Delay_3 would be due at 15.5 + 8 = 23.5, but the script
// closes at 16, so it does not appear. The position answered at 0.1 is the one that the script
// reads at 15.5.
TEST(Program, TurnsCuesIntoATraceByteForByte) {
  const Outcome outcome = run({"play", "ba0d7367", "--cues", "-"}, R"(
0     enter init_script
0.1   fire LoadEnemyCompleted("zj")
0.1   answer getEnemyPos("zj") = (380, 960)
10    enter State_Begin
16    enter State_End
20    end
)");
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.err, "");
  // The added newline matches the one that opens the raw string, which lets the expected trace
  // start on a line of its own.
  EXPECT_EQ("\n" + outcome.out, R"(
   0.000 ba0d7367 enter init_script
   0.000 ba0d7367   AddIndestructibleEnemy(651091, "zj", 380, 960, "LoadEnemyCompleted")
   0.100 ba0d7367 fire LoadEnemyCompleted("zj")
   0.100 ba0d7367   PauseWalk("zj")
   0.100 ba0d7367   AddEnemyPreview(651091, 1)
  10.000 ba0d7367 enter State_Begin
  10.000 ba0d7367   RegEventEnemyDie("zj")
  10.000 ba0d7367   RegEventDelayCustom(5, "Delay_1")
  15.000 ba0d7367 timer State_Begin.Delay_1
  15.000 ba0d7367   PlayCustomAction("zj", "skilla")
  15.000 ba0d7367   RegEventDelayCustom(0.5, "Delay_2")
  15.500 ba0d7367 timer State_Begin.Delay_2
  15.500 ba0d7367   getEnemyPos("zj") = (380, 960)
  15.500 ba0d7367   PlayCustomAction("zj", "skilla")
  15.500 ba0d7367   CastSkillWithPos(3024, 380, 960)
  15.500 ba0d7367   RegEventDelayCustom(8, "Delay_3")
  16.000 ba0d7367 enter State_End
  16.000 ba0d7367   FightEnd()
  16.000 ba0d7367 closed
)");
}

TEST(Program, PlaysEachIdFromTimeZeroInTheWayAskedFor) {
  // The flag stands between the two ids to show that its place does not matter. The second script
  // must start again at 0.000, right after the first has closed.
  const Outcome outcome = run({"play", "0eea5a48", "--replay", "02d4296e"});
  EXPECT_EQ(outcome.code, 0);
  EXPECT_THAT(outcome.out, HasSubstr("isGateClear() = true"));
  EXPECT_THAT(outcome.out, HasSubstr("0eea5a48 closed\n   0.000 02d4296e enter init_script"));
  // On a loss the enemy survives, so the host must not report his death.
  EXPECT_THAT(run({"play", "ba0d7367", "--lose"}).out, Not(HasSubstr("fire EnemyDie")));
}

TEST(Program, ListsAndExplainsItself) {
  EXPECT_THAT(run({"list"}).out, HasSubstr("\nba0d7367 stage caster-boss\n"));
  for (const Outcome& help : {run({"--help"}), run({"play", "--help"})}) {
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("--cues FILE"));
  }
}

TEST(Program, AnswersBadUseWithAMessageAndNoTrace) {
  const std::string badCues = ::testing::TempDir() + "bad.cues";
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // program reads it. Its first line is a good cue and its second is not, hence the expected ":2:
  // ".
  std::ofstream(badCues) << "0 enter init_script\n1 dance\n";
  // The cue paths fail at different points: an empty or missing path at opening, a directory at
  // its first read, and /dev/zero at the limit on a line's length, since it yields no line end.
  const struct {
    std::vector<const char*> arguments;
    std::string message;
  } cases[] = {
      {{}, "list or play"},
      {{"dance"}, "dance"},
      {{"list", "more"}, "more"},
      {{"play"}, "needs a script's id"},
      {{"play", "ba0d7367", "nonesuch"}, "no script has the id 'nonesuch'"},
      {{"play", "ba0d7367", "--fast"}, "--fast"},
      {{"play", "ba0d7367", "--all"}, "--all"},
      {{"play", "ba0d7367", "--cues"}, "--cues"},
      {{"play", "ba0d7367", "--cues", "-", "--lose"}, "--lose"},
      {{"play", "ba0d7367", "3c0c3230", "--cues", "-"}, "one script"},
      {{"play", "ba0d7367", "--cues", ""}, "No such file"},
      {{"play", "ba0d7367", "--cues", "/no/such/file"}, "/no/such/file: No such file"},
      {{"play", "ba0d7367", "--cues", "/"}, "/:1: the file cannot be read"},
      {{"play", "ba0d7367", "--cues", "/dev/zero"}, "/dev/zero:1: the line is longer"},
      {{"play", "ba0d7367", "--cues", badCues.c_str()}, badCues + ":2: "},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(message);
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.code, 2);
    // Holds even where the bad part comes after a good one, as with the id nonesuch or the second
    // line of bad.cues: the request must be checked in full before any trace is written.
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(outcome.err, HasSubstr(message));
  }
}

// Whatever it echoes of what it was given, an id, a file's name or an argument that it does not know, the program
// writes no control byte to the terminal, and no more than a few lines.
TEST(Program, EchoesWhatItWasGivenWithItsControlsEscapedAndCut) {
  // The escape sequence would set a terminal's title if it were echoed raw. The control bytes are
  // written in octal, which stops after three digits; a hexadecimal escape would swallow the "cd"
  // that follows.
  const std::string title = "ab\033]0;x\007cd";
  // Puts the same control bytes into a real file's name, so the message for a bad cue is tested as
  // well as the one for a missing file.
  const std::string cues = ::testing::TempDir() + title + ".cues";
  std::ofstream(cues) << "0 dance\n";
  const std::string longId(131000, 'a');
  const struct {
    std::vector<const char*> arguments;
    std::string message;
  } cases[] = {
      {{"play", title.c_str()}, R"(no script has the id 'ab\x1b]0;x\x07cd')"},
      {{"play", longId.c_str()}, "no script has the id '" + std::string(40, 'a') + "...'"},
      {{title.c_str()}, R"(ab\x1b]0;x\x07cd)"},
      {{longId.c_str()}, "aaaa...\n"},  // the parser's own message, which echoes it whole
      {{"play", "ba0d7367", "--cues", title.c_str()}, R"(ab\x1b]0;x\x07cd: No such file)"},
      {{"play", "ba0d7367", "--cues", cues.c_str()}, R"(ab\x1b]0;x\x07cd.cues:1: expected enter)"},
      {{"play", "x\x9b"}, R"(no script has the id 'x\x9b')"},
  };
  for (const auto& [arguments, message] : cases) {
    const Outcome outcome = run(arguments);
    SCOPED_TRACE(message);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_THAT(outcome.err, HasSubstr(message));
    // The parser's message is cut at about 512 characters; the prefix adds 14 and the hint 28,
    // which makes 554 and leaves some room for the mark of the cut.
    EXPECT_LT(outcome.err.size(), 600U);
    // Where char is signed, bytes from 0x80 up are negative and are not counted here, so the \x9b
    // case rests on the expected text. The newline is let through because the messages end with
    // it.
    const auto isControl = [](char c) { return (c >= 0 && c < ' ' && c != '\n') || c == '\x7f'; };
    EXPECT_TRUE(std::none_of(outcome.err.begin(), outcome.err.end(), isControl)) << outcome.err.substr(0, 200);
  }
}

// Input that fails as it is read, with whatever the test throws. With badbit among its exceptions, the stream passes
// the throw on instead of swallowing it, as any failure deep inside a play would reach the program.
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(std::function<void()> fail) : fail_(std::move(fail)) {}

 protected:
  // The buffer starts empty, so the first read lands here and the failure strikes in the middle of
  // cue reading. The return satisfies the signature for a callback that does not throw.
  int_type underflow() override {
    fail_();
    return traits_type::eof();
  }

 private:
  std::function<void()> fail_;
};

TEST(Program, AnswersAnyFailureWithAMessageAndExitOne) {
  // One case for each handler in run. bad_alloc is also a std::exception, so its message shows
  // that it is caught before the general handler; the int is no exception class and reaches the
  // last one.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { throw std::bad_alloc(); }, "battlescript: out of memory\n"},
      {[] { throw std::runtime_error("the cable is cut"); }, "battlescript: the cable is cut\n"},
      {[] { throw 42; }, "battlescript: an unknown failure\n"},
  };
  for (const auto& [fail, message] : cases) {
    SCOPED_TRACE(message);
    FailingInput failing(fail);
    std::istream in(&failing);
    // Set on the stream after its construction; without it the read would end quietly with badbit
    // set, and the thrown object would not reach run.
    in.exceptions(std::ios::badbit);
    std::ostringstream out;
    std::ostringstream err;
    const char* arguments[] = {"battlescript", "play", "ba0d7367", "--cues", "-"};
    EXPECT_EQ(cli::run(arguments, in, out, err), cli::kFailure);
    EXPECT_EQ(err.str(), message);
    // Nothing was written, so the final flush succeeds and the exit code comes from the caught
    // failure, not from the output check.
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace battlescript::test
