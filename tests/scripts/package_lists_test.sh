#!/usr/bin/env bash
# Each make target installs what its build really reads. The files that a built tree read (its headers, the libraries
# that it links, the packages' CMake files, the compiler, CMake and Ninja) and the tools that a target runs are traced to
# their Debian packages, each of which must be in the target's list or be installed by it. A package left out of a
# list then fails here, and not first on a fresh system; so does a package of a list that the target reads nothing of,
# which would show that the list is held against the wrong tree.
#
# Usage: package_lists_test.sh SOURCE_DIR TEST_TREE. The other trees are checked when they are built, and a tool when
# it is installed: a target that could not be checked in full is named, and the test is then skipped (77) unless
# something failed. A tool that is not installed fails nothing: the target that runs it installs it first.
set -uo pipefail
source_dir=$1
test_tree=$2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system, so there are no packages to hold the lists against."
  exit 77
fi

# The packages that each target asks for, its prerequisites' included, as the Makefile has them.
listed() {
  make -n -C "$source_dir" --no-print-directory "$1" | sed -n 's/^scripts\/need-packages \(.*\) --also .*/\1/p' |
    tr ' ' '\n' | sort -u
}

# Every installed package: its name, what it provides, what it depends on and whether it is essential.
dpkg-query -W -f='${db:Status-Status}|${Package}|${Provides}|${Depends}, ${Pre-Depends}|${Essential}\n' |
  sed -n 's/^installed|//p' >"$work/installed"

# The packages that installing these brings, these and the essential ones included: of each dependency, the first
# choice that is installed here, or whatever provides it.
installed_with() {
  awk -F'|' -v roots="$*" '
    function names(text, out,   parts, n, i) {
      gsub(/\([^)]*\)|\[[^]]*\]|:[a-z0-9]+/, "", text)
      n = split(text, parts, /[ ,]+/)
      for (i = 1; i <= n; i++) if (parts[i] != "") out[++out[0]] = parts[i]
    }
    {
      depends[$1] = $3
      if ($4 == "yes") queue[++last] = $1
      delete provided; provided[0] = 0; names($2, provided)
      for (i = 1; i <= provided[0]; i++) provider[provided[i]] = provider[provided[i]] " " $1
    }
    END {
      n = split(roots, given, " ")
      for (i = 1; i <= n; i++) queue[++last] = given[i]
      for (next_one = 1; next_one <= last; next_one++) {
        package = queue[next_one]
        if (package in seen) continue
        seen[package] = 1
        print package
        groups = split(depends[package], group, ",")
        for (g = 1; g <= groups; g++) {
          choices = split(group[g], choice, "|")
          for (c = 1; c <= choices; c++) {
            delete name; name[0] = 0; names(choice[c], name)
            if (name[0] == 0) continue
            if (name[1] in depends) { queue[++last] = name[1]; break }
            if (name[1] in provider) {
              k = split(provider[name[1]], providers, " ")
              for (p = 1; p <= k; p++) queue[++last] = providers[p]
              break
            }
          }
        }
      }
    }' "$work/installed"
}

# The files outside the project that a built tree read.
read_by() {
  local tree=$1
  ninja -C "$tree" -t deps | sed -n 's/^    \(\/.*\)/\1/p'
  ninja -C "$tree" -t commands | grep -oE '(^| )/[^ ]+\.(a|so)(\.[0-9.]+)?( |$)' | tr -d ' '
  local dir
  while read -r dir; do
    find "$dir" -maxdepth 1 -name '*onfig.cmake'
  done < <(sed -n 's/^[A-Za-z0-9_]*_DIR:PATH=\(\/.*\)/\1/p' "$tree/CMakeCache.txt" | grep -v NOTFOUND)
  sed -n 's/^CMAKE_\(CXX_COMPILER\|MAKE_PROGRAM\):FILEPATH=//p; s/^CMAKE_COMMAND:INTERNAL=//p' "$tree/CMakeCache.txt"
}

# Each file and the package that it comes from, a line each: "package file".
owners() {
  local file real
  grep -v -e "^$source_dir/" -e "^$test_tree/" -e "^$" | sort -u >"$work/given"
  # Each file under the name that it was read by, and under its real one, which may be the one that dpkg knows.
  xargs -r -d '\n' realpath -m <"$work/given" >"$work/real"
  paste -d ' ' "$work/given" "$work/real" >"$work/names"
  xargs -r dpkg-query -S <<<"$(tr ' ' '\n' <"$work/names" | sort -u)" 2>/dev/null |
    sed -n 's/^\([^:,]*\)[^ ]* \(\/.*\)/\1 \2/p' >"$work/owned"
  # A file that no package installs, under either name, would be missing on a fresh system.
  local -A owned=()
  while read -r _ file; do owned[$file]=1; done <"$work/owned"
  while read -r file real; do
    [[ -v owned[$file] || -v owned[$real] ]] || echo "- $file"
  done <"$work/names"
  sort -u -k1,1 "$work/owned"
}

# The package and those that it depends on directly, with any of their alternatives.
itself_and_its_dependencies() {
  echo "$1"
  awk -F'|' -v package="$1" '$1 == package {
    gsub(/\([^)]*\)|\[[^]]*\]|:[a-z0-9]+/, "", $3)
    n = split($3, names, /[ ,|]+/)
    for (i = 1; i <= n; i++) if (names[i] != "") print names[i]
  }' "$work/installed"
}

# Fails for each package that the target reads and its list does not bring. Given all that the target reads, it also
# fails for each package of its list that the target reads nothing of, neither of it nor of what it depends on directly:
# the list is then held against what another target reads, or against less than the target reads.
check() {
  local target=$1 files=$2 in_full=$3 package file count=0 missing=0
  mapfile -t has < <(listed "$target")
  mapfile -t brought < <(installed_with "${has[@]}")
  local -A brings=() read=()
  for package in "${brought[@]}"; do brings[$package]=1; done
  while read -r package file; do
    if [[ $package == - ]]; then
      echo "make $target reads $file, which no package installs"
      missing=$((missing + 1))
      continue
    fi
    count=$((count + 1))
    read[$package]=1
    if [[ ! -v brings[$package] ]]; then
      echo "make $target reads $file, of $package, which its list (${has[*]}) does not install"
      missing=$((missing + 1))
    fi
  done < <(owners <<<"$files")
  if ((in_full)); then
    for package in "${has[@]}"; do
      local used=0 name
      while read -r name; do [[ ! -v read[$name] ]] || used=1; done < <(itself_and_its_dependencies "$package")
      if ((!used)); then
        echo "make $target lists $package, and reads nothing of it"
        missing=$((missing + 1))
      fi
    done
  fi
  if ((count == 0)); then
    echo "make $target: no file that it reads was found in a package"
    missing=1
  elif ((missing == 0)); then
    echo "make $target: the $count packages that it reads are in its list or come with it"
  fi
  failures=$((failures + missing))
}

# The trees whose files each target reads, and the tools that it runs. The lint's own tree is never built: it is the
# tests' tree with the bench, so it reads what those two do.
declare -A trees=([play]=release [build]=release [check-package]=release [bench]=bench [test]=test [lint]="test bench"
  [format]="")
declare -A tools=([check-package]=clang++ [lint]="clang-tidy clang-format" [format]=clang-format)

# What a built tree read, read once.
declare -A read_in=()
tree_files() {
  local dir=$source_dir/build/$1
  [[ $1 != test ]] || dir=$test_tree
  [[ -f $dir/.ninja_deps ]] || return 1
  [[ -v read_in[$1] ]] || read_in[$1]=$(read_by "$dir")
}

# Every target that installs packages, as the Makefile has them.
mapfile -t targets < <(sed -n 's/^\.PHONY: //p' "$source_dir/Makefile" | tr ' ' '\n')
unchecked=()
installing=0
for target in "${targets[@]}"; do
  make -n -C "$source_dir" --no-print-directory "$target" | grep '^scripts/need-packages ' >/dev/null || continue
  installing=$((installing + 1))
  if [[ ! -v trees[$target] ]]; then
    echo "make $target installs packages, and this test does not know what it reads"
    failures=$((failures + 1))
    continue
  fi
  files=""
  unchecked_before=${#unchecked[@]}
  for tree in ${trees[$target]}; do
    if tree_files "$tree"; then
      files+=${read_in[$tree]}$'\n'
    else
      unchecked+=("make $target: build/$tree has not been built, so what it reads is not checked")
    fi
  done
  for name in ${tools[$target]:-}; do
    if path=$(command -v "$name"); then
      files+=$path$'\n'
    else
      unchecked+=("make $target runs $name, which is not installed here, so its package is not checked")
    fi
  done
  [[ -z $files ]] || check "$target" "$files" $((unchecked_before == ${#unchecked[@]}))
done
# Were the Makefile to call the installer otherwise than this test reads it, nothing would be checked.
if ((installing == 0)); then
  echo "No target of the Makefile installs packages as this test reads it, so no list is checked"
  failures=$((failures + 1))
fi
((${#unchecked[@]} == 0)) || printf '%s\n' "${unchecked[@]}"
((failures == 0)) || exit 1
((${#unchecked[@]} == 0)) || exit 77
