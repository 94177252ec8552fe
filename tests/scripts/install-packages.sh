#!/bin/sh
# Runs scripts/install-packages as a user who is not root, on a Debian whose packages are all missing, once without
# sudo and once with it. id, sudo, apt-get and dpkg-query are stand-ins that record how they were called.
set -eu
script=$(cd "$(dirname "$0")/../../scripts" && pwd)/install-packages
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    echo "--- what it said:"
    cat "$work/said"
    exit 1
}

# Only what the script needs is on the path, so a sudo of the machine's own is not found.
mkdir "$work/bin"
for tool in cat dirname grep sed xargs fold env; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done
ln -s /bin/echo "$work/bin/echo"
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*" >>"%s/calls"\n' "$work" >"$work/bin/apt-get"
chmod +x "$work/bin/id" "$work/bin/dpkg-query" "$work/bin/apt-get"

status=0
PATH=$work/bin /bin/sh "$script" extra-package >"$work/said" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "without sudo it ended with $status, not 1"
grep -q "There is no sudo here: run this as root instead" "$work/said" || fail "it did not say to run it as root"
grep -q "extra-package" "$work/said" || fail "it did not name the missing packages"
! grep -q "not found" "$work/said" || fail "it tried a command that is not there"
[ ! -e "$work/calls" ] || fail "it called apt-get as a user"

printf '#!/bin/sh\necho "sudo $1" >>"%s/calls"\nexec "$@"\n' "$work" >"$work/bin/sudo"
chmod +x "$work/bin/sudo"
PATH=$work/bin /bin/sh "$script" extra-package >"$work/said" 2>&1 || fail "with sudo it failed"
grep -q "^sudo apt-get" "$work/calls" || fail "with sudo it did not go through sudo"
grep -q "^apt-get install .*extra-package" "$work/calls" || fail "with sudo it did not install"
echo "ok"
