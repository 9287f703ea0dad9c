# shellcheck shell=bash
# What ./play and ./test share. They source this after setting `root` to the top of the checkout.
: "${root:?}"

say() {
    echo "==> $*" >&2
}

# Prints the packages in the named sections of packages.txt.
list_packages() {
    local section
    for section in "$@"; do
        awk -v heading="[$section]" '/^\[/ { inside = ($1 == heading); next } inside && /^[^#]/ { print $1 }' \
            "$root/tools/packages.txt"
    done
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -x installed >/dev/null
}

# Installs what is missing from the named sections of packages.txt. Without apt, it only says what is needed.
install_packages() {
    local package needed missing=() as_root=()
    mapfile -t needed < <(list_packages "$@")
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        say "This system has no apt. Its equivalents of these Debian packages must be installed: ${needed[*]}"
        return
    fi

    for package in "${needed[@]}"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}"
            exit 1
        fi
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    # One unreachable source fails the update, although the others may have all that is needed.
    "${as_root[@]}" apt-get update || say "Going on with the package lists as they are"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends --no-remove "${missing[@]}"
}

# Usage: build FOLDER SANITIZE TARGET...   (SANITIZE is ON or OFF)
build() {
    local folder=$1 sanitize=$2 werror=OFF
    shift 2
    [[ -z ${CI:-} ]] || werror=ON

    # The options are always given, so that none lingers from an earlier run.
    local configure=(cmake -S "$root" -B "$folder" -G Ninja
        "-DTWINRANKS_SANITIZE=$sanitize" "-DTWINRANKS_WERROR=$werror" -DTWINRANKS_DEBUG_TOOLS=ON)
    # A folder that was made by another generator, or for a checkout that has since moved, is configured afresh.
    if [[ ! -f $folder/CMakeCache.txt ]] || ! "${configure[@]}" &>/dev/null; then
        say "Configuring $folder"
        "${configure[@]}" --fresh --log-level=WARNING
    fi
    say "Building"
    cmake --build "$folder" --target "$@"
}
