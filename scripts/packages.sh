# shellcheck shell=bash
# The Debian packages that the project relies on, and their installation. Sourced by the other scripts.

suite_packages=(
  g++ cmake ninja-build
  qt6-base-dev qt6-qpa-plugins libgl-dev libfontconfig-dev
  fonts-liberation2 fonts-urw-base35 hershey-fonts-data
  opensp xdg-utils
)

test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  xvfb xauth openbox xdotool x11-utils xclip dbus-daemon libglib2.0-bin poppler-utils
  libtiff-tools netpbm mscompress plotutils gnuplot-nox jbigkit-testdata jbigkit-bin libxml2-utils time
)

# Without version numbers: each Debian has its own clang, and these bring the runtime and the symbolizer that fit it.
fuzz_packages=(clang libclang-rt-dev llvm)

tidy_packages=(clang-tidy)

# install_packages <package>...: installs those that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}
