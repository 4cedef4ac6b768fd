#!/usr/bin/env bash
# Checks that includes point down: app and tools, then game, then engine, then libraries (docs/architecture.md).
# Prints each include that breaks the rule, and fails if there is one. Run from the project's root.
set -euo pipefail

# The engine folder that wraps each library. GLM and fmt go everywhere; SDL's pictures are SDL surfaces, so the folder
# that decodes them may use SDL too.
library_folder() {
    case $1 in
        SDL_image.h | GLES3/* | tiny_gltf.h) wrappers=render ;;
        SDL*.h) wrappers="platform render" ;;
        AL/*) wrappers=audio ;;
        btBullet*.h | BulletCollision/* | LinearMath/*) wrappers=physics ;;
        sqlite3.h | pugixml.hpp | nlohmann/*) wrappers=storage ;;
        yaml-cpp/*) wrappers=assets ;;
        freetype/* | ft2build.h | hb*.h) wrappers=ui ;;
        curl/*) wrappers=platform ;;
        *) wrappers= ;;
    esac
}

# The system's own headers, which only the engine's platform and storage reach.
is_system_header() {
    [[ $1 == sys/* || $1 == net/* || $1 =~ ^(unistd|poll|netdb|ifaddrs|fcntl|cxxabi|malloc)\.h$ ]]
}

is_standard_header() {
    [[ $1 =~ ^[a-z_]+$ ]]
}

faults=0
fault() {
    echo "$1: #include $2: $3"
    faults=$((faults + 1))
}

pattern='^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"]([^>"]+)[>"])'
while IFS= read -r line; do
    [[ $line =~ $pattern ]] || continue
    file=${BASH_REMATCH[1]}
    place=$file:${BASH_REMATCH[2]}
    header=${BASH_REMATCH[3]}
    name=${BASH_REMATCH[4]}
    rest=${file#*/}
    layer=${rest%%/*}
    rest=${rest#*/}
    folder=${rest%%/*}
    [[ $file == tools/* ]] && layer=tools

    if [[ $header == \"* ]]; then
        below=${name%%/*}
        case $layer:$below in
            engine:engine | game:engine | game:game | app:engine | app:game | app:app) ;;
            tools:engine | tools:game | tools:app | tools:bake | tools:drive) ;;
            *) fault "$place" "$header" "src/$layer may not include $below" ;;
        esac
        # The racing game takes only the few shared types at the top of the two modes that it never enters.
        if [[ $layer == game && $name =~ ^game/(highway|template)/.+/ ]]; then
            mode=${name#game/}
            mode=${mode%%/*}
            [[ $file == src/game/$mode/* ]] || fault "$place" "$header" "only the headers at the top of $mode/ are shared"
        fi
        continue
    fi

    [[ $name == glm/* || $name == fmt/* ]] && continue
    is_standard_header "$name" && continue
    case $layer in
        engine)
            if is_system_header "$name"; then
                [[ $folder == platform || $folder == storage || $folder == assets ]] ||
                    fault "$place" "$header" "the system is reached from engine/platform"
                continue
            fi
            library_folder "$name"
            if [[ -z $wrappers ]]; then
                fault "$place" "$header" "no engine folder is known to wrap it"
            elif [[ " $wrappers " != *" $folder "* ]]; then
                fault "$place" "$header" "it belongs inside engine/${wrappers// / or engine/}"
            fi
            ;;
        game) fault "$place" "$header" "the game includes engine headers and the standard library, nothing else" ;;
        app | tools) ;;
    esac
done < <(grep -rnE '^\s*#\s*include\s*[<"]' src tools --include='*.h' --include='*.cpp' --include='*.inc')

if ((faults)); then
    echo "$faults includes do not point down" >&2
    exit 1
fi
