#!/usr/bin/env bash
# On a system that has only the tests' packages, the check of every target's list passes: clang-format, clang-tidy
# and clang++ belong to other targets, which install them. Here they are out of PATH, as if they were not installed,
# and the check may skip what it cannot hold without them, but must not fail.
#
# Usage: lists_without_clang_test.sh SOURCE_DIR TEST_TREE
set -uo pipefail
hidden=(clang-format clang-tidy clang++)
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT

# Every command on PATH but those, under its own name; of two with one name, the first on PATH, as there.
IFS=: read -ra dirs <<<"$PATH"
for ((i = ${#dirs[@]} - 1; i >= 0; i--)); do
  [[ ! -d ${dirs[i]} ]] || ln -sf "${dirs[i]}"/* "$bin" 2>/dev/null
done
for name in "${hidden[@]}"; do rm -f "$bin/$name"; done

outcome=$(PATH=$bin "$(dirname "$0")/package_lists_test.sh" "$@" 2>&1)
status=$?
printf '%s\n' "$outcome"
if [[ $outcome == *"not a Debian system"* ]]; then
  exit 77
fi
if ((status != 0 && status != 77)); then
  echo "Without clang's tools, the check of the lists fails"
  exit 1
fi
for name in "${hidden[@]}"; do
  if [[ $outcome != *"runs $name, which is not installed"* ]]; then
    echo "$name was still found, so this did not try a system without it"
    exit 1
  fi
done
