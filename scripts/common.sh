# Shared by ./play and ./check, which source it from the project's root.

# Installs those of scripts/packages.txt that are missing.
install_packages() {
    local package packages missing=() as_root=()
    mapfile -t packages < <(grep -Ev '^(#|$)' scripts/packages.txt)

    if ! command -v apt-get >/dev/null; then
        [[ -f build/release/build.ninja ]] && return
        echo "This system has no apt. If the build fails, install its equivalents of these Debian packages:" >&2
        printf '  %s\n' "${packages[@]}" >&2
        return
    fi

    # A name that an installed package provides counts as there: a newer Node.js, say, carries its own npm.
    local provided
    provided=$(dpkg-query -W -f '${db:Status-Status}\t${Provides}\n' | awk -F '\t' '$1 == "installed" { print $2 }' |
        tr ',' '\n' | sed -E 's/\(.*\)//; s/[[:space:]]//g')
    for package in "${packages[@]}"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            grep -qxF "$package" <<<"$provided" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    [[ -e compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Installs the npm packages that the checks run, as their lock file pins them, unless they are there already.
install_node_packages() {
    local folder=tools/gltf
    cmp -s "$folder/package-lock.json" "$folder/node_modules/.installed-lock" && return
    npm ci --prefix "$folder" --no-audit --no-fund --loglevel=error
    cp "$folder/package-lock.json" "$folder/node_modules/.installed-lock"
}
