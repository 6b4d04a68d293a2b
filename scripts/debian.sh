# Sourced by the set-up scripts: fetches from Debian's archive into .downloads/, through private apt
# states, so that the system's own sources and packages stay as they are.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
downloads=$root/.downloads
own_release=$(. /etc/os-release && echo "$VERSION_CODENAME")

fail() {
    echo "set-up: $*" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# The mirror that this machine takes its own release from.
debian_mirror() {
    apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' "Codename: $own_release" | sed -n 1p
}

# use_archive TYPE RELEASE ARCHITECTURE: points private_apt at one release; TYPE is deb or deb-src.
use_archive() {
    apt_state=$downloads/apt/$1-$2-$3
    apt_architecture=$3
    mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
    : > "$apt_state/status"

    # The mirror is known only once the system has package lists.
    [ -n "$(debian_mirror)" ] || as_root apt-get -qq update
    [ -n "$(debian_mirror)" ] || fail "apt knows no Debian mirror"
    echo "$1 [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(debian_mirror) $2 main" > "$apt_state/sources.list"
    private_apt update
}

private_apt() {
    apt-get -qq -y \
        -o Dir::Etc::sourcelist="$apt_state/sources.list" -o Dir::Etc::sourceparts=- \
        -o Dir::State::lists="$apt_state/lists" -o Dir::State::status="$apt_state/status" \
        -o Dir::Cache="$apt_state/cache" -o Debug::NoLocking=1 -o Acquire::Retries=3 \
        -o APT::Architecture="$apt_architecture" -o APT::Architectures="$apt_architecture" \
        -o APT::Sandbox::User="$(id -un)" "$@"
}
