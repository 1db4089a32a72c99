#!/bin/sh
# Installs the build into a new prefix and checks that a desktop using that prefix knows the
# work-file type and opens it with the installed program, so an installed copy asks nothing.
# Arguments: the build folder, the source folder, the association helper.
set -eu
build=$1 source=$2 helper=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/cuadrivista" ] || fail "no executable"
[ -f "$prefix/share/mime/packages/cuadrivista-qvtb.xml" ] || fail "no MIME package"
entry="$prefix/share/applications/cuadrivista.desktop"
grep -qx 'Exec=cuadrivista %f' "$entry" || fail "Exec of the installed entry: $(grep Exec "$entry")"
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$entry") || fail "desktop-file-validate: $out"
fi
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/cuadrivista.png"
  if [ -f "$source/resources/icons/app-$size.png" ]; then
    cmp -s "$source/resources/icons/app-$size.png" "$icon" || fail "icon $size"
  fi
done
# Settings are the user's, never files beside the installed program.
[ "$(ls "$prefix/bin")" = cuadrivista ] || fail "more than the program in bin: $(ls "$prefix/bin")"
# The editor is a module of its own, in the program's folder under the library folder, which
# the installed program finds from where it lies.
module=$(find "$prefix" -name libcuadrivista-editor.so)
case "$module" in
  "$prefix"/lib*/cuadrivista/libcuadrivista-editor.so) ;;
  *) fail "the editor module is not in a lib*/cuadrivista folder: '$module'" ;;
esac
mkdir "$root/editor-config"
QT_QPA_PLATFORM=offscreen CUADRIVISTA_QUIT_AFTER_FIRST_FRAME=1 \
  CUADRIVISTA_CONFIG_DIR="$root/editor-config" "$prefix/bin/cuadrivista" ||
  fail "the installed program does not start its editor"

export XDG_DATA_HOME="$root/data-home" XDG_CONFIG_HOME="$root/config-home"
export XDG_DATA_DIRS="$prefix/share" XDG_CONFIG_DIRS="$root/config-dir"
unset XDG_CURRENT_DESKTOP
if command -v update-mime-database >/dev/null; then
  command=$("$helper" --query)
  [ "$command" = "cuadrivista %f" ] || fail "the installed association is not found: '$command'"
fi
if command -v xdg-mime >/dev/null; then
  default=$(xdg-mime query default application/x-qvtb)
  [ "$default" = cuadrivista.desktop ] || fail "xdg-mime default: '$default'"
fi
echo "installed and associated"
