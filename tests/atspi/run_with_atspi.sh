#!/usr/bin/env bash
# Runs an accessibility test script as a screen reader would meet the
# programs: a fresh X server (xvfb-run), a private D-Bus session with the
# accessibility bus started in it, and Qt's accessibility bridge on.
# Usage: run_with_atspi.sh SCRIPT.py [ARGUMENTS...]
# Exits 77 (the test is skipped) only when a tool it needs is not installed.
set -euo pipefail

skip() {
  echo "SKIPPED: $*" >&2
  exit 77
}

script=$1
shift
command -v xvfb-run >/dev/null || skip "xvfb-run is not installed (package xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (package dbus-x11)"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher \
                 /usr/lib/x86_64-linux-gnu/at-spi-bus-launcher /usr/lib/at-spi2/at-spi-bus-launcher; do
  if [[ -x $candidate ]]; then launcher=$candidate; break; fi
done
[[ -n $launcher ]] || skip "at-spi-bus-launcher is not installed (package at-spi2-core)"
# pyatspi is a Debian package: the system's Python has it, another may not.
python=""
for candidate in /usr/bin/python3 "$(command -v python3 || true)"; do
  if [[ -n $candidate && -x $candidate ]] && "$candidate" -c 'import pyatspi' 2>/dev/null; then
    python=$candidate
    break
  fi
done
[[ -n $python ]] || skip "pyatspi is not installed (package python3-pyatspi)"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
export NO_AT_BRIDGE=0
unset QT_QPA_PLATFORMTHEME

# Inside the session: the accessibility bus first, then the script; the
# launcher (and the registry it starts) ends with the session.
inner='
  "$1" --launch-immediately &
  launcher_pid=$!
  trap "kill $launcher_pid 2>/dev/null || true" EXIT
  shift
  "$@"
'
# A server number picked at random: tests started together do not race for the same one.
exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" \
  dbus-run-session -- bash -c "$inner" inner "$launcher" "$python" "$script" "$@"
