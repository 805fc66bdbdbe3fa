#!/usr/bin/env bash
# Each make target installs the Debian packages that it lacks, with a line for each, when it may. When it may not, or
# apt-get fails, it names one line for root that installs what every target lacks, and fails. It never asks for a
# password, never fails without saying what to do, and never goes on as if all were there.
source_dir=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
failures=0

fail() {
  printf '%s\n\n' "$*"
  failures=$((failures + 1))
}

# What each target runs first, as the Makefile has it, and all the packages that they need between them.
declare -A need
for target in build test bench check-package lint format; do
  need[$target]=$(make -n -C "$source_dir" --no-print-directory "$target" | grep '^scripts/need-packages ' | tail -n 1)
done
mapfile -t every_package < <(printf '%s\n' "${need[@]%% --also *}" | tr ' ' '\n' | grep -v / | sort -u)

write_stub() {
  printf '#!%s\n%s\n' "$BASH" "$2" >"$stubs/bin/$1"
  chmod +x "$stubs/bin/$1"
}

# A Debian system, run as the user $1, with a sudo that is absent, grants or refuses ($2), and an apt-get that installs
# all but the package $3, and chatters as dpkg does. Without apt-get, it is another system.
set_up() {
  local uid=$1 sudo=$2 unknown=$3
  rm -rf "${stubs:?}"/*
  mkdir "$stubs/bin"
  touch "$stubs/installed" "$stubs/calls"
  for tool in env true mktemp rm cat grep; do ln -s "$(type -P "$tool")" "$stubs/bin/$tool"; done
  write_stub id "echo $uid"
  write_stub dpkg-query "grep -qx -- \"\${*: -1}\" $stubs/installed && echo installed || echo not-installed"
  [[ $unknown == no-apt ]] || write_stub apt-get "
for ((line = 1; line <= 40; line++)); do echo \"Unpacking \${*: -1} (\$line) ...\"; done
[[ \${*: -1} == update ]] && exit 0
[[ \${*: -1} == $unknown ]] && { echo 'E: Unable to locate package $unknown' >&2; exit 100; }
echo \"\${*: -1}\" >>$stubs/installed"
  [[ $sudo == none ]] || write_stub sudo "
[[ \$1 == -n ]] || { echo \"sudo \$*\" >>$stubs/calls; exit 1; }
[[ $sudo == grants ]] || { echo 'sudo: a password is required' >&2; exit 1; }
exec \"\${@:2}\""
}

# Runs what a target runs first, and checks its status and output. A line for root must name exactly what is still
# missing of every target's packages, and a target that installs prints no more than a line a package and one more.
check() {
  local name=$1 target=$2 status=$3 holds=$4 outcome got
  local -a command
  read -ra command <<<"${need[$target]}"
  outcome=$(cd "$source_dir" && PATH=$stubs/bin "$BASH" "${command[@]}" 2>&1)
  got=$?
  [[ $got == "$status" ]] || fail "$name: exit $got, not $status: $outcome"
  # shellcheck disable=SC2053 # the expected output is a pattern
  [[ $outcome == $holds ]] || fail "$name: the output does not match $holds: $outcome"
  [[ ! -s $stubs/calls ]] || fail "$name: it asked sudo for a password: $(<"$stubs/calls")"

  local line expected
  if line=$(grep '^  apt-get update && apt-get install -y --no-install-recommends ' <<<"$outcome"); then
    expected=$(printf '%s\n' "${every_package[@]}" | grep -vxf "$stubs/installed")
    [[ $(tr ' ' '\n' <<<"${line##*--no-install-recommends }" | sort) == "$expected" ]] ||
      fail "$name: the line for root is not for all that every target lacks: $line"
  elif ((status == 0)); then
    local lines packages=${need[$target]%% --also *}
    lines=$(wc -l <<<"$outcome")
    ((lines <= 1 + $(wc -w <<<"$packages"))) || fail "$name: $lines lines of output: $outcome"
  fi
}

# Sets up the system of a case, and checks what a target runs first on it.
try() {
  set_up "$2" "$3" "$4"
  check "$1" "${@:5}"
}

as_root="As root, run:"
#   the case                       uid   sudo     apt-get lacks  target  status  the output
try "without sudo"                  1000  none     -              build   1       "*only root*$as_root*"
try "with a sudo that asks"         1000  refuses  -              lint    1       "*without a password*$as_root*"
try "with sudo"                     1000  grants   -              test    0       "Updating*done*g++ ... done*"
try "as root"                       0     none     -              lint    0       "*clang-tidy ... done"
try "when apt-get fails"            0     none     libfmt-dev     build   1       "*fmt-dev ... failed*locate*$as_root*"
try "with sudo, when apt-get fails" 1000  grants   libgtest-dev   test    1       "*gtest-dev ... failed*$as_root*"
try "elsewhere than Debian"         1000  none     no-apt         format  0       "*not a Debian system*clang-format"

# A target that has all that it needs is silent, though others lack what they need.
set_up 1000 none -
printf '%s\n' g++ cmake ninja-build libfmt-dev libcli11-dev >"$stubs/installed"
check "with all that it needs" build 0 ""

exit $((failures > 0))
