#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installation as
# a user meets it: the files are where the desktop looks for them, the
# installed Runner runs and checks a walkthrough, the desktop entries
# validate, and the installed Generator's Run Adventure finds the installed
# Runner.
#   bash tests/install/install_test.sh BUILD_DIR SOURCE_DIR LAYOUT_TEST_PROGRAM
set -euo pipefail
build=$1 source=$2 layout_tests=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
# Nothing of the user's: settings and data in the temporary folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$HOME"

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

expected=(
  bin/taleplay bin/taleplay-window bin/taleforge bin/uninstall
  share/applications/vortan-taleplay.desktop share/applications/vortan-taleforge.desktop
  share/mime/packages/vortan-adventure.xml share/mime/packages/vortan-saved-game.xml
  share/mime/packages/vortan-language-resource.xml share/mime/packages/vortan-module.xml
  share/icons/hicolor/scalable/apps/vortan-taleplay.svg share/icons/hicolor/scalable/apps/vortan-taleforge.svg
  share/icons/hicolor/scalable/mimetypes/application-x-vortan-adventure.svg
  share/icons/hicolor/scalable/mimetypes/application-x-vortan-saved-game.svg
  share/icons/hicolor/scalable/mimetypes/text-x-vortan-language-resource.svg
  share/icons/hicolor/scalable/mimetypes/application-x-vortan-module.svg
)
for file in "${expected[@]}"; do
  [[ -f $prefix/$file ]] || fail "$file was not installed"
done
for program in taleplay taleplay-window taleforge uninstall; do
  [[ -x $prefix/bin/$program ]] || fail "bin/$program is not executable"
done
for page in taleplay taleforge uninstall; do
  ls "$prefix"/share/man/man1/"$page".1* >/dev/null 2>&1 || fail "the manual page $page(1) was not installed"
done

# The installed programs, from the installation (not the build).
for program in "taleplay (VORTAN Runner)" "taleforge (VORTAN Generator)" "uninstall (VORTAN)"; do
  name=${program%% *}
  version=$(cd "$work" && "$prefix/bin/$name" --version) || fail "$name --version exited with $?"
  [[ $version == "$program "* ]] || fail "$name --version said: $version"
  # Every option the program's help names has its place in its manual page.
  page=$(gzip -dcf "$prefix"/share/man/man1/"$name".1* 2>/dev/null | sed 's/\\-/-/g')
  for option in $("$prefix/bin/$name" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$option" <<<"$page" || fail "$name(1) does not mention $option"
  done
done
# Every program answers --help without a display, and refuses an unknown
# option with its usage and status 2.
for name in taleplay taleforge uninstall; do
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$name" --help >"$work/help.out" 2>&1) ||
    fail "$name --help without a display exited with $?: $(head -3 "$work/help.out")"
  grep -qi usage "$work/help.out" || fail "$name --help shows no usage"
  status=0
  (cd "$work" && "$prefix/bin/$name" --no-such-option >/dev/null 2>"$work/unknown.err") || status=$?
  ((status == 2)) || fail "$name --no-such-option exited with $status, not 2"
  grep -qi usage "$work/unknown.err" || fail "$name --no-such-option shows no usage"
done
for name in cloak showcase; do
  if ! (cd "$work" && "$prefix/bin/taleplay" --check "$source/examples/$name.walk" --seed 1 \
        "$build/examples/$name.taf") >"$work/$name.check" 2>&1; then
    tail -20 "$work/$name.check"
    fail "the installed taleplay --check $name.walk"
  fi
  grep -Eq '^[0-9]+ passed, 0 failed$' "$work/$name.check" || fail "$name.walk: $(tail -1 "$work/$name.check")"
done

# The installed taleplay links no window library; it starts the window
# program installed beside it.
if command -v readelf >/dev/null; then
  if readelf -d "$prefix/bin/taleplay" | grep -E 'NEEDED.*lib(Qt|GL|X11|xcb)'; then
    fail "the installed taleplay links window libraries"
  fi
fi

# Desktop entries as the desktop reads them.
if command -v desktop-file-validate >/dev/null; then
  for entry in "$prefix"/share/applications/*.desktop; do
    desktop-file-validate --no-hints "$entry" || fail "$(basename "$entry") does not validate"
  done
else
  echo "desktop-file-validate is not installed: the desktop entries were not validated"
fi
# The manual pages format without complaint.
if command -v man >/dev/null; then
  for page in "$prefix"/share/man/man1/*; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man $page failed"
    [[ -z $warnings ]] || fail "man $(basename "$page"): $warnings"
  done
fi

# The installed Generator's Run Adventure and the Runner it starts.
VORTAN_INSTALL_PREFIX=$prefix QT_QPA_PLATFORM=offscreen "$layout_tests" || fail "the installed layout tests"

if ((failures)); then
  echo "$failures check(s) of the installation failed"
  exit 1
fi
echo "The installation in a temporary prefix works."
