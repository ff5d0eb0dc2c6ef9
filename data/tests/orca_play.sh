#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays both programs by keyboard and ear alone with the Orca screen reader, as a player
# who cannot see the screen: on a private X server, session bus and accessibility bus,
# with Orca's speech written to its debug file instead of a voice. The keys are chosen
# by what Orca said last, and what it said is checked against the language's words.
# As on a player's desktop, each window gets the keyboard as it opens (ACTIVATOR stands
# in for the window manager), no key is pressed before a window has been spoken, and the
# programs turn their accessibility on because the screen reader runs.
#   orca_play.sh BUILD_DIR LANGUAGE QT_VERSION ACTIVATOR
# LANGUAGE is en or de; the words below are the programs' texts in that language.
# QT_VERSION is the programs' Qt, named when the play fails. Before Qt 6.8 the programs
# have no announcements: what they say without a move of the focus comes as a
# notification, which Orca speaks as "notification" and the message.
set -uo pipefail
build=$1
language=$2
qt=$3
activator=${4:-}
[ -x "$activator" ] || { echo "SKIP: no stand-in for the window manager (activate_on_map, which needs Xlib) was built"; exit 0; }

for tool in Xvfb xdotool dbus-daemon orca; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
launcher=
for dir in /usr/libexec /usr/lib/at-spi2-core /usr/lib/at-spi2; do
    [ -x "$dir/at-spi-bus-launcher" ] && launcher=$dir/at-spi-bus-launcher && break
done
[ -n "$launcher" ] || { echo "SKIP: at-spi-bus-launcher (at-spi2-core) is not installed"; exit 0; }

# Orca's own words, in the language of its locale, which is C here.
unchecked='not checked'
case $language in
en)
    top5='top 5 ' left5='left 5 '
    top4='top 4 check box' left4='left 4 check box' start='Start game (push )?button'
    find='Find: ' right='Right: ' times=' times ' buttons='Three buttons: Exit game, Play with same settings, Play with new settings' won='You won!'
    drillRight='That is right' drillWrong='That is wrong' timeUp='Time is up' answer='your answer: ' score='Right: [0-9]+, Wrong: [0-9]+'
    hidden='hidden digit' none='none' shown='The answer is [0-9]+'
    ;;
de)
    top5='oben 5 ' left5='links 5 '
    top4='oben 4 ' left4='links 4 ' start='Spiel starten '
    find='Finde: ' right='Richtig: ' times=' mal ' buttons='Drei Knöpfe: ' won='Gewonnen!'
    drillRight='Das ist richtig' drillWrong='Das ist falsch' timeUp='Die Zeit ist um' answer='deine Antwort: ' score='Richtig: [0-9]+, Falsch: [0-9]+'
    hidden='verdeckte Ziffer' none='keine' shown='Die Antwort ist [0-9]+'
    ;;
*) echo "FAIL: no words for language $language"; exit 1 ;;
esac

tmp=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null; done
    [ -n "${DBUS_PID:-}" ] && kill "$DBUS_PID" 2> /dev/null
    [ -n "${ORCA_PLAY_KEEP:-}" ] && echo "kept: $tmp" || rm -rf "$tmp"
}
trap cleanup EXIT

mkdir -p "$tmp/home/.config" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_RUNTIME_DIR=$tmp/runtime
export XDG_DATA_HOME=$tmp/home/.local/share XDG_CACHE_HOME=$tmp/home/.cache
unset SESSION_MANAGER

# Xvfb picks a free display itself: another X server on the machine, in a root of its
# own or not, may hold any number picked here.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$tmp/display" > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
done
[ -s "$tmp/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$tmp/display")
"$activator" > "$tmp/activator.log" 2>&1 &
pids+=($!)

{ read -r DBUS_SESSION_BUS_ADDRESS; read -r DBUS_PID; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately > "$tmp/atspi.log" 2>&1 &
pids+=($!)
sleep 1

log=$tmp/orca.log
# No voice: Orca logs what it would say whether or not a speech server answers, and
# waits long for Speech Dispatcher to start where it cannot. Hidden from Orca, it is not
# tried.
mkdir -p "$tmp/python/speechd"
echo 'raise ImportError("no voice in this test")' > "$tmp/python/speechd/__init__.py"
# Orca writes its debug file in blocks, so what it said may reach the file many seconds
# late; the keys here wait for its words, so the file is opened line by line instead.
cat > "$tmp/python/sitecustomize.py" << PYTHON
import builtins
_open = builtins.open
def _line_buffered_log(file, mode="r", buffering=-1, *args, **kwargs):
    if file == "$log" and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _line_buffered_log
# Orca names its process orca, by setproctitle where it can; see below.
import sys, types
_title = types.ModuleType("setproctitle")
_title.setproctitle = lambda name: None
sys.modules["setproctitle"] = _title
PYTHON
# Orca looks for every other process named orca of this user on the machine, in any
# session: it will not start beside one, and with --replace it kills them all. This one
# is on buses of its own: a pgrep of its own lets it see none, and started by Python
# and kept from renaming itself, it is not found by another Orca either.
mkdir -p "$tmp/bin"
printf '#!/bin/sh\nexit 1\n' > "$tmp/bin/pgrep"
chmod 755 "$tmp/bin/pgrep"
orca=$(command -v orca)
python=$(sed -n '1s/^#! *//p' "$orca")
PATH=$tmp/bin:$PATH PYTHONPATH=$tmp/python ${python:-python3} "$orca" --debug-file="$log" > "$tmp/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 150); do
    grep -aq "SPEECH OUTPUT" "$log" 2> /dev/null && break
    sleep 0.2
done
grep -aq "SPEECH OUTPUT" "$log" 2> /dev/null || { echo "FAIL: Orca did not start"; cat "$tmp/orca.out"; tail -20 "$log"; exit 1; }

# Neither QT_ACCESSIBILITY nor QT_LINUX_ACCESSIBILITY_ALWAYS_ON: a player's desktop sets
# neither, and Qt turns its accessibility on once it finds the screen reader running.
export QT_QPA_PLATFORM=xcb
export LANGUAGE=$language LC_ALL=C.UTF-8 LANG=C.UTF-8

failures=0
fail() {
    echo "FAIL ($language, Qt $qt): $1; Orca said last:"
    spoken | tail -n 4 | sed 's/^/    /'
    failures=$((failures + 1))
    [ $failures -lt 4 ] || exit 1
}
# What Orca has said, one line each.
spoken() {
    grep -a "SPEECH OUTPUT" "$log" | sed -E -e "s/.*SPEECH OUTPUT: '//" -e "s/' ?(\{[^}]*\})?$//" -e 's/ +$//'
}
mark=0
# Notes how much Orca has said: since() gives only what it said after that.
note() { mark=$(spoken | wc -l); }
since() { spoken | tail -n +$((mark + 1)); }
# hear PATTERN [SECONDS]: waits until Orca has said PATTERN (an extended regular
# expression) since the last note.
hear() {
    local tries=$((${2:-5} * 5))
    for _ in $(seq "$tries"); do
        since | grep -E -- "$1" > /dev/null && return 0
        sleep 0.2
    done
    return 1
}
expect() { hear "$1" "${2:-5}" || fail "not heard: $1"; }
key() {
    note
    echo "$(date +%T.%N) KEY $1 after line $mark" >> "$tmp/keys.log"
    xdotool key --clearmodifiers "$1"
}
# tab_to PATTERN: presses Tab until Orca names the control, each time waiting for it to
# name the control the Tab went to.
tab_to() {
    for _ in $(seq 40); do
        key Tab
        # Orca first echoes the key, then names the control, sometimes after a word on
        # the control left: wait until it has named something and then said nothing more
        # for a while.
        local count=-1
        for _ in $(seq 40); do
            sleep 0.4
            if since | grep -vx 'tab' > /dev/null && [ "$(since | wc -l)" = "$count" ]; then
                break
            fi
            count=$(since | wc -l)
        done
        since | grep -E -- "$1" > /dev/null && return 0
    done
    fail "Tab never reached: $1"
    return 1
}
# newest TITLE: the program's newest window of that title, once it is on the screen.
newest() {
    local window
    for _ in $(seq 50); do
        window=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | tail -n 1)
        [ -n "$window" ] && echo "$window" && return 0
        sleep 0.2
    done
    fail "no window $1"
    return 1
}
# appear TITLE: waits for a window that opens; the stand-in for the window manager has
# given it the keyboard as it opened.
appear() { newest "$1" > /dev/null; }
# focus TITLE: gives the keyboard to the program's newest window of that title, as a
# click would.
focus() {
    local window
    window=$(newest "$1") || return 1
    xdotool windowfocus --sync "$window"
}
# back_to TITLE: once a message of that title has closed, gives the keyboard back to the
# window under it, which has the same title, as a window manager does.
back_to() {
    for _ in $(seq 50); do
        [ "$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | wc -l)" -le 1 ] && break
        sleep 0.1
    done
    focus "$1"
}

# The table game: a 3 x 3 multiplication table chosen in the settings window, then every
# hidden cell found with the arrow keys, then the win dialog.
note
"$build/tablegame/tallowin-game" > "$tmp/game.out" 2>&1 &
game=$!
pids+=($game)
appear Tallowin
tab_to "$top4.*checked" && key space && expect "$unchecked"
tab_to "$top5" && key space
tab_to "$left4" && key space && expect "$unchecked"
tab_to "$left5" && key space
tab_to "$start" && key space
expect "$find[0-9]+" 10
# Orca 43 names the table's size as the focus comes into it; later ones read the row.
orca_major=$(orca --version 2> /dev/null | grep -oE '[0-9]+' | head -n 1)
[ "${orca_major:-0}" -ge 45 ] || expect "table with 4 rows 4 columns"
# Round and round the body's nine cells; a move onto a hidden cell chooses it. The
# keys stop when Orca names the win dialog.
finished=0
for _ in $(seq 25); do
    for arrow in Right Right Down Left Left Down Right Right Up Left Left Up; do
        key "$arrow"
        for _ in 1 2 3; do
            sleep 0.15
            since | grep -F -- "$won" > /dev/null && finished=1 && break 2
        done
    done
    [ $finished = 1 ] && break
done
[ $finished = 1 ] || fail "the table was not won"
expect "$buttons" 10
spoken | grep -E -- "$right[0-9]+\. $find[0-9]+" > /dev/null || fail "a right choice and the next target were not spoken"
spoken | grep -F -- "$times" > /dev/null || fail "no cell was read with '$times'"
spoken | grep -F -- "$buttons" > /dev/null || fail "the win dialog's buttons were not spoken"
kill "$game" 2> /dev/null

# The drill: one question answered by typing, one left to time out, one answered by
# choosing; the settings are stored beforehand.
drill() { # drill MULTIPLE_CHOICE TIME_LIMITED SECONDS
    mkdir -p "$XDG_CONFIG_HOME/Zorvane"
    printf '[HKEY_CURRENT_USER\\Software\\Zorvane\\Tallowin]\n"multc"=dword:%08x\n"tlimited"=dword:%08x\n"timelimit"=dword:%08x\n' \
        "$1" "$2" "$3" > "$XDG_CONFIG_HOME/Zorvane/Tallowin.reg"
    note
    "$build/drill/tallowin" > "$tmp/drill.out" 2>&1 &
    drillPid=$!
    pids+=($drillPid)
    appear Tallowin
}
# Typed: Enter with nothing typed is surely wrong, and the answer is shown in a message;
# then the score on request; then the next question is left to time out, and its answer
# is shown too.
drill 0 1 10
# The question as the window gets the keyboard, before any key.
expect "$hidden" 10
key 1
expect "${answer}1"
key BackSpace
expect "$answer$none"
key Return
expect "$shown"
# The message closed, the keyboard goes back to the drill, as a window manager would
# give it.
key Return
back_to Tallowin
expect "$drillWrong\. $score\. .*$hidden"
key s
expect "^(notification )?$score\.?$"
note
expect "$shown" 15
key Return
back_to Tallowin
expect "$timeUp\. $score\. .*$hidden"
kill "$drillPid" 2> /dev/null
drill 1 0 30
expect "$hidden" 10
# Each move of the choice speaks the choice it moved to: two moves down, two different
# choices, and one up the first of them again.
chosen() { since | grep -oE -- "$answer[0-9]+" | tail -n 1; }
key Down
expect "$answer[0-9]+"
first=$(chosen)
key Down
hear "$answer[0-9]+" || fail "the second move down was not spoken"
[ "$(chosen)" != "$first" ] || fail "the second move down spoke the same choice: $first"
key Up
hear "$answer[0-9]+" || fail "the move up was not spoken"
[ "$(chosen)" = "$first" ] || fail "the move up spoke $(chosen), not $first again"
key Return
# A wrong choice shows the answer first.
if hear "$shown" 3; then
    key Return
    back_to Tallowin
fi
expect "($drillRight|$drillWrong)\. $score\. .*$hidden"
kill "$drillPid" 2> /dev/null

if [ $failures -gt 0 ]; then
    echo "What Orca said:"
    spoken
    exit 1
fi
echo "PASS ($language): both programs played by ear"
