#!/usr/bin/env bash
# Installs a build, moves the installation, and starts the game from there.   install.sh BUILD-FOLDER
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$1" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/prefix"
desktop-file-validate "$scratch/prefix/share/applications/bramfin.desktop"
test -s "$scratch"/prefix/share/icons/hicolor/*/apps/bramfin.png

cd /
env -i HOME="$scratch" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$scratch/prefix/bin/bramfin" &
game=$!

# The save is made from the bundle's schema, so its appearing shows that the bundle was found.
for _ in {1..300}; do
    compgen -G "$scratch/.local/share/bramfin/*-wal" >/dev/null && break
    sleep 0.1
done
compgen -G "$scratch/.local/share/bramfin/*-wal" >/dev/null
kill -TERM $game
wait $game
