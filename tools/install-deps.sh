#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Tilewerk need.
# Asks dpkg first and installs only what is missing, so a second run does nothing.
set -euo pipefail

packages=(
  build-essential cmake make pkg-config git
  clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev libpng-dev
  libstorm-dev
  g++-mingw-w64-i686-posix mingw-w64-i686-dev binutils-mingw-w64-i686
  wine wine32:i386
  libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386 libxcomposite1:i386
  xvfb xauth x11-utils xdotool imagemagick unzip
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# wine32 is an i386 package: the architecture must be known to dpkg first.
added_arch=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  as_root dpkg --add-architecture i386
  added_arch=1
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

# Another package manager at work holds dpkg's lock: apt waits for it (up to ten minutes)
# instead of failing at once.
lock_wait=(-o DPkg::Lock::Timeout=600)

echo "install-deps: installing ${missing[*]}"
if [ $added_arch -eq 1 ] || ! DEBIAN_FRONTEND=noninteractive as_root apt-get "${lock_wait[@]}" install -y \
    --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
  as_root apt-get "${lock_wait[@]}" update -q
  DEBIAN_FRONTEND=noninteractive as_root apt-get "${lock_wait[@]}" install -y --no-install-recommends "${missing[@]}"
fi
