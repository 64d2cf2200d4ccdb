#!/usr/bin/env bash
# Fails when an #include in src/, or a library a layer links in
# CMakeLists.txt, points up the layers: every folder may use its own files
# and those of the layers below it, nothing above. The toolkit (ui,
# ui/curses) stands beside the layers: only the screens, the shell and main
# may use it.
#   scripts/check-layers.sh [source root]     (default: the repo's src/;
#                                              its CMakeLists.txt is beside it)
set -euo pipefail
src=${1:-$(dirname "$0")/../src}
cmakeLists=$src/../CMakeLists.txt

# A folder's rank; a file may include a folder of the same or a lower rank.
# Folders of one rank must not include each other.
rank() {
    case $1 in
        platform) echo 0 ;;
        store) echo 1 ;;
        time) echo 2 ;;
        rooms | snapshot) echo 3 ;;
        booking) echo 4 ;;
        views | check | export) echo 5 ;;
        screens) echo 6 ;;
        shell) echo 7 ;;
        cli) echo 8 ;;
        main) echo 9 ;;
        ui) echo toolkit ;;
        ui/curses) echo terminal ;;
        *) echo unknown ;;
    esac
}

# Who may include the toolkit and the terminal.
toolkitAllowed() { [[ $1 == ui || $1 == ui/curses || $1 == screens || $1 == shell || $1 == main ]]; }

# Why folder $1 may not use folder $2; nothing when it may.
refusal() {
    local folder=$1 target=$2 from to
    [[ $target == "$folder" ]] && return 0
    from=$(rank "$folder")
    to=$(rank "$target")
    case $to in
        unknown) echo "which is in no layer" ;;
        toolkit) toolkitAllowed "$folder" || echo "the toolkit, below the screens" ;;
        terminal) [[ $folder == main ]] || echo "the terminal, outside main" ;;
        *)
            if [[ $from == toolkit || $from == terminal ]]; then
                [[ $target == platform ]] || echo "a layer, from the toolkit"
            elif ((to >= from)); then
                echo "a layer at or above its own"
            fi
            ;;
    esac
}

problems=0
report() {
    echo "$1: $2" >&2
    problems=$((problems + 1))
}

while IFS= read -r file; do
    rel=${file#"$src"/}
    folder=$(dirname "$rel")
    [[ $folder == . ]] && folder=main
    [[ $(rank "$folder") == unknown ]] && { report "$rel" "is in a folder with no layer"; continue; }
    while IFS= read -r included; do
        target=$(dirname "$included")
        [[ $target == . ]] && target=main
        why=$(refusal "$folder" "$target")
        [[ -z $why ]] || report "$rel" "includes $included, $why"
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.cpp' -o -name '*.h' -o -name '*.h.in' | sort)

# The layer libraries: talvero_layer(FOLDER USES talvero_a talvero_b ...),
# one line each, where talvero_ui_curses stands for ui/curses.
while read -r folder uses; do
    [[ $(rank "$folder") == unknown ]] && { report CMakeLists.txt "a library for $folder, which is in no layer"; continue; }
    for library in $uses; do
        [[ $library == talvero_* ]] || continue
        target=${library#talvero_}
        target=${target//_//}
        why=$(refusal "$folder" "$target")
        [[ -z $why ]] || report CMakeLists.txt "$folder links $library, $why"
    done
done < <(sed -n 's/^[[:space:]]*talvero_layer(\([^ )]*\)[[:space:]]*\(USES\)\{0,1\}\([^)]*\)).*/\1 \3/p' "$cmakeLists")

if ((problems > 0)); then
    echo "$problems use(s) point up the layers" >&2
    exit 1
fi
echo "every include and every layer library points down the layers"
