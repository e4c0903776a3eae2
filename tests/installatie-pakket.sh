#!/usr/bin/env bash
# The Debian package, end to end: builds it from the build folder (bash
# build.sh deb), installs it with dpkg into a throw-away root of its own (its
# own dpkg database, so the machine's is never touched), checks what a user
# gets, runs the installed batch solver, removes the package again and checks
# that nothing is left. Also: lintian's warnings are each explained in the
# README, the machine has every package the package depends on, and building
# the package leaves the record of a `cmake --install` from the same build
# folder alone, so that its `uninstall` still works.
# Run from anywhere (as another user than root, dpkg runs under fakeroot):
#   bash tests/installatie-pakket.sh
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
id=nl.tegelraadsel.Tegelraadsel

fout() {
    echo "FAIL: $*" >&2
    exit 1
}
# dpkg installs files owned by root.
pkg() {
    if [ "$(id -u)" -eq 0 ]; then
        dpkg "$@"
    else
        fakeroot dpkg --force-not-root "$@"
    fi
}

werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT

# A real install from the build folder first: making the package must not
# take its record away.
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j4 >/dev/null
cmake --install build --prefix "$werk/prefix" >/dev/null

deb=$(bash build.sh deb | tail -n 1)
[ -f "$deb" ] || fout "build.sh deb printed no package: $deb"

cmake --build build --target uninstall >/dev/null
[ ! -e "$werk/prefix" ] || fout "after making the package the install's uninstall left: $(find "$werk/prefix" | head)"

# --- The package itself.
[ "$(dpkg-deb -f "$deb" Package)" = tegelraadsel ] || fout "the package is not called tegelraadsel"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fout "the package is not in the section games"
# Every package it depends on is on this machine (the installed programs
# run on its libraries below), in the version asked for.
IFS=',' read -ra nodig <<<"$(dpkg-deb -f "$deb" Depends)"
for d in "${nodig[@]}"; do
    d=$(echo "$d" | xargs)
    naam=${d%% *}
    versie=$(dpkg-query -W -f='${Version}' "$naam" 2>/dev/null) || fout "it depends on $naam, which is not installed here"
    if [[ $d =~ \(([<>=]+)\ ([^\)]+)\) ]]; then
        op=${BASH_REMATCH[1]}
        case $op in '>=') op=ge ;; '<=') op=le ;; '=') op=eq ;; '>>') op=gt ;; '<<') op=lt ;; esac
        dpkg --compare-versions "$versie" "$op" "${BASH_REMATCH[2]}" || fout "it depends on $d, here is $versie"
    fi
done

# lintian: no error, and each warning left named in the README's list.
tags=$(lintian "$deb" 2>/dev/null || true)
if grep -q '^E:' <<<"$tags"; then
    fout "lintian finds errors:
$tags"
fi
for tag in $(sed -n 's/^W: [^ ]* \([^ ]*\).*/\1/p' <<<"$tags" | sort -u); do
    grep -q "\`$tag\`" README.md || fout "lintian warns $tag, which the README does not explain"
done

# --- Installed into a throw-away root.
wortel=$werk/wortel
mkdir -p "$wortel/var/lib/dpkg/info" "$wortel/var/lib/dpkg/updates" "$wortel/var/lib/dpkg/triggers"
touch "$wortel/var/lib/dpkg/status" "$wortel/var/lib/dpkg/available"
# The root holds none of the libraries (they were checked above), hence
# --force-depends; the package has no scripts that would need them.
pkg --root="$wortel" --force-depends -i "$deb" >/dev/null 2>&1 || fout "dpkg could not install $deb"
[ "$(dpkg-query --admindir="$wortel/var/lib/dpkg" -W -f='${Status}' tegelraadsel)" = "install ok installed" ] ||
    fout "dpkg does not count the package as installed"

# What dpkg says it installed is what is there, no more and no less.
dpkg-query --admindir="$wortel/var/lib/dpkg" -L tegelraadsel | grep -v '^/\.$' | LC_ALL=C sort >"$werk/lijst"
(cd "$wortel" && find . -mindepth 1 -not -path './var' -not -path './var/*' | sed 's|^\.||' | LC_ALL=C sort) >"$werk/gevonden"
diff "$werk/lijst" "$werk/gevonden" >/dev/null || fout "the root differs from the package's file list:
$(diff "$werk/lijst" "$werk/gevonden" | head -20)"

u=$wortel/usr
nodig=(
    games/tegelraadsel games/tegelraadsel-solve games/tegelraadsel-print games/tegelraadsel-make
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/mime/packages/tegelraadsel.xml
    share/icons/hicolor/scalable/apps/tegelraadsel.svg share/icons/hicolor/48x48/apps/tegelraadsel.png
    share/icons/hicolor/scalable/mimetypes/application-x-tegelraadsel.svg
    share/tegelraadsel/trnl_nl.dll share/tegelraadsel/tren_uk.dll share/tegelraadsel/stijl.css
    share/tegelraadsel/tegelraadsel-help-en/index.html share/tegelraadsel/tegelraadsel-help-nl/index.html
    share/tegelraadsel/examples/huis.trfe share/tegelraadsel/collectie/titels.tsv
    share/doc/tegelraadsel/copyright share/doc/tegelraadsel/changelog.gz
)
for p in tegelraadsel tegelraadsel-solve tegelraadsel-print tegelraadsel-make; do
    nodig+=("share/man/man6/$p.6.gz" "share/bash-completion/completions/$p")
done
for f in "${nodig[@]}"; do
    [ -f "$u/$f" ] || fout "not installed: /usr/$f"
done

# The menu entry names the program where the package put it, and is valid.
grep -qx 'Exec=/usr/games/tegelraadsel %f' "$u/share/applications/$id.desktop" || fout "the menu entry does not start /usr/games/tegelraadsel"
grep -qx 'TryExec=/usr/games/tegelraadsel' "$u/share/applications/$id.desktop" || fout "the menu entry's TryExec is not /usr/games/tegelraadsel"
[ -z "$(desktop-file-validate "$u/share/applications/$id.desktop" 2>&1)" ] || fout "the menu entry is not valid"
# The description: valid offline, with a developer, a short summary, notes
# for each release, three screenshots with captions and the input controls.
appstreamcli validate --no-net --pedantic "$u/share/metainfo/$id.metainfo.xml" >"$werk/as" 2>&1 ||
    fout "the description is not valid: $(cat "$werk/as")"
m=$(cat "$u/share/metainfo/$id.metainfo.xml")
grep -q '<developer id="[^"]*">' <<<"$m" || fout "the description names no developer"
while read -r s; do
    [ "${#s}" -le 35 ] || fout "a summary longer than 35 characters: $s"
done < <(sed -n 's/.*<summary[^>]*>\(.*\)<\/summary>.*/\1/p' <<<"$m")
[ "$(grep -c '<release ' <<<"$m")" = "$(grep -c '<description>' <<<"$(sed -n '/<releases>/,/<\/releases>/p' <<<"$m")")" ] ||
    fout "a release without notes"
[ "$(grep -c '<caption>' <<<"$m")" -ge 3 ] || fout "fewer than three screenshots with captions"
grep -q '<control>keyboard</control>' <<<"$m" && grep -q '<control>pointing</control>' <<<"$m" ||
    fout "the description does not name the keyboard and the pointer"
# The manual pages read as compressed.
for p in tegelraadsel tegelraadsel-solve; do
    MANWIDTH=80 LC_ALL=C man --warnings -l "$u/share/man/man6/$p.6.gz" 2>"$werk/man" | grep -q "EXIT STATUS" ||
        fout "man page $p.6.gz does not read"
    [ ! -s "$werk/man" ] || fout "man page $p.6.gz: $(cat "$werk/man")"
done
# The changelog is Debian's, for this version.
zcat "$u/share/doc/tegelraadsel/changelog.gz" | head -n 1 | grep -q "^tegelraadsel ($(dpkg-deb -f "$deb" Version)) " ||
    fout "the changelog does not start with this version"

# The installed programs run from the root and find their data beside it
# (the batch solver stops with status 2 without its language file).
export HOME=$werk/thuis XDG_CONFIG_HOME=$werk/thuis/config XDG_DATA_HOME=$werk/thuis/data
uit=$("$u/games/tegelraadsel-solve" "$u/share/tegelraadsel/examples/huis.trfe" 2>&1) || fout "the installed tegelraadsel-solve failed: $uit"
[ -n "$uit" ] || fout "the installed tegelraadsel-solve said nothing"
v=$(env -u DISPLAY -u WAYLAND_DISPLAY "$u/games/tegelraadsel" --version) || fout "the installed tegelraadsel --version failed"
[ "$v" = "tegelraadsel $(dpkg-deb -f "$deb" Version)" ] || fout "the installed tegelraadsel --version says: $v"

# --- Removed again: nothing of it is left, not even a folder.
pkg --root="$wortel" --purge tegelraadsel >/dev/null 2>&1 || fout "dpkg could not remove the package"
over=$(cd "$wortel" && find . -mindepth 1 -not -path './var' -not -path './var/*')
[ -z "$over" ] || fout "left after removing the package: $over"
[ -z "$(dpkg-query --admindir="$wortel/var/lib/dpkg" -W -f='${Status}' tegelraadsel 2>/dev/null | grep installed)" ] ||
    fout "dpkg still counts the package as installed"
echo "installatie-pakket: $deb installs, works and goes away cleanly"
