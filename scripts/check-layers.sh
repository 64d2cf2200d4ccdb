#!/usr/bin/env bash
# Fails when an #include in src/ points up the layers: every folder may
# include its own files and those of the layers below it, nothing above.
# The toolkit (ui, ui/curses) stands beside the layers: only the screens,
# the shell and main may use it.
#   scripts/check-layers.sh [source root]     (default: the repo's src/)
set -euo pipefail
src=${1:-$(dirname "$0")/../src}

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

problems=0
report() {
    echo "$1: $2" >&2
    problems=$((problems + 1))
}

while IFS= read -r file; do
    rel=${file#"$src"/}
    folder=$(dirname "$rel")
    [[ $folder == . ]] && folder=main
    from=$(rank "$folder")
    [[ $from == unknown ]] && { report "$rel" "is in a folder with no layer"; continue; }
    while IFS= read -r included; do
        target=$(dirname "$included")
        [[ $target == . ]] && target=main
        [[ $target == "$folder" ]] && continue
        to=$(rank "$target")
        case $to in
            unknown) report "$rel" "includes $included, which is in no layer" ;;
            toolkit) toolkitAllowed "$folder" || report "$rel" "includes the toolkit ($included)" ;;
            terminal) [[ $folder == main ]] || report "$rel" "includes the terminal ($included)" ;;
            *)
                if [[ $from == toolkit || $from == terminal ]]; then
                    [[ $target == platform ]] || report "$rel" "(toolkit) includes $included"
                elif ((to >= from)); then
                    report "$rel" "includes $included, a layer at or above its own"
                fi
                ;;
        esac
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.cpp' -o -name '*.h' -o -name '*.h.in' | sort)

if ((problems > 0)); then
    echo "$problems include(s) point up the layers" >&2
    exit 1
fi
echo "every include points down the layers"
