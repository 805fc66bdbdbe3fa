#!/usr/bin/env bash
# Output that cannot be written is a failure with a message, never a success and never a silent death.
program=$1
status=0

expect_failure() {
  if [[ $2 != *"could not be written"*"exit 1" ]]; then
    echo "$1: $2"
    status=1
  fi
}

expect_failure "a play onto a full disk" "$("$program" play ba0d7367 2>&1 >/dev/full; echo "exit $?")"
expect_failure "the list onto a full disk" "$("$program" list 2>&1 >/dev/full; echo "exit $?")"
expect_failure "a closed output" "$("$program" play ba0d7367 2>&1 >&-; echo "exit $?")"
expect_failure "a closed pipe" "$({ { "$program" play --all 2>&3; echo "exit $?" >&3; } | true; } 3>&1)"
exit $status
