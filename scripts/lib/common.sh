# shellcheck shell=bash
# What every script starts with. Sourced, not run.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Everything that is downloaded or built from other people's packages. The CMake presets look here.
deps=$root/build/deps

# Lets the compiler cache serve a second checkout as well.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1

step() { printf '\n== %s\n' "$*" >&2; }

fail() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the given Debian packages that are missing.
need_packages() {
    local package missing=()

    for package in "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done

    [ ${#missing[@]} -gt 0 ] || return 0

    step "Installing ${missing[*]}"
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# Runs a command and shows its output only if it fails.
quietly() {
    local output

    output=$("$@" 2>&1) || fail "$* failed:"$'\n'"$output"
}

# package_path PACKAGE ENDING: the installed file or folder whose path ends in that way.
package_path() {
    dpkg --listfiles "$1" | grep "/$2\$" || fail "the package $1 has no $2"
}

need_compiler() {
    need_packages g++ cmake ninja-build ccache pkg-config
}

# Gathers the fonts under the names that the embedded resources have.
need_fonts() {
    local fonts=$deps/fonts package=source-sans-pro@2.45.0 work

    [ ! -d "$fonts" ] || return 0

    step "Getting the fonts"
    need_packages fonts-liberation2
    command -v npm >/dev/null || need_packages npm ca-certificates

    work=$deps/fonts.partial
    rm -rf "$work"
    mkdir -p "$work/ready"
    (cd "$work" && quietly npm pack "$package" && quietly tar -xzf ./*.tgz package/OTF)

    cp "$work/package/OTF/SourceSansPro-Regular.otf" "$work/ready/source_sans_pro.otf"
    cp "$work/package/OTF/SourceSansPro-Regular.otf" "$work/ready/font_regular.otf"
    cp "$work/package/OTF/SourceSansPro-Bold.otf" "$work/ready/font_bold.otf"
    cp "$(package_path fonts-liberation2 LiberationMono-Regular.ttf)" "$work/ready/courier_new.ttf"
    cp "$(package_path fonts-liberation2 LiberationMono-Bold.ttf)" "$work/ready/courier_new_bold.ttf"

    mv "$work/ready" "$fonts"
    rm -rf "$work"
}

# Builds a CMake preset, or the given targets of it, configuring it first if need be.
build_preset() {
    local preset=$1
    shift

    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" || return
    cmake --build "$root/build/$preset" ${1+--target "$@"}
}

# Builds the plug-in of a preset and puts it into dist/PRESET.
build_library() {
    local preset=$1

    build_preset "$preset" Orvane_VST &&
        cmake --install "$root/build/$preset" --component plugin --prefix "$root/dist/$preset"
}
