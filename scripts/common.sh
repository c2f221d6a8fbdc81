# Shared by run.sh and test.sh: installs what the build needs, then configures and builds.

# Debian 12 packages; the README lists the same.
PACKAGES=(g++ make cmake qt6-base-dev qt6-translations-l10n libfontconfig-dev fonts-liberation
    libexpat1-dev libgtest-dev libbenchmark-dev xvfb openbox xdotool x11-utils
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
    file dpkg-dev lintian desktop-file-utils appstream man-db
    emscripten chromium nodejs npm)

# Installed, or provided by an installed package (a newer nodejs brings its own npm).
# The list is read whole before it is searched: with pipefail, a grep that stops at
# the first match would fail the pipe once dpkg-query outgrows the pipe's buffer.
installed() {
    [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]] && return 0
    local all
    all=$(dpkg-query -W -f='${Status} ${Provides}\n' 2>/dev/null) || true
    grep -qE "^install ok installed .*(^|[ ,])$1([ ,(]|$)" <<<"$all"
}

ensure_packages() {
    local missing=() p
    for p in "${PACKAGES[@]}"; do
        installed "$p" || missing+=("$p")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    if [[ $(id -u) -eq 0 ]]; then
        echo "Installing ${missing[*]}" >&2
        apt-get update -q >&2 &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >&2
    else
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >&2 &&
        cmake --build build -j"$(nproc)" >&2
}
