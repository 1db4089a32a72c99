#!/bin/sh
# The command line starts without the widget libraries, and the editor comes from its module:
# found beside the program, and refused with a message (never a crash) where it is missing or
# broken. Arguments: the program in the build tree, a shared library that is not the module.
set -u
program=$1 other_library=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

needed=$(readelf -d "$program" | grep NEEDED)
loaded=$(ldd "$program")
for library in Qt6Widgets Qt6PrintSupport; do
  case "$needed" in *"$library"*) fail "the program needs $library: $needed" ;; esac
  case "$loaded" in *"$library"*) fail "the program loads $library: $loaded" ;; esac
done
"$program" --version >/dev/null || fail "--version without the editor's libraries"

export QT_QPA_PLATFORM=offscreen CUADRIVISTA_QUIT_AFTER_FIRST_FRAME=1
export CUADRIVISTA_CONFIG_DIR="$root/config"
unset LC_ALL LC_MESSAGES LC_NUMERIC LANGUAGE
mkdir "$root/config"
timeout 60 "$program" || fail "the editor of the build tree did not start"

# Each case: a folder holding a copy of the program, what lies beside it as its module, the
# language (a locale, or a settings file's), and what the message must say.
alone="$root/alone" broken="$root/broken" foreign="$root/foreign"
mkdir "$alone" "$broken" "$foreign"
cp "$program" "$alone/" && cp "$program" "$broken/" && cp "$program" "$foreign/"
: >"$broken/libcuadrivista-editor.so"
cp "$other_library" "$foreign/libcuadrivista-editor.so"
check() { # folder locale idioma expected-text...
  folder=$1 locale=$2 idioma=$3
  shift 3
  rm -f "$root/config/Cuadrivista.ini"
  [ -z "$idioma" ] || printf '[General]\r\nIdioma=%s\r\n' "$idioma" >"$root/config/Cuadrivista.ini"
  LANG=$locale timeout 60 "$folder/cuadrivista" "$root/none.qvtb" >"$root/out" 2>"$root/err"
  code=$?
  # 124: timeout ended an editor that started after all; 128 and more: a signal.
  [ "$code" -ne 0 ] && [ "$code" -lt 124 ] || fail "$folder, $locale: exit code $code"
  [ ! -s "$root/out" ] || fail "$folder: printed on standard output: $(cat "$root/out")"
  for expected in "$@"; do
    grep -qF -- "$expected" "$root/err" || fail "$folder, $locale: no '$expected' in: $(cat "$root/err")"
  done
}
check "$alone" de_DE.UTF-8 "" "Der Editor kann nicht starten" "libcuadrivista-editor.so" \
  "$alone/libcuadrivista-editor.so"
check "$alone" de_DE.UTF-8 5 "the editor cannot start" "cuadrivista --help"
check "$alone" C "" "no se puede abrir el editor"
check "$broken" fr_FR.UTF-8 "" "impossible d'ouvrir l'" "$broken/libcuadrivista-editor.so"
check "$foreign" it_IT.UTF-8 "" "impossibile avviare l'editor" "cuadrivista_run_editor"
check "$foreign" pt_BR.UTF-8 "" "abrir o editor: o seu m" "cuadrivista_run_editor"

[ "$failures" -eq 0 ] || exit 1
echo "the command line runs without the editor's libraries; a missing editor is reported"
