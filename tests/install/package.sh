#!/usr/bin/env bash
# What the .deb says and holds: its control fields, Depends that cover every library the game
# links, the files a desktop expects where it expects them, and validators that accept them,
# lintian among them with no error and no warning.
# Usage: package.sh UNPACKED-FOLDER VERSION  (the folder of pack.sh)
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
out=${1:?unpacked folder} version=${2:?version}
root=$out/root
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
deb=$out/pipokichi_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $(basename "$deb") in $out: $(ls "$out")"

field() { dpkg-deb -f "$deb" "$1"; }
expect_field()  # FIELD VALUE
{
    [[ $(field "$1") == "$2" ]] || fail "$1 is '$(field "$1")', expected '$2'"
}
expect_field Package pipokichi
expect_field Version "$version"
expect_field Section games
expect_field Recommends "pulseaudio | pipewire-pulse"
# a Wayland session without XWayland runs the game on Qt's Wayland platform
expect_field Suggests qt6-wayland
[[ $(field Maintainer) == *@* ]] || fail "no maintainer address: '$(field Maintainer)'"
(($(field Description | wc -l) > 2)) || fail "no long description"

# Depends: the fonts of the window texts, and the package of every library the game links
depends=$(field Depends)
depends_names=$(printf '%s' "$depends" | tr ',' '\n' | sed 's/(.*)//; s/ //g')
grep -qx fonts-ipafont-gothic <<<"$depends_names" || fail "Depends lacks fonts-ipafont-gothic: $depends"
game=$root/usr/lib/pipokichi/pipokichi
libraries=$(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
paths=$(ldd "$game" | awk 'NR == FNR { needed[$1] = 1; next } ($1 in needed) { print $3 }' \
    <(printf '%s\n' "$libraries") -)
(($(wc -l <<<"$paths") == $(wc -l <<<"$libraries"))) || fail "not every library found: $(ldd "$game")"
packages=$(owners_of <<<"$paths") || fail "a library of the game belongs to no package"
for package in $packages; do
    grep -qx "$package" <<<"$depends_names" || fail "Depends lacks $package: $depends"
done

# The files: nothing more, nothing less. The menu entry names the id the other files share.
desktop_files=("$root"/usr/share/applications/*.desktop)
((${#desktop_files[@]} == 1)) || fail "${#desktop_files[@]} desktop files"
id=$(basename "${desktop_files[0]}" .desktop)
# A game of Section games keeps its command in /usr/games, as Debian's games do.
expected=(
    usr/games/pipokichi
    usr/lib/pipokichi/pipokichi usr/lib/pipokichi/Correct.Wav usr/lib/pipokichi/Wrong.Wav
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/man/man6/pipokichi.6.gz
    usr/share/doc/pipokichi/changelog.gz usr/share/doc/pipokichi/copyright
    usr/share/doc/pipokichi/README.md usr/share/doc/pipokichi/assets-README.md
)
sizes=(16 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) ||
    fail "the package's files differ from the list above (< expected, > packed)"

# The game and its sounds in one folder, the command a relative link to the game
[[ $(readlink "$root/usr/games/pipokichi") == ../lib/pipokichi/pipokichi ]] ||
    fail "usr/games/pipokichi links to '$(readlink "$root/usr/games/pipokichi")'"
[[ -x $game && $(head -c4 "$game" | od -An -c | tr -d ' ') == 177ELF ]] || fail "$game is not a program"
for sound in Correct.Wav Wrong.Wav; do
    cmp "$source_dir/assets/sounds/$sound" "$root/usr/lib/pipokichi/$sound" || fail "$sound differs"
done

# Icons of the size their folder says, and a scalable one that is an SVG picture
for size in "${sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    read -r w3 w2 w1 w0 h3 h2 h1 h0 < <(od -An -tu1 -j16 -N8 "$png")
    ((((w3 << 24) | (w2 << 16) | (w1 << 8) | w0) == size && ((h3 << 24) | (h2 << 16) | (h1 << 8) | h0) == size)) ||
        fail "$png is not ${size}x$size"
done
grep -q '<svg ' "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
# The smallest ones are drawn for their size, not shrunk from a big drawing into a blur: every
# pixel fully opaque or fully clear, and a handful of flat colours
for size in 16 24; do
    png=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
    alphas=$(convert "$png" -alpha extract -format %c histogram:info:- | awk '{ print $NF }' | sort -u | xargs)
    [[ $alphas == "gray(0) gray(255)" ]] || fail "the ${size}px icon has partly transparent pixels: $alphas"
    colours=$(convert "$png" -format %k info:)
    ((colours <= 8)) || fail "the ${size}px icon has $colours colours, a shrunken drawing's blend"
done

# The menu entry starts the command and shows the icon; the metainfo describes this entry
desktop=${desktop_files[0]}
# (it prints its hints, such as a second main category, and still succeeds)
validation=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $validation"
[[ -z $validation ]] || fail "desktop-file-validate: $validation"
grep -qx 'Exec=pipokichi' "$desktop" || fail "the menu entry does not start pipokichi"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not show icon $id"
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -q 'CC0' "$root/usr/share/doc/pipokichi/assets-README.md" || fail "no licence of the assets"

# The changelog's latest entry is this version
zcat "$root/usr/share/doc/pipokichi/changelog.gz" >"$out/changelog"
changelog_version=$(dpkg-parsechangelog -l "$out/changelog" -S Version)
[[ $changelog_version == "$version" ]] || fail "the changelog's latest version is $changelog_version, not $version"

# lintian as a distribution runs it: errors and warnings fail, the rest is shown
lintian --fail-on error,warning --display-info "$deb" || fail "lintian: an error or a warning above"
echo "PASS: $(basename "$deb"), id $id, Depends: $depends"
