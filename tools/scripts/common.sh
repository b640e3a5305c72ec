# Shared by ./play and ./check, which run it from the project's root.

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }

listed_packages() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt; }

missing_packages() {
    comm -23 <(listed_packages | sort -u) \
        <(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

# On another system the packages have other names, so the most we can do is to say what is needed.
require_tools() {
    local tool
    for tool in clang++-19 cmake ninja mold pkg-config; do
        command -v "$tool" >/dev/null || explain_packages
    done
}

explain_packages() {
    say "This is not Debian 12. Please install your system's equivalents of these packages, then try again:"
    listed_packages | xargs | fold --spaces >&2
    exit 1
}

install_packages() {
    is_debian_12 || { require_tools; return; }

    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { say "Please run as root: apt-get install ${missing[*]}"; exit 1; }
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One job a core, but no more than the memory holds: a compiler needs up to a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo $((cores < gigabytes ? cores : gigabytes))
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" --log-level=WARNING || { is_debian_12 || explain_packages; exit 1; }
    fi
    cmake --build --preset "$preset" --parallel "$(job_count)" --target "${@:-all}"
}
