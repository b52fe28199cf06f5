# shellcheck shell=bash
# Cross-building for Windows, and setting up Wine. Sourced after common.sh. ARCH is x64 or x86.
# shellcheck disable=SC2154 # root and deps come from common.sh

mingw_triplet() {
    case $1 in
        x64) echo x86_64-w64-mingw32 ;;
        x86) echo i686-w64-mingw32 ;;
        *) fail "the architecture is x64 or x86, not '$1'" ;;
    esac
}

# private_apt FOLDER deb|deb-src RELEASE ARGUMENT...: runs apt-get in the folder, on that release of Debian.
# It uses the system's own mirror and keys, and leaves the system's lists alone.
private_apt() {
    local folder=$1 entry="$2 [arch=amd64] \$(REPO_URI) $3 main"
    local debian=('Label: Debian' 'Codename: bookworm' 'Component: main')
    local apt=(apt-get -qq -o "Dir::Etc::SourceList=$folder/sources.list" -o Dir::Etc::SourceParts=-
        -o "Dir::State::Lists=$folder/lists" -o "Dir::Cache=$folder/cache")
    shift 3

    [ -n "$(apt-get indextargets "${debian[@]}")" ] || as_root apt-get update -qq >&2

    mkdir -p "$folder/lists/partial"
    apt-get indextargets --format "$entry" "${debian[@]}" | sort -u >"$folder/sources.list"
    quietly "${apt[@]}" update --error-on=any
    quietly env --chdir="$folder" "${apt[@]}" "$@"
}

# Debian has no MinGW builds of libpng and libjpeg, so this unpacks their source packages.
need_image_library_sources() {
    local sources=$deps/windows-sources work=$deps/windows-sources.partial

    [ ! -d "$sources" ] || return 0

    step "Getting the sources of libpng and libjpeg"
    need_packages dpkg-dev
    rm -rf "$work"
    mkdir -p "$work/ready"
    private_apt "$work" deb-src bookworm source libpng1.6 libjpeg-turbo

    mv "$work"/libpng1.6-*/ "$work/ready/libpng"
    mv "$work"/libjpeg-turbo-*/ "$work/ready/libjpeg"
    mv "$work/ready" "$sources"
    rm -rf "$work"
}

# cross_build ARCH SOURCE WORK [CMAKE OPTION...]: builds a library and installs it in WORK/ready.
cross_build() {
    local arch=$1 source=$2 work=$3 build=$3/${2##*/}
    shift 3

    quietly cmake -S "$source" -B "$build" -G Ninja --toolchain "$root/cmake/toolchains/windows-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$work/ready" "$@"
    quietly cmake --build "$build" --target install
}

# need_windows_toolchain ARCH: everything that the preset windows-ARCH needs to configure.
need_windows_toolchain() {
    local arch=$1 libraries=$deps/windows-$1 work=$deps/windows-$1.partial sources=$deps/windows-sources triplet
    triplet=$(mingw_triplet "$arch")

    local cpu=${triplet%%-*}
    need_compiler
    need_packages "g++-mingw-w64-${cpu/_/-}-posix" libz-mingw-w64-dev juce-modules-source googletest
    need_fonts

    [ ! -d "$libraries" ] || return 0

    need_image_library_sources
    step "Building libpng, libjpeg and GoogleTest for windows-$arch"
    rm -rf "$work"

    cross_build "$arch" "$sources/libpng" "$work" -DPNG_SHARED=OFF -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
        -DZLIB_LIBRARY="$(package_path libz-mingw-w64-dev "$triplet/lib/libz.a")" \
        -DZLIB_INCLUDE_DIR="$(package_path libz-mingw-w64-dev "$triplet/include")"
    cross_build "$arch" "$sources/libjpeg" "$work" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
    cross_build "$arch" "$(package_path googletest src/googletest)" "$work"

    # JUCE reads this private header, which libjpeg does not install.
    cp "$sources/libjpeg/jpegint.h" "$work/ready/include"

    mv "$work/ready" "$libraries"
    rm -rf "$work"
}

# check_windows_library ARCH FILE: fails unless the file is fit to be handed out.
check_windows_library() {
    local arch=$1 file=$2 triplet headers exports foreign version field
    triplet=$(mingw_triplet "$arch")
    headers=$("$triplet-objdump" --private-headers --section-headers --syms "$file")

    local -A format=([x64]=pei-x86-64 [x86]=pei-i386)
    grep -q "file format ${format[$arch]}\$" <<<"$headers" || fail "$file is not built for windows-$arch"

    exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p' <<<"$headers")
    [ "$exports" = VSTPluginMain ] || fail "$file must export VSTPluginMain alone, but exports: $exports"

    local own='advapi32|comctl32|comdlg32|dxgi|gdi32|imm32|kernel32|msvcrt|ole32|oleaut32|rpcrt4|shell32'
    own+='|shlwapi|user32|version|wininet|winmm|ws2_32|wsock32'
    foreign=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | grep -Eivx "($own)\.dll" || true)
    [ -z "$foreign" ] || fail "$file imports libraries that are not part of Windows: $foreign"

    if ! grep -qx 'no symbols' <<<"$headers" || grep -q ' \.debug_' <<<"$headers"; then
        fail "$file is not stripped"
    fi

    version=$("$triplet-windres" --input-format=coff --output-format=rc "$file") || fail "$file has no resources"

    for field in '"ProductName", "Orvane"' '"CompanyName", "Tarvelle"' '"ProductVersion", "3.0.0"' \
        'FILEVERSION 3, 0, 0, 0'; do
        grep -qF "$field" <<<"$version" || fail "the version information of $file lacks $field"
    done
}

# emulate_wine32 FOLDER: a 32-bit Wine for a kernel that does not execute 32-bit programs.
# Wine starts each process through the preloader beside its loader, and finds that folder from the real
# path of its Unix libraries. So those two are copied, in the same shape, and the rest is linked.
emulate_wine32() {
    local loader=$1/lib/wine libraries=$1/lib/i386-linux-gnu/wine

    need_packages wine32-preloader:i386
    mkdir -p "$loader" "$libraries" "$1/share"
    cp "$(package_path wine32:i386 wine/wine)" "$(package_path wine32-preloader:i386 wine-preloader.static)" "$loader"
    cp -R "$(package_path libwine:i386 i386-unix)" "$libraries"
    ln -s "$(package_path libwine:i386 i386-windows)" "$libraries"
    ln -s "$(package_path libwine:i386 share/wine)" "$1/share"

    # Debian 12's qemu 7.2 mixes up the segment registers of threads, which crashes Wine at random.
    # Debian 13's is sound, and is linked statically, so it needs no installing.
    private_apt "$1/download" deb trixie download qemu-user
    dpkg-deb --fsys-tarfile "$1"/download/*.deb |
        tar --extract --directory="$loader" --transform='s|.*/||' --wildcards '*/bin/qemu-i386'
    rm -rf "$1/download"

    cat >"$loader/wine-preloader" <<'END'
#!/bin/sh
exec "${0%/*}/qemu-i386" "$0.static" "$@"
END
    chmod +x "$loader/wine-preloader"
}

kernel_runs_wine32() {
    "$(package_path wine32:i386 wine/wine)" --version &>/dev/null
}

# need_wine ARCH: Wine, with a prefix of our own.
need_wine() {
    local arch=$1 folder=$deps/wine-$1 emulated=false
    mingw_triplet "$arch" >/dev/null

    # Its server looks after the 32-bit prefix too.
    need_packages wine64

    if [ "$arch" = x86 ]; then
        dpkg --print-foreign-architectures | grep -x i386 >/dev/null || as_root dpkg --add-architecture i386
        need_packages wine32:i386
        kernel_runs_wine32 || emulated=true
    fi

    # The prefix and the copy of Wine hold only for this release of it, on this kind of kernel.
    local stamp
    stamp="$(dpkg-query --show wine64) emulated=$emulated"

    mkdir -p "$deps"
    (
        flock 9
        [ "$(cat "$folder/ready" 2>/dev/null)" != "$stamp" ] || exit 0

        step "Setting up Wine for windows-$arch"
        rm -rf "$folder"
        mkdir -p "$folder/home"
        if $emulated; then emulate_wine32 "$folder/emulated"; fi

        DISPLAY='' quietly run_in_wine "$arch" wineboot 9>&-
        echo "$stamp" >"$folder/ready"
    ) 9>"$folder.lock"
}

# run_in_wine ARCH PROGRAM [ARGUMENT...]
# Wine's background processes would stay on one display and hold the caller's output open. So they are
# stopped around each run, and the runs of one architecture take turns.
run_in_wine() (
    local arch=$1 folder=$deps/wine-$1 loader
    shift

    # Wine links Documents and the like into the home folder, so it is given one of its own.
    export XAUTHORITY=${XAUTHORITY:-$HOME/.Xauthority} HOME=$folder/home WINEPREFIX=$folder/prefix
    unset "${!XDG_@}"

    # No offers to download, no menu entries, no debugger waiting after a crash, no device drivers.
    export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe,winedevice.exe=d'
    export WINEDEBUG=${WINEDEBUG:--all}

    # JUCE needs DXGI, which Wine would otherwise offer only where it has OpenGL.
    export WINE_D3D_CONFIG=renderer=no3d

    WINESERVER=$(package_path wine64 wineserver64)
    export WINESERVER WINEARCH=win32

    if [ "$arch" = x64 ]; then
        WINEARCH=win64
        loader=("$(package_path wine64 wine/wine64)")
    elif [ -d "$folder/emulated" ]; then
        export WINELOADERNOEXEC=1
        loader=("$folder"/emulated/lib/wine/{wine-preloader,wine})
    else
        loader=("$(package_path wine32:i386 wine/wine)")
    fi

    # The server's exit code says only whether there was anything to stop.
    stop_wine() { "$WINESERVER" --kill 2>/dev/null || true; }

    exec 8>"$folder/running.lock"
    flock 8
    stop_wine
    trap stop_wine EXIT

    timeout --verbose --foreground --kill-after=10 15m "${loader[@]}" "$@" 8>&-
)
