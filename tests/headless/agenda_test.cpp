#include "battlescript/headless/agenda.hpp"

#include <gtest/gtest.h>

#include <string>

namespace battlescript::test {
namespace {

using headless::Agenda;

TEST(Agenda, RunsActionsByTimeAndThoseOfAnInstantInTheOrderPutDown) {
  Agenda agenda;
  std::string log;
  agenda.after(2, [&] { log += 'd'; });
  agenda.after(1, [&] { log += 'a'; });
  agenda.after(1, [&] {
    log += 'b';
    agenda.after(0, [&] { log += 'c'; });
  });
  agenda.runUntil(fromSeconds(5));
  EXPECT_EQ(log, "abcd");
  EXPECT_EQ(agenda.now(), fromSeconds(5));
}

// The battle's tick puts its next run down before it acts, so an action that it puts down for the next tick's instant
// runs after that tick, and one that was put down before it runs before.
TEST(Agenda, PutsARepeatsNextRunDownAsThisOneStartsAndStopsItOnFalse) {
  Agenda agenda;
  std::string log;
  int runs = 0;
  agenda.after(2, [&] { log += 'x'; });
  agenda.every(1, [&] {
    log += std::to_string(++runs);
    if (runs == 1) agenda.after(1, [&] { log += 'y'; });
    return runs < 3;
  });
  agenda.runUntil(fromSeconds(10));
  EXPECT_EQ(log, "1x2y3");
}

// At 1 s the slower one runs first, since its run there was put down first; at 2 s likewise.
TEST(Agenda, KeepsTwoRepeatsInTheOrderOfTheirRuns) {
  Agenda agenda;
  std::string log;
  agenda.every(0.5, [&] {
    log += 'h';
    return agenda.now() < fromSeconds(2);
  });
  agenda.every(1, [&] {
    log += 'W';
    return agenda.now() < fromSeconds(2);
  });
  agenda.runUntil(fromSeconds(10));
  EXPECT_EQ(log, "hWhhWh");
}

}  // namespace
}  // namespace battlescript::test
