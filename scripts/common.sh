# What ./run and ./test share: setting the machine up, and building. Progress goes to the error output, so that the
# standard output holds only what a program prints.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() {
    echo "==> $*" >&2
}

fail() {
    echo "${0##*/}: $*" >&2
    exit 2
}

# packages_of GROUP: its lines of packages.txt.
packages_of() {
    awk -v group="[$1]" '/^\[/ { inside = $0 == group; next } inside && /^[a-z]/' "$ROOT/scripts/packages.txt"
}

# install_packages GROUP...
install_packages() {
    command -v dpkg-query >/dev/null || return 0 # Not Debian: CMake will name what is missing.
    local installed group package substitute missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for group; do
        while IFS='|' read -r package substitute; do
            if ! grep -qxF "installed $package" <<<"$installed" && ! command -v "$substitute" >/dev/null; then
                missing+=("$package")
            fi
        done < <(packages_of "$group")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "as root, please run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get -q update >&2 || true # One unreachable source need not stop the installation.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y --no-install-recommends install "${missing[@]}" >&2
}

node_modules_are_current() {
    local name version
    while read -r name version; do
        grep -qs "\"version\": *\"$version\"" "$ROOT/node_modules/$name/package.json" || return 1
    done < <(sed -nE 's/^ *"([^"]+)": "([0-9][^"]*)",?$/\1 \2/p' "$ROOT/package.json")
}

# set_up GROUP...: installs what is missing.
set_up() {
    install_packages "$@"
    if ! node_modules_are_current; then
        say "Installing the fonts, the props and the browser driver"
        (cd "$ROOT" && npm ci --include=dev --ignore-scripts --no-audit --no-fund >&2)
    fi
}

# build PRESET [TARGET...]: all its targets unless some are named.
build() (
    preset=$1
    shift
    cd "$ROOT"
    if [[ ! -f build/$preset/build.ninja ]]; then
        say "Building \"$preset\" for the first time, which takes some minutes"
        cmake --preset "$preset" --log-level=WARNING >/dev/null
    fi
    cmake --build --preset "$preset" --target "${@:-all}" >&2
)
