#!/usr/bin/env bash
# The CMake route, into a fresh prefix and into one other programs use: `cmake --install` puts in
# place exactly what the .deb holds under /usr, refreshes an icon cache the prefix has and makes
# none where there is none; the uninstall target then leaves the prefix as it found it, other
# programs' files and the shared folders kept, the game's own folders gone, the cache without it.
# Usage: cmake_install.sh CMAKE BUILD-FOLDER UNPACKED-FOLDER  (the folder of pack.sh)
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
cmake=${1:?cmake} build=${2:?build folder} out=${3:?unpacked folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DESTDIR
id=$(basename "$out"/root/usr/share/applications/*.desktop .desktop)

# Every file and link in a folder with its checksum or target; an icon cache apart, since the
# install and the uninstall rewrite it.
contents()  # FOLDER
{
    (cd "$1" && find . -type f ! -name icon-theme.cache -exec sha256sum {} + | sort -k2 &&
        find . -type l -printf '%p -> %l\n' | sort)
}
names() { (cd "$1" && find . ! -type d ! -name icon-theme.cache | sed 's|^\./||' | sort); }

# A prefix other programs use: their files in the folders the game shares, and an icon cache.
used_prefix()  # FOLDER
{
    mkdir -p "$1"/games "$1"/share/applications "$1"/share/icons/hicolor/16x16/apps
    echo '#!/bin/sh' >"$1"/games/other
    cp "$out"/root/usr/share/applications/"$id".desktop "$1"/share/applications/other.desktop
    cp "$out"/root/usr/share/icons/hicolor/16x16/apps/"$id".png "$1"/share/icons/hicolor/16x16/apps/other.png
    gtk-update-icon-cache --force --quiet --ignore-theme-index "$1"/share/icons/hicolor
}
cache_names_game()  # PREFIX
{
    grep -q "$id" "$1"/share/icons/hicolor/icon-theme.cache
}

for case in fresh used; do
    prefix=$work/$case
    mkdir -p "$prefix"
    [[ $case == used ]] && used_prefix "$prefix"
    contents "$prefix" >"$work/before"
    names "$prefix" >"$work/names-before"

    "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; fail "$case prefix: cmake --install"; }
    diff <(names "$out/root/usr") <(names "$prefix" | comm -23 - "$work/names-before") ||
        fail "$case prefix: what cmake --install put in place differs from the .deb (< .deb, > installed)"
    case $case in
        fresh) [[ ! -e $prefix/share/icons/hicolor/icon-theme.cache ]] || fail "an icon cache was made in a fresh prefix" ;;
        used) cache_names_game "$prefix" || fail "the prefix's icon cache was not refreshed: it lacks $id" ;;
    esac

    "$cmake" --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 ||
        { cat "$work/uninstall.log"; fail "$case prefix: the uninstall target"; }
    diff "$work/before" <(contents "$prefix") ||
        fail "$case prefix: the uninstall left it other than it was (< before, > after)"
    for own in lib/pipokichi share/doc/pipokichi; do
        [[ ! -e $prefix/$own ]] || fail "$case prefix: $own is left"
    done
    for shared in games share/applications share/icons/hicolor/16x16/apps; do
        [[ -d $prefix/$shared ]] || fail "$case prefix: the shared folder $shared was removed"
    done
    if [[ $case == used ]] && cache_names_game "$prefix"; then
        fail "the icon cache still names $id after the uninstall"
    fi
done

# Once uninstalled there is nothing left to remove, and the target says so
! "$cmake" --build "$build" --target uninstall >"$work/again.log" 2>&1 || fail "a second uninstall succeeded"
grep -q 'Nothing to uninstall' "$work/again.log" || { cat "$work/again.log"; fail "a second uninstall did not say why"; }
echo "PASS: cmake --install put the .deb's files into a fresh and a used prefix, and the uninstall target took them away"
