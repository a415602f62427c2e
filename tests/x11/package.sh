#!/usr/bin/env bash
# The Debian package as a user gets it: cpack builds the .deb from this build folder,
# dpkg-deb unpacks it into a private folder (nothing is installed into the machine), and
# what it holds is checked: the fields, stripped programs, desktop entries and metainfo
# that validate, icons, compressed manual pages, the copyright file; --version and --help
# answer with no display, with the licence; the programs carry Debian's hardening; the
# unpacked game opens in the X server with the word lists and the tile style it ships;
# and the unpacked editor saves the user's own copy of the style, which the game reads.
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/quiet.ini"

# The project's version, as the build gave it to CPack.
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$X_BUILD/CPackConfig.cmake")
cpack --config "$X_BUILD/CPackConfig.cmake" -B "$X_TMP/out" >"$X_TMP/cpack.log" 2>&1 || x_fail "cpack failed"
deb="$X_TMP/out/vorpane_${version}_$(dpkg --print-architecture).deb"
x_check "[ -f \"$deb\" ]" "no package $(basename "$deb") (version '$version')"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
x_check "[ \"\$(field Package)\" = vorpane ] && [ \"\$(field Section)\" = games ]" "wrong name or section"
x_check "[ \"\$(field Version)\" = \"$version\" ]" "the package's version is not the project's"
x_check "field Maintainer | grep -q '^[^<]* <[^@> ]*@[^> ]*>$'" "maintainer field: $(field Maintainer)"
# The project's own name and address, whoever packs it.
maintainer=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_MAINTAINER "\(.*\)")$/\1/p' "$X_BUILD/CPackConfig.cmake")
x_check "[ \"\$(field Maintainer)\" = \"$maintainer\" ] && grep -q '^set(VORPANE_MAINTAINER \"$maintainer\")' \"$X_SOURCE/CMakeLists.txt\"" \
        "maintainer field '$(field Maintainer)' is not the project's '$maintainer'"
# qt6-qpa-plugins: the X11 platform plugin, only recommended by Qt's GUI library.
for dep in libqt6widgets6 libqt6multimedia6 libjpeg62-turbo libc6 fonts-liberation qt6-qpa-plugins; do
  x_check "field Depends | grep -q '\\b$dep\\b'" "Depends lacks $dep: $(field Depends)"
done
x_check "[ \$(field Description | wc -l) -ge 4 ]" "no long description"

# What it holds, unpacked as dpkg would lay it out.
root="$X_TMP/root"
dpkg-deb -x "$deb" "$root" || x_fail "dpkg-deb -x failed"
share="$root/usr/share"
for f in usr/games/Vorpane usr/games/Gildry usr/bin/vorpane-cli usr/bin/vorpane-server usr/libexec/vorpane/vorpane-cli-net \
         usr/lib/systemd/system/vorpane-server.service usr/share/doc/vorpane/protocol.md \
         usr/share/man/man1/vorpane-server.1.gz \
         "usr/share/vorpane/English(UK).vr1" "usr/share/vorpane/English(US).vr1" usr/share/vorpane/OSPD.vr1 \
         usr/share/vorpane/ConfigVorpane.ini usr/share/vorpane/doc/Vorpane/index.html \
         usr/share/doc/vorpane/copyright usr/share/doc/vorpane/changelog.gz \
         usr/share/applications/vorpane.desktop usr/share/applications/gildry.desktop \
         usr/share/metainfo/io.github.vorpane.vorpane.metainfo.xml \
         usr/share/man/man6/Vorpane.6.gz usr/share/man/man6/Gildry.6.gz usr/share/man/man1/vorpane-cli.1.gz \
         usr/share/icons/hicolor/scalable/apps/vorpane.svg; do
  x_check "[ -f \"$root/$f\" ]" "not in the package: $f"
done
for program in usr/games/Vorpane usr/games/Gildry usr/bin/vorpane-cli usr/bin/vorpane-server; do
  x_check "file -L \"$root/$program\" | grep -q ', stripped'" "not stripped: $program"
done
for size in 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/vorpane.png"
  x_check "[ \"\$(identify -format %wx%h \"$icon\" 2>/dev/null)\" = ${size}x${size} ]" "no ${size}-pixel icon"
done
# The scalable icon, drawn by hand, shows the same tile as the drawn ones.
rsvg-convert -w 256 -h 256 "$share/icons/hicolor/scalable/apps/vorpane.svg" -o "$X_TMP/svg.png" ||
  x_fail "the scalable icon does not render"
svg_diff=$(compare -metric RMSE -channel RGBA "$X_TMP/svg.png" "$share/icons/hicolor/256x256/apps/vorpane.png" \
           null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
x_check "awk 'BEGIN { exit !(\"$svg_diff\" != \"\" && \"$svg_diff\" + 0 < 0.06) }'" \
        "the scalable icon differs from the drawn one (RMSE $svg_diff)"
for page in man6/Vorpane.6 man6/Gildry.6 man1/vorpane-cli.1 man1/vorpane-server.1; do
  x_check "gzip -t \"$share/man/$page.gz\"" "$page is not compressed"
  warnings=$(zcat "$share/man/$page.gz" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 - 2>&1 >/dev/null)
  x_check "[ -z \"\$warnings\" ]" "$page: $warnings"
done
x_check "zcat \"$share/man/man6/Vorpane.6.gz\" | grep -q 'Vorpane $version'" "the manual page is not of this version"
x_check "grep -q 'Kevin Atkinson' \"$share/doc/vorpane/copyright\"" "the copyright file lacks the word lists' notice"
x_check "grep -q '^License: GPL-3.0-or-later$' \"$share/doc/vorpane/copyright\" &&
         grep -q '/usr/share/common-licenses/GPL-3' \"$share/doc/vorpane/copyright\"" "the copyright file does not give the licence"
x_check "zcat \"$share/doc/vorpane/changelog.gz\" | head -1 | grep -q '^vorpane ($version) '" "changelog not of this version"

# Desktop entries and metainfo validate; the metainfo's release is this version.
for entry in vorpane gildry; do
  desktop-file-validate "$share/applications/$entry.desktop" >"$X_TMP/desktop-$entry.log" 2>&1 ||
    x_fail "$entry.desktop does not validate: $(cat "$X_TMP/desktop-$entry.log")"
done
metainfo="$share/metainfo/io.github.vorpane.vorpane.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" >"$X_TMP/appstream.log" 2>&1 ||
  x_fail "the metainfo does not validate: $(cat "$X_TMP/appstream.log")"
x_check "grep -q '<release version=\"$version\"' \"$metainfo\"" "the metainfo's release is not $version"
x_check "grep -q '<project_license>GPL-3.0-or-later</project_license>' \"$metainfo\"" "the metainfo names no licence"

# lintian finds no error, and no warning but the two we leave: vorpane-cli, a tool and
# not a game, sits in /usr/bin of a package of section games; and, linked as a static PIE
# so that each one-shot command starts without loading libraries, it reads to lintian as
# a shared library that names no libc.
lintian -I "$deb" >"$X_TMP/lintian.log" 2>&1
code=$?
x_check "[ $code = 0 ]" "lintian reports errors: $(grep '^E:' "$X_TMP/lintian.log")"
unexpected=$(grep -E '^[EW]: ' "$X_TMP/lintian.log" | grep -v -e ' package-section-games-but-has-usr-bin$' \
             -e ' shared-library-lacks-prerequisites \[usr/bin/vorpane-cli\]$')
x_check "[ -z \"\$unexpected\" ]" "lintian warns: $unexpected"
# Built with Debian's hardening flags: not even a note of lintian's hardening checks.
hardening=$(grep -E '^[EWI]: .* hardening-' "$X_TMP/lintian.log")
x_check "[ -z \"\$hardening\" ]" "lintian finds the programs unhardened: $hardening"
for program in usr/games/Vorpane usr/games/Gildry usr/bin/vorpane-cli; do
  x_check "readelf -d \"$root/$program\" | grep -q 'BIND_NOW' && readelf -lW \"$root/$program\" | grep -q GNU_RELRO" \
          "$program is not linked with -z relro -z now"
done
# vorpane-cli is static: its checked functions are inside it, not named among its imports.
for program in usr/games/Vorpane usr/games/Gildry; do
  x_check "readelf -W --dyn-syms \"$root/$program\" | grep -q '__[a-z_]*_chk'" "$program calls no checked buffer function"
done

# --version and --help need no display: neither DISPLAY nor a Qt platform is set.
nodisplay() { env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@"; }
licence="Licence: GNU GPL version 3 or later (GPL-3.0-or-later)"
for program in Vorpane Gildry; do
  out=$(nodisplay "$root/usr/games/$program" --version 2>&1)
  x_check "[ \"\$out\" = \"$program $version
$licence\" ]" "$program --version printed: $out"
  out=$(nodisplay "$root/usr/games/$program" --help 2>&1)
  code=$?
  x_check "[ $code = 0 ] && printf '%s' \"\$out\" | grep -q -- '--version'" "$program --help printed: $out"
  nodisplay "$root/usr/games/$program" --no-such-option >"$X_TMP/wrong.log" 2>&1
  code=$?
  x_check "[ $code = 2 ] && grep -q 'no-such-option' \"$X_TMP/wrong.log\"" \
          "$program did not refuse an unknown option: $(cat "$X_TMP/wrong.log")"
done
out=$(nodisplay "$root/usr/games/Gildry" -style Fusion --version 2>&1)
x_check "[ \"\$(head -1 <<<\"\$out\")\" = \"Gildry $version\" ]" "Qt's own options are not let through: $out"
x_check "[ \"\$(\"$root/usr/bin/vorpane-cli\" --version)\" = \"vorpane-cli $version
$licence\" ]" "vorpane-cli --version"

# settled_window NAME: $X_TMP/NAME.png is the client area of $wid once two pictures a
# moment apart agree, so that a half-painted window is never compared.
settled_window() {
  x_until 20 "x_shot a >/dev/null; x_crop $wid a $1 695 529 0 0 >/dev/null; sleep 0.5;
              x_shot b >/dev/null; x_crop $wid b $1-again 695 529 0 0 >/dev/null;
              x_same \"\$X_TMP/$1.png\" \"\$X_TMP/$1-again.png\""
}

# The unpacked game opens with the word lists beside it in usr/share/vorpane ...
x_run game "$root/usr/games/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 30) || x_fail "the unpacked game did not open"
x_check "cmp -s \"$X_DATA/English(UK).vr1\" \"$share/vorpane/English(UK).vr1\"" \
        "the data folder did not get the package's word list"
settled_window shipped || x_fail "the unpacked game's window did not settle"
x_close game "$wid" || x_fail "Alt+F4 did not end the unpacked game"
x_check "[ $X_CODE = 0 ]" "the unpacked game ended with code $X_CODE"

# ... and the tile style from there: with blue letters the welcome board's tiles change.
sed -i 's/^LetterFontColor=.*/LetterFontColor=16711680/' "$share/vorpane/ConfigVorpane.ini"
x_run blue "$root/usr/games/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 30) || x_fail "the unpacked game did not open again"
settled_window blue || x_fail "the unpacked game's window did not settle"
# The V of the welcome board: bluer than before.
blueness() { convert "$X_TMP/$1.png" -crop 30x30+107+62 +repage -format '%[fx:mean.b - mean.r]' info:; }
x_check "awk 'BEGIN { exit !($(blueness blue) > $(blueness shipped) + 0.05) }'" \
        "the game did not read the style file it ships"
x_close blue "$wid" || x_fail "Alt+F4 did not end the unpacked game"

# The unpacked editor, as a user runs the installed one: the shipped style is root's, so
# Save writes the user's own copy in the data folder and leaves the shipped file alone.
shipped_style="$share/vorpane/ConfigVorpane.ini"
user_style="$X_DATA/ConfigVorpane.ini"
cp "$shipped_style" "$X_TMP/blue-style.ini"
# save_in_editor NAME: starts the unpacked editor, presses Save on its Save / Restore page
# and closes the box that tells where it saved.
save_in_editor() {
  local ewid box
  x_run "$1" "$root/usr/games/Gildry"
  ewid=$(x_wait_window "Gildry - Normal" 30) || x_fail "$1: the unpacked editor did not open"
  sleep 0.5
  x_click "$ewid" 284 10
  sleep 0.5
  x_click "$ewid" 77 154
  box=$(x_wait_window "Gildry" 10) || x_fail "$1: Save told nothing"
  x_shot "$1-saved" >/dev/null
  x_key Return
  x_wait_gone "$box" 5 || x_fail "$1: Return did not close the box"
  x_close "$1" "$ewid" || x_fail "$1: Alt+F4 did not end the editor"
}
save_in_editor editor
x_check "grep -q '^LetterFontColor *= *16711680' \"$user_style\"" "the editor did not save the user's copy of the style"
x_check "cmp -s \"$shipped_style\" \"$X_TMP/blue-style.ini\"" "the editor changed the shipped style file"
# The shipped file back as the package has it: the blue the game shows is the user's copy.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/vorpane/ConfigVorpane.ini >"$shipped_style" ||
  x_fail "the package's style file could not be read again"
x_check "! grep -q '^LetterFontColor=16711680' \"$shipped_style\"" "the package's own style is blue"
# The editor opens the user's copy when there is one: saved again, it stays blue.
save_in_editor again
x_check "grep -q '^LetterFontColor *= *16711680' \"$user_style\"" "the editor did not open the user's copy"
x_run own "$root/usr/games/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 30) || x_fail "the unpacked game did not open with the user's style"
settled_window own || x_fail "the unpacked game's window did not settle"
x_check "awk 'BEGIN { exit !($(blueness own) > $(blueness shipped) + 0.05) }'" \
        "the game did not read the user's copy of the style first"
x_close own "$wid" || x_fail "Alt+F4 did not end the unpacked game"
echo "package ok: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
