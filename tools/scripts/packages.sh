# shellcheck shell=bash
# Installs what packages.txt lists and the machine lacks. Sourced by play.sh and test.sh, from the project's root.

# Prints the packages of the named sections.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { take = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        take && /^[a-z0-9]/ { print $1 }' packages.txt
}

# Prints those of the named packages that are not installed.
missing_packages() {
    comm -23 <(printf '%s\n' "$@" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null | sed -n 's/^installed //p' | sort -u)
}

# Where nothing can be installed, says what is needed and lets the build find out whether it is there.
ensure_packages() {
    local packages missing as_root=()
    mapfile -t packages < <(listed_packages "$@")

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [[ -x build/bin/pipwick ]] ||
            echo "This is not Debian, so nothing is installed. Pipwick needs the like of: ${packages[*]}" >&2
        return
    fi

    mapfile -t missing < <(missing_packages "${packages[@]}")
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
            return
        fi
        as_root=(sudo)
    fi

    echo "Installing ${as_root[*]:+(through sudo) }${missing[*]}" >&2
    "${as_root[@]}" apt-get update -q >&2 || echo "The package lists were not refreshed; trying the old ones." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}" >&2 ||
        echo "Could not install: ${missing[*]}. Trying to build without." >&2
}
