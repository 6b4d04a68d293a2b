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

setup_sandbox() {
    install_packages xvfb x11-utils xdotool
}

setup_ardour() {
    install_packages ardour
}

setup_format() {
    install_packages clang-format git
}

for group; do
    "setup_$group"
done
