#!/usr/bin/env bash
# Checks that packages.txt is complete: every header that the build included, every library that its programs load,
# every file that its configuration found outside the tree and every program that the tests start belongs to a listed
# package or to one of their dependencies.
#
#     check-packages.sh BUILD_DIR
set -euo pipefail
build=$(readlink -f "$1")
cd "$(dirname "$(readlink -f "$0")")/../.."
source tools/scripts/packages.sh

if ! command -v dpkg-query >/dev/null || ! command -v apt-cache >/dev/null; then
    echo "This is not Debian, so there are no packages to check."
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the listed packages bring: the packages themselves and all that they depend on, as installed.
mapfile -t listed < <(listed_packages play test)
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances "${listed[@]}" | sed -n 's/^\([a-z0-9][^ :]*\).*/\1/p' | sort -u >"$work/brought"

# Every file of this machine that the build used, once each.
{
    ninja -C "$build" -t deps | sed -n 's/^ \+\(\/.*\)/\1/p'
    for program in "$build"/bin/* "$build"/*/*.so "$build"/*/*/*.so; do
        [[ -f $program && -x $program ]] || continue
        ldd "$program" 2>/dev/null | sed -n 's/.* => \(\/[^ ]*\) .*/\1/p; s/^\t\(\/[^ ]*\) .*/\1/p'
    done
    command -v Xvfb xdotool || true
    grep -v '^CMAKE_INSTALL_PREFIX:' "$build/CMakeCache.txt" | sed -n 's/^[A-Za-z_0-9]*:\(FILE\)\?PATH=\(\/.*\)/\2/p'
} | grep -v -e "^$build/" -e "^$PWD/" | sort -u | while read -r path; do
    [[ -e $path ]] && readlink -f "$path"
done | sort -u >"$work/used"

# dpkg knows a file under the name that its package gave it, which on a merged /usr may lack the "/usr". Prints
# "path<TAB>package, package".
owners() {
    { dpkg-query -S "$@" 2>/dev/null || true; } | sed -n 's/^\(.*\): \(\/.*\)$/\2\t\1/p'
}
mapfile -t used <"$work/used"
owners "${used[@]}" >"$work/owned"
mapfile -t unmerged < <(cut -f1 "$work/owned" | sort -u | comm -23 "$work/used" - | sed -n 's|^/usr/|/|p')
((${#unmerged[@]} == 0)) || owners "${unmerged[@]}" | sed 's|^/|/usr/|' >>"$work/owned"

awk -F '\t' '
    FILENAME == ARGV[1] { brought[$1] = 1; next }
    FILENAME == ARGV[2] {
        count = split($2, packages, ", ")
        for (i = 1; i <= count; ++i) {
            sub(/:.*/, "", packages[i])
            if (packages[i] in brought) good[$1] = 1
        }
        from[$1] = from[$1] " " $2
        next
    }
    !($0 in from) { print $0 " belongs to no package"; bad = 1 }
    ($0 in from) && !($0 in good) { print $0 " comes from" from[$0] ", which packages.txt does not bring"; bad = 1 }
    END {
        if (bad) exit 1
        print "packages.txt brings every one of the " FNR " files that the build used"
    }' "$work/brought" "$work/owned" "$work/used"
