#!/usr/bin/env bash
# When the missing packages cannot be installed, for want of root or of a working apt-get, the build names the line
# to run as root and fails: it never fails without saying what to do, and never goes on as if all were there.
need_packages=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT

# A Debian system on which nothing is installed, and on which apt-get cannot install anything. There is no sudo.
printf '#!/bin/sh\necho not-installed\n' >"$stubs/dpkg-query"
printf '#!/bin/sh\nexit 100\n' >"$stubs/apt-get"
chmod +x "$stubs/dpkg-query" "$stubs/apt-get"
ln -s "$(command -v env)" "$stubs/env"

outcome=$(PATH=$stubs "$BASH" "$need_packages" g++ libfmt-dev 2>&1)
status=$?

if [[ $status != 1 || $outcome != *"As root, run:"*"apt-get update && apt-get install -y --no-install-recommends g++ libfmt-dev"* ]]; then
  echo "exit $status: $outcome"
  exit 1
fi
