/*
 * Feeds cue texts to the headless reader and checks either the complaint that a faulty one brings
 * or the trace of a play that ran on a sound one. complaintAbout boils a reading down to one
 * string, and expectComplaints runs a table of faulty cues through it behind the same sound
 * opening. The vocabulary handed in decides which names are known, so a query that a stage answers
 * is refused for a duel. The last tests run whole plays or call the printing code directly, to pin
 * how texts, numbers and times are written.
 */
#include "battlescript/headless/recording/cues.hpp"

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battlescript/catalogue.hpp"
#include "battlescript/headless/play.hpp"
#include "battlescript/headless/recording/printable.hpp"
#include "battlescript/headless/recording/trace.hpp"
#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

using namespace headless;
using namespace std::string_literals;

// Gives the message of the first complaint, or "none" if the whole text is read. The two can't be
// confused, because a message opens with the file's name and line. An exception of another type is
// not caught here, so it fails the test instead of passing for a complaint.
std::string complaintAbout(const std::string& cues, const Vocabulary& vocabulary) {
  std::istringstream in(cues);
  try {
    // Nothing uses the list: building it is the whole trial, so a complaint has to come out of the
    // constructor.
    const CueList list(in, "file", vocabulary);
  } catch (const CueError& error) {
    return error.what();
  }
  return "none";
}

// A cue with one thing wrong, and a part of the message that must name it; the rest of the message
// is left open.
struct BadCase {
  std::string cue;
  std::string message;
};

void expectComplaints(const Vocabulary& vocabulary, const std::vector<BadCase>& cases) {
  for (const auto& [cue, message] : cases) {
    const std::string complaint = complaintAbout("# a comment\n\n1 end\n" + cue, vocabulary);
    // The cue is cut for the failure output, as one of the cases is 100000 spaces long.
    EXPECT_THAT(complaint, ::testing::AllOf(StartsWith("file:4: "), HasSubstr(message))) << cue.substr(0, 60);
  }
}

// A complaint about form and one about meaning must not be mixed up: StoryEnd(nan) is no number at
// all, StoryEnd(1.5) is a number of the wrong kind, and StoryEnd(4000000000) is whole but beyond
// 2147483647, the highest that 32 bits with a sign can hold. The 40 nines come close to 1e40,
// which a double could hold but a float, ending near 3.4e38, could not; they must be refused as
// out of range.
TEST(Cues, EachFaultIsReportedWithItsLine) {
  // The s suffix keeps the zero byte in its string, which would otherwise end before it. The byte
  // sequences after it each break UTF-8 in another way: bytes that can't begin a character, a
  // character of three bytes cut after two, a quote spelt in two bytes instead of one, a
  // surrogate, and a code point just above U+10FFFF. Most of them stand in a comment, so comments
  // are checked as well.
  expectComplaints(stageVocabulary(), {
                                          {"enter init_script", "expected a time"},
                                          {"nan end", "expected a time"},
                                          {"2end", "expected a time"},
                                          {"1.5.5 end", "expected a time"},
                                          {"inf end", "out of range"},
                                          {"1e999 end", "out of range"},
                                          {"0.5 end", "goes back from 1 to 0.5"},
                                          {"86400.001 end", "later than a day"},
                                          {"2", "but the cue ends"},
                                          {"2 dance", "expected enter, fire, answer or end"},
                                          {"2 end now", "expected the end of the cue"},
                                          {"2 enter State_Common", "'State_Common' is no phase"},
                                          {"2 enter State_Begin_01", "is no phase"},
                                          {"2 enter SkillStart", "is no phase"},
                                          {"2 fire Delay_1()", "is no event"},
                                          {"2 fire Enter()", "is no event"},
                                          {"2 fire StoryEnd1(1)", "is no event"},
                                          {"2 fire Nowhere.StoryEnd(1)", "is no table"},
                                          {"2 fire StoryEnd()", "takes 1 argument, not 0"},
                                          {"2 fire EnemyAllDie(1)", "takes 0 arguments, not 1"},
                                          {"2 fire StoryEnd(1", "expected ')'"},
                                          {"2 fire StoryEnd(1,)", "expected a number"},
                                          {"2 fire StoryEnd(1.5)", "must be a whole number"},
                                          {"2 fire StoryEnd(4000000000)", "must be a whole number"},
                                          {"2 fire StoryEnd(nan)", "expected a number"},
                                          {"2 fire EnemyDie(zj)", "expected a number"},
                                          {"2 fire EnemyDie(1)", "must be a text"},
                                          {"2 fire GuideStepEnd(true)", "must be a text or a whole number"},
                                          {R"(2 fire EnemyDie("zj)", "closing quote"},
                                          {R"(2 fire EnemyDie("zj\)", "closing quote"},
                                          {R"(2 fire EnemyDie("z\n"))", "only the escapes"},
                                          {"2 answer PlaySound(1) = 2", "is no query"},
                                          {"2 answer isWin()", "expected '='"},
                                          {"2 answer isWin() = 1", "must be true or false"},
                                          {"2 answer bFirstConsumeTaked() = 0.5", "must be a whole number"},
                                          {"2 answer getMasterHP() = true", "must be a number"},
                                          {"2 answer getMasterHP() = " + std::string(40, '9'), "out of range"},
                                          {"2 answer getTowerPos(1) = 5", "must be a point"},
                                          {"2 answer getTowerPos(1) = (1, nan)", "expected a point's y"},
                                          {"2 answer getTowerPos((1, 2)) = (1, 2)", "must be a whole number"},
                                          {"2 end \0"s, "not UTF-8"},
                                          {"2 end # \xff\xfe", "not UTF-8"},
                                          {"2 end # \xe5\xa4", "not UTF-8"},
                                          {"2 end # \xc0\xa2", "not UTF-8"},
                                          {"2 end # \xed\xa0\x80", "not UTF-8"},
                                          {"2 end # \xf4\x90\x80\x80", "not UTF-8"},
                                          {"2 end" + std::string(100000, ' '), "longer than"},
                                      });
  // Names that the stage's host knows, such as isWin and LoadEnemyCompleted, must be refused under
  // the duel's vocabulary. In onFightEvent(1, 0, 1) the leading 1 must not pass for true.
  expectComplaints(duelVocabulary(), {
                                         {"2 enter startFightTwo", "is no phase"},
                                         {R"(2 fire LoadEnemyCompleted("zj"))", "is no event"},
                                         {"2 fire onFightEvent(1, 0, 1)", "must be true or false"},
                                         {"2 answer isWin() = true", "is no query"},
                                     });
}

// Two faults that a lax reader lets through: something after a cue that is complete, and a fraction where a whole
// number is due. Each kind of cue is tried, and each place where a whole number goes.
TEST(Cues, RefusesTextAfterACueAndAFractionForAWholeNumber) {
  // These messages are compared whole, so they also pin the text that is echoed: what is left from
  // the first character that does not belong, as '()' after State_Begin. Closeness to a whole
  // number is no excuse: 1.0000001 and 1e-9 are refused, not rounded to 1 and 0.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2 end now", "file:2: expected the end of the cue at 'now'"},
      {"2 end)", "file:2: expected the end of the cue at ')'"},
      {"2 enter State_Begin State_End", "file:2: expected the end of the cue at 'State_End'"},
      {"2 enter State_Begin()", "file:2: expected the end of the cue at '()'"},
      {"2 fire EnemyAllDie() 1", "file:2: expected the end of the cue at '1'"},
      {"2 fire StoryEnd(1))", "file:2: expected the end of the cue at ')'"},
      {"2 fire State_Begin.StoryEnd(1) x", "file:2: expected the end of the cue at 'x'"},
      {"2 answer isWin() = true false", "file:2: expected the end of the cue at 'false'"},
      {R"(2 answer getEnemyPos("zj") = (1, 2) 3)", "file:2: expected the end of the cue at '3'"},
      {"2 fire StoryEnd(1.5)", "file:2: argument 1 of StoryEnd must be a whole number of 32 bits"},
      {"2 fire StoryEnd(-0.5)", "file:2: argument 1 of StoryEnd must be a whole number of 32 bits"},
      {"2 fire StoryEnd(1.0000001)", "file:2: argument 1 of StoryEnd must be a whole number of 32 bits"},
      {"2 fire StoryEnd(1e-9)", "file:2: argument 1 of StoryEnd must be a whole number of 32 bits"},
      {"2 fire GuideStepEnd(2.5)", "file:2: argument 1 of GuideStepEnd must be a text or a whole number of 32 bits"},
      {"2 answer getTowerPos(1.5) = (1, 2)", "file:2: argument 1 of getTowerPos must be a whole number of 32 bits"},
      {"2 answer bFirstConsumeTaked() = -1.25",
       "file:2: the answer to bFirstConsumeTaked must be a whole number of 32 bits"},
  };
  for (const auto& [cue, message] : cases) EXPECT_EQ(complaintAbout("1 end\n" + cue, stageVocabulary()), message);
  // The first two arguments are sound, so the reader gets as far as the third; arguments are
  // counted from 1.
  EXPECT_EQ(complaintAbout("1 fire onFightEvent(true, 1, 0.5)", duelVocabulary()),
            "file:1: argument 3 of onFightEvent must be a whole number of 32 bits");
  // What is close to them and sound.
  for (const std::string cue : {"2 end # now", "2 end\t", "2 fire StoryEnd(1e0)", "2 fire StoryEnd(-2.000)",
                                "2 answer bFirstConsumeTaked() = 3.0", "2 fire StoryEnd(1)  # (1.5)"}) {
    // The value decides, not the spelling: 1e0, -2.000 and 3.0 are whole numbers. A fraction
    // behind # is part of a comment and is not looked at.
    EXPECT_EQ(complaintAbout("1 end\n" + cue, stageVocabulary()), "none") << cue;
  }
}

// Infinity is spelt with letters, and a number too close to 0 is spelt with digits: wherever either stands, the
// message is the one for a number that cannot be held. It shows a long one as it shows the rest of a cue, cut.
TEST(Cues, NamesEachNumberOutOfRangeAlikeWhereverItStands) {
  // A double reaches up to about 1.8e308 and down to about 4.9e-324, so 1e400 and 1e-400 fall
  // outside at either end. The 60000 nines are echoed as their first 24 and three dots.
  const std::pair<std::string, std::string> numbers[] = {
      {"inf", "inf"},       {"-inf", "-inf"},   {"Infinity", "Infinity"},
      {"1e-400", "1e-400"}, {"1e400", "1e400"}, {std::string(60000, '9'), std::string(24, '9') + "..."},
  };
  for (const auto& [number, shown] : numbers) {
    // The number stands as a time, an argument, an answer and a point's y. StoryEnd takes a whole
    // number, yet the message about the range must win over the one about the kind, so the range
    // has to be checked first.
    for (const std::string& cue :
         {number + " end", "2 fire StoryEnd(" + number + ")", "2 answer getMasterHP() = " + number,
          "2 answer getTowerPos(1) = (0, " + number + ")"}) {
      EXPECT_EQ(complaintAbout(cue, stageVocabulary()), "file:1: the number '" + shown + "' is out of range")
          << cue.substr(0, 60);
    }
  }
}

// A message echoes a cue's text and the file's name, but no control character: a terminal would obey it.
TEST(Cues, EscapesWhatTheMessageEchoes) {
  // The two bytes are valid UTF-8 for U+009B, a control character, so the cue gets past the check
  // of its encoding and it is the message that has to escape it.
  std::istringstream in("1 fire EnemyDie(\xc2\x9b)");
  try {
    const CueList list(in, "a\x1b]0;title\x07.cues", stageVocabulary());
    // The expectation stands in the handler, so without this line a reader that threw nothing
    // would pass the test.
    ADD_FAILURE() << "the cue was let pass";
  } catch (const CueError& error) {
    EXPECT_EQ(std::string(error.what()),
              R"(a\x1b]0;title\x07.cues:1: expected a number, true, false, a text in double quotes or a point )"
              R"(at '\u009b)')");
  }
}

// A name that the host does not know is echoed as a name, cut at a name's length, whatever it names.
TEST(Cues, CutsALongNameThatTheMessageEchoes) {
  // Names are cut at 40 characters, a limit apart from the 24 at which a long number is cut. The
  // last case has the name where the kind of cue is due, and it is cut at 40 there too.
  const std::string name(300, 'x');
  const std::string shown = "'" + std::string(40, 'x') + "...'";
  const std::pair<std::string, std::string> cases[] = {
      {"2 enter " + name, shown + " is no phase of this script's host"},
      {"2 fire " + name + ".StoryEnd(1)", shown + " is no table of this script's host"},
      {"2 fire " + name + "(1)", shown + " is no event of this script's host"},
      {"2 answer " + name + "() = 1", shown + " is no query of this script's host"},
      {"2 " + name, "expected enter, fire, answer or end at " + shown},
  };
  for (const auto& [cue, message] : cases) {
    EXPECT_EQ(complaintAbout(cue, stageVocabulary()), "file:1: " + message) << cue.substr(0, 20);
  }
}

// The limit counts characters of the source text, neither its bytes nor what is printed: two of 张
// are six bytes, and two escape characters print as eight. The dots come only when something was
// left out, so "abc" with a limit of 3 stays as it is. Quotes and backslashes pass unchanged.
TEST(Printable, EscapesControlsAndWhatIsNotUtf8AndCutsALongText) {
  const struct {
    std::string text;
    std::size_t longest;
    std::string shown;
  } cases[] = {
      {"ab\033]0;x\007cd", 40, R"(ab\x1b]0;x\x07cd)"},
      {"\t\n\r\x7f", 40, R"(\x09\x0a\x0d\x7f)"},
      {"\xc2\x80 \xc2\x85 \xc2\x9b \xc2\x9f \xc2\xa0", 40, "\\u0080 \\u0085 \\u009b \\u009f \xc2\xa0"},
      {"张 \"quoted\" C:\\dir", 40, "张 \"quoted\" C:\\dir"},
      {"\xff\xe5\xa4!\xc0\xa2\xed\xa0\x80\xf4\x90\x80\x80", 40, R"(\xff\xe5\xa4!\xc0\xa2\xed\xa0\x80\xf4\x90\x80\x80)"},
      {std::string(131000, 'a'), 5, "aaaaa..."},
      {"张张张", 2, "张张..."},
      {"\033\033\033", 2, R"(\x1b\x1b...)"},
      {"abc", 3, "abc"},
      {"", 3, ""},
  };
  for (const auto& [text, longest, shown] : cases) EXPECT_EQ(printable(text, longest), shown) << shown;
}

TEST(Cues, WhateverTheHostMaySendIsShownWhetherOrNotTheScriptHandlesIt) {
  // The layout is uneven on purpose of the check: a tab, a carriage return, indented lines, spaces
  // around the dot and brackets, and no line break at the end. A # inside quotes belongs to the
  // text. The time 86400 is the latest that is allowed, since 86400.001 is refused.
  const Transcript play = cued("02d4296e",
                               "0\tenter State_End  # no such table, so it stays open\r\n"
                               R"(1 fire State_Begin_02 . EnemyDie ( "张 \"#\\" )
                                  2 fire LoadEnemyCompleted77("")
                                  3 fire GuideStepEnd(-5)
                                  86400 fire PvpEnd())");
  std::vector<std::string> texts;
  for (const auto& line : play.lines()) texts.push_back(line.text);
  // The trace writes the cues in one form whatever their layout was. The list is complete, so the
  // script itself added no line.
  EXPECT_THAT(texts, ElementsAre("enter State_End", R"(fire State_Begin_02.EnemyDie("张 \"#\\"))",
                                 R"(fire LoadEnemyCompleted77(""))", "fire GuideStepEnd(-5)", "fire PvpEnd()"));
}

TEST(Cues, AnAnswerHoldsForItsArgumentsFromAfterTheTimersOfItsInstant) {
  const Transcript play = cued("ba0d7367", R"(
      0    enter State_Begin
      0    answer isEnemyAlive("another") = false
      5.5  answer getEnemyPos("zj") = (0.25, -7)
      37.5 end)");
  // The first cast still gets (0, 0), because an answer given at 5.5 s counts only once the timers
  // due at 5.5 s have run. The later cast gets the point from the cue.
  EXPECT_THAT(play.calls("CastSkillWithPos"),
              ElementsAre("CastSkillWithPos(3024, 0, 0)", "CastSkillWithPos(3024, 0.25, -7)"));
  // The answer false was given for "another" alone, so a question about any other name must not be
  // touched by it.
  EXPECT_THAT(play.calls("FreezeTower"), SizeIs(4));
}

TEST(Trace, WritesNumbersInTheirShortestFormWithoutAnExponent) {
  // Shortest means the fewest digits that read back as the same value, so 0.1 shows no binary
  // remainder. Very small and very large values are written out in full, 1e21 as a 1 with 21
  // zeros, and -0.0 loses its sign.
  EXPECT_EQ(CallText("f", 5.0, 0.076923, 500000.0, 1e-7, 1e21, -0.0, Point{-1, 0.1}).str(),
            "f(5, 0.076923, 500000, 0.0000001, 1000000000000000000000, 0, (-1, 0.1))");
}

// A time is shown to the nearest millisecond, half of one going up, however far into the play and whatever it carries.
TEST(Trace, ShowsEachTimeRoundedToTheNearestMillisecond) {
  std::istringstream cues(R"(
      0.0004      fire EnemyAllDie()
      0.0006      fire EnemyAllDie()
      0.0025      fire EnemyAllDie()
      9.9995      fire EnemyAllDie()
      86399.9996  fire EnemyAllDie())");
  std::ostringstream out;
  Trace trace(out);
  playCues(*findScript("02d4296e"), cues, "cues", trace);
  // At 0.0025 the half goes up to 0.003, where rounding to even would give 0.002. The rounding of
  // 9.9995 carries into the seconds and makes 10.000. Times are padded to eight characters, and
  // the last one, with nine, is written whole.
  EXPECT_EQ(out.str(),
            "   0.000 02d4296e fire EnemyAllDie()\n"
            "   0.001 02d4296e fire EnemyAllDie()\n"
            "   0.003 02d4296e fire EnemyAllDie()\n"
            "  10.000 02d4296e fire EnemyAllDie()\n"
            "86400.000 02d4296e fire EnemyAllDie()\n");
}

}  // namespace
}  // namespace battlescript::test
