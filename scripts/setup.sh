# Shared by the scripts beside it: the Debian 12 packages that each needs, and the build.
# Source it from the top of the project.

product_packages=(
    g++ cmake ninja-build pkgconf
    libfmt-dev libinih-dev libcli11-dev libmicrohttpd-dev
    librsvg2-dev libcairo2-dev libfontconfig-dev libfreetype-dev libgif-dev
    fonts-liberation2 fonts-dejavu-core
    libcctz-dev libicu-dev tzdata libtimezonemap-data
)
test_build_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libshp-dev
)
browser_packages=(chromium chromium-driver chromium-sandbox)
ci_packages=(clang-format git)

# install_missing PACKAGE...
install_missing() {
    local states package missing=() as_root=()
    states=$(dpkg-query --show --showformat '[${Package} ${db:Status-Status}]')
    for package; do
        [[ $states == *"[$package installed]"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID == 0)); then
        echo "Installing missing packages: ${missing[*]}"
    else
        echo "Installing missing packages through sudo: ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1"
}
