#!/usr/bin/env bash
# Installs and fetches whatever the named groups still lack, on Debian 12 or 13.
#
#   scripts/setup.sh linux|windows|sandbox|ardour|wine|format|fuzz|artwork ...
set -euo pipefail
. "$(dirname "$0")/debian.sh"

install_packages() {
    local package missing=()

    for package; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2> /dev/null)" = installed ] || missing+=("$package")
    done

    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        as_root apt-get -qq update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq install -y --no-install-recommends "${missing[@]}"
    fi
}

# fetch_once NAME FUNCTION: the function fills its working folder, which becomes .downloads/NAME only if it succeeds.
fetch_once() {
    [ -d "$downloads/$1" ] && return
    echo "Fetching $1"
    rm -rf "$downloads/$1.partial"
    mkdir -p "$downloads/$1.partial"
    (cd "$downloads/$1.partial"; "$2")
    mv "$downloads/$1.partial" "$downloads/$1"
}

# Debian 13 packages this very version. Its own patches stay out: one of them breaks the Windows build.
fetch_juce() {
    local archive=juce_8.0.6+ds.orig.tar.xz
    use_archive deb-src trixie amd64
    private_apt source --download-only juce
    echo "4126ec8066866a1ccbc9cdd2beac712fd51e55ac7f24d8fdc45077b187a358ef  $archive" | sha256sum --check --quiet
    tar --extract --no-same-owner --strip-components=1 --file "$archive"
    rm juce_*
}

# Debian has no MinGW build of libpng, so the DLLs compile it in, with Debian's security patches.
fetch_libpng() {
    use_archive deb-src bookworm amd64
    private_apt source libpng1.6 > /dev/null
    mv libpng1.6-*/* .
    rm -rf libpng1.6[-_]*
}

# Many kernels for virtual machines cannot run 32-bit code, and on those the wine32 package breaks the 64-bit Wine too.
# So it is unpacked into a root of its own and runs in an emulator: Debian 13's, as the one in Debian 12 is too old.
fetch_wine32() {
    use_archive deb "$own_release" i386
    private_apt clean
    private_apt install --download-only --no-install-recommends wine32 libfreetype6 libfontconfig1 > /dev/null

    for package in "$apt_state"/cache/archives/*.deb; do
        dpkg-deb --extract "$package" .
    done

    private_apt clean
    use_archive deb trixie amd64
    private_apt download qemu-user
    dpkg-deb --fsys-tarfile qemu-user_*.deb | tar --extract --no-same-owner ./usr/bin/qemu-i386
    rm qemu-user_*.deb

    # What installing would have done: Debian 13's /lib, the shared data, and a zlib that is marked as Wine's own.
    local zlib=/usr/i686-w64-mingw32/lib/zlib1.dll
    [ -d lib ] || ln -s usr/lib lib
    cp -R /usr/share/wine usr/share/
    { head -c 64 $zlib; printf 'Wine builtin DLL'; head -c 16 /dev/zero; tail -c +97 $zlib; } \
        > usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll

    # Wine starts each of its processes through this name.
    mv usr/lib/wine/wine usr/lib/wine/wine.real
    cat > usr/lib/wine/wine << 'END'
#!/bin/sh
root=${0%/usr/lib/wine/wine}
libraries=$root/lib/i386-linux-gnu:$root/usr/lib/i386-linux-gnu
exec "$root/usr/bin/qemu-i386" -L "$root" -E LD_LIBRARY_PATH="$libraries" -0 "$0" "$0.real" "$@"
END
    chmod +x usr/lib/wine/wine
}

setup_common() {
    install_packages g++ make cmake ninja-build pkg-config xz-utils debian-archive-keyring libeigen3-dev googletest
    fetch_once juce-8.0.6 fetch_juce
}

setup_linux() {
    setup_common
    install_packages zlib1g-dev libpng-dev libjpeg-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core \
        libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev libxrender-dev \
        libsndfile1-dev libbenchmark-dev
}

setup_windows() {
    setup_common
    install_packages g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev patch dpkg-dev
    fetch_once libpng fetch_libpng
}

setup_wine() {
    setup_sandbox
    install_packages wine wine64 ttf-bitstream-vera
    fetch_once wine32 fetch_wine32
}

setup_sandbox() {
    install_packages xvfb x11-utils xdotool
}

setup_ardour() {
    install_packages ardour
}

setup_format() {
    install_packages clang-format git
}

setup_fuzz() {
    setup_linux
    install_packages clang libclang-rt-dev
}

setup_artwork() {
    install_packages python3 python3-numpy python3-pil pngquant
}

for group; do
    "setup_$group"
done
