#pragma once

#include <algorithm>
#include <span>
#include <tuple>
#include <type_traits>

#include "battlescript/headless/recording/answers.hpp"
#include "battlescript/headless/recording/trace.hpp"

namespace battlescript::headless {

/// The working part of a recording host: it writes a call to the trace, and hands it to whoever gives that group of
/// operations its effect. With nobody behind it, a command does nothing and a query gets the cues' answer, or without
/// cues its usual one.
template <class... Groups>
class Recorder {
 public:
  Recorder(Trace& trace, Groups&... groups) : trace_(&trace), groups_(&groups...) {}
  Recorder(Trace& trace, std::span<const Query> queries, const Answers& answers)
      : trace_(&trace), queries_(queries), answers_(&answers) {}
  /// Writes nothing, and nobody stands behind it.
  explicit Recorder(std::span<const Query> queries) : queries_(queries) {}

  /// Null when nobody stands behind the recorder.
  template <class Group>
  [[nodiscard]] Group* behind() const {
    return std::get<Group*>(groups_);
  }

  template <class... Values>
  void note(Name name, const Values&... arguments) const {
    if (trace_ != nullptr) trace_->called(CallText(name, arguments...).str());
  }

  template <class Group, class... Params>
  void relay(Name name, void (Group::*command)(Params...), std::type_identity_t<Params>... arguments) const {
    note(name, arguments...);
    if (auto* group = behind<Group>()) (group->*command)(arguments...);
  }

  template <class Group, class Result, class... Params>
  [[nodiscard]] Result ask(Name name, Result (Group::*query)(Params...),
                           std::type_identity_t<Params>... arguments) const {
    const CallText call(name, arguments...);
    auto* group = behind<Group>();
    const Result result = group != nullptr ? (group->*query)(arguments...) : std::get<Result>(answerTo(name, call));
    if (trace_ != nullptr) trace_->called(call.returning(result));
    return result;
  }

 private:
  [[nodiscard]] const Answer& answerTo(Name name, const CallText& call) const {
    if (answers_ != nullptr) {
      if (const auto cued = answers_->find(call.str()); cued != answers_->end()) return cued->second;
    }
    return std::find_if(queries_.begin(), queries_.end(), [name](const Query& q) { return q.name == name; })->usually;
  }

  Trace* trace_ = nullptr;
  std::tuple<Groups*...> groups_{};
  std::span<const Query> queries_;
  const Answers* answers_ = nullptr;
};

}  // namespace battlescript::headless
